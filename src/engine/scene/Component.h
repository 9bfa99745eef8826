#pragma once

#include <string>
#include <vector>

#include "engine/async/Actor.h"
#include "engine/core/Math.h"

namespace vq {

class Binder;
class Node;
struct DrawItem;

// Behaviour attached to a node, which owns it.
class Component : public Actor {
 public:
  [[nodiscard]] Node& GetNode() const { return *node_; }

  // The name under which templates know its class; empty for the engine's own widgets.
  [[nodiscard]] const std::string& ClassName() const { return class_name_; }
  [[nodiscard]] std::string DebugName() const override;

  // Awake, on a node that is shown.
  [[nodiscard]] bool IsRunning() const { return running_; }

  // Like Spawn, but the routine stops when the node is deactivated, and does not start on a hidden node.
  JobHandle StartRoutine(Task<> routine);

 protected:
  // Declares the references and handlers that the template must supply and may use. Has no other effect.
  virtual void Bind(Binder& /*bind*/) {}

  // Once, when the whole copy of the template stands and is bound, whether it is shown or not.
  virtual void Awake() {}
  // Each time that it begins, and ceases, to run.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before the first Update.
  virtual void Start() {}
  // Every frame of 1/60 s while it runs: Update before the tweens and routines, LateUpdate after them.
  virtual void Update() {}
  virtual void LateUpdate() {}
  // At the end of the frame in which the node was destroyed; not when the App ends.
  virtual void OnDestroy() {}

  // For a node that takes the pointer; in world space. Each down is followed by one up or one cancel.
  virtual void OnPointerDown(Vec2 /*at*/) {}
  virtual void OnPointerDrag(Vec2 /*at*/) {}
  virtual void OnPointerUp(Vec2 /*at*/) {}
  virtual void OnPointerCancel() {}
  // Asked of the pressed node's ancestors: true takes the pointer away from it.
  [[nodiscard]] virtual bool ClaimsDrag(Vec2 /*since_press*/) const { return false; }
  // Offered to the node under the pointer and then to its ancestors, until one answers true.
  virtual bool OnWheel(float /*notches*/) { return false; }

  // Fills in the item's content, and may change its rectangle and tint; false when there is nothing to draw.
  virtual bool Paint(DrawItem& /*item*/) const { return false; }

 private:
  friend class Node;
  friend class Pointer;
  friend class Scene;
  friend class TemplateBuilder;

  void RefreshRunning();

  Node* node_ = nullptr;
  std::string class_name_;
  std::vector<JobHandle> routines_;
  bool awake_ = false;
  bool started_ = false;
  bool running_ = false;
};

}  // namespace vq
