#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vq {

struct Element;

// An object of the scene tree. The scene owns it: hold a Ref to it beyond the present frame.
// A child's position is measured from its parent's pivot, which is the parent's centre unless it is moved.
class Node : public Object {
 public:
  enum class Keep { LocalPlace, WorldPlace };

  explicit Node(std::string name) : name_(std::move(name)) {}

  [[nodiscard]] const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] std::string DebugName() const override;

  // The tree. Later siblings are drawn over earlier ones.

  // None for the root and for a detached node.
  [[nodiscard]] Node* Parent() const;
  // A copy of the list, so the loop over it may change the tree.
  [[nodiscard]] std::vector<Node*> Children() const;
  [[nodiscard]] int ChildCount() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] Node& Child(int index) const { return *children_.at(static_cast<size_t>(index)); }
  // By a path of names such as "process/bar", inactive nodes included. Find may give none; At throws then.
  [[nodiscard]] Node* Find(std::string_view path) const;
  [[nodiscard]] Node& At(std::string_view path) const;
  // Itself and all below it, in tree order.
  [[nodiscard]] std::vector<Node*> Subtree();

  Node& AddChild(std::string name);
  // A fresh copy of this node as its template wrote it, named with "(Clone)". Its buttons call the same
  // handlers; references that it gave to components above it stay with the original.
  Node& Clone(const Ref<Node>& parent) const;
  // Makes it the last child of `parent`.
  void SetParent(const Ref<Node>& parent, Keep keep = Keep::LocalPlace);
  // Takes it out of the tree, alive, until it is given a parent or destroyed.
  void Detach();

  [[nodiscard]] int SiblingIndex() const;
  // An index past the end means last. The node stays within its layer.
  void SetSiblingIndex(int index);
  void MoveToFront();
  // Siblings of a higher layer are always above those of a lower one, whenever they came. The default is 0.
  void SetLayer(int layer);
  [[nodiscard]] int Layer() const { return layer_; }

  // Takes effect at the end of the frame.
  void Destroy();
  // The children leave the tree at once.
  void DestroyChildren();
  [[nodiscard]] bool IsDestroying() const;

  [[nodiscard]] bool IsActive() const { return active_; }
  void SetActive(bool active);
  // Active, with all of its ancestors, and not detached.
  [[nodiscard]] bool IsShown() const;

  // Place and look.

  [[nodiscard]] Vec2 Position() const { return position_; }
  [[nodiscard]] float X() const { return position_.x; }
  [[nodiscard]] float Y() const { return position_.y; }
  void SetPosition(Vec2 position) { position_ = position; }
  void SetX(float x) { position_.x = x; }
  void SetY(float y) { position_.y = y; }

  [[nodiscard]] Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale) { scale_ = scale; }
  void SetScale(float scale) { scale_ = {scale, scale}; }
  // A factor on top of the scale, for a press effect that must not disturb the node's tweens.
  void SetZoom(float zoom) { zoom_ = zoom; }

  // Degrees, anticlockwise.
  [[nodiscard]] float Rotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }

  [[nodiscard]] Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }
  // The rectangle in the node's own space.
  [[nodiscard]] Rect Bounds() const { return {size_ * pivot_ * -1, size_ - size_ * pivot_}; }

  // Multiplies the opacity of everything below. A transparent node still takes the pointer.
  [[nodiscard]] float Opacity() const { return opacity_; }
  void SetOpacity(float opacity) { opacity_ = opacity; }

  // Whether the rectangle cuts off the children, for the eye and for the pointer.
  void SetClips(bool clips) { clips_ = clips; }
  // Whether the rectangle catches the pointer, keeping it from all that lies behind.
  void SetTakesPointer(bool takes) { takes_pointer_ = takes; }

  [[nodiscard]] Transform LocalTransform() const;
  [[nodiscard]] Transform WorldTransform() const;
  [[nodiscard]] Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
  [[nodiscard]] Vec2 ToLocal(Vec2 world) const { return WorldTransform().Unapply(world); }
  [[nodiscard]] Vec2 WorldPosition() const { return ToWorld({}); }
  void SetWorldPosition(Vec2 world);
  [[nodiscard]] Rect WorldBounds() const { return WorldTransform().Bounds(Bounds()); }

  // Ends every timeline that was started on this node, whoever owns it.
  void KillTweens() const;

  // Components.

  template <class T>
  [[nodiscard]] T* TryGet() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // Throws when the node has none.
  template <class T>
  [[nodiscard]] T& Get() const {
    T* component = TryGet<T>();
    if (component == nullptr) throw std::logic_error(DebugName() + " lacks a component that was asked for");
    return *component;
  }

  // Adds a component from code, and wakes it.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto& component = static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    Wake();
    return component;
  }

  [[nodiscard]] std::vector<Component*> Components() const;

 private:
  friend class Scene;
  friend class TemplateBuilder;

  Component& Attach(std::unique_ptr<Component> component);
  void Wake();
  void RefreshRunning();
  std::unique_ptr<Node> TakeFromParent();
  Node& Insert(std::unique_ptr<Node> child, int index);

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;  // in order of layer
  std::vector<std::unique_ptr<Component>> components_;
  const Element* source_ = nullptr;  // the catalogue's
  Vec2 position_;
  Vec2 scale_{1, 1};
  Vec2 size_;
  // Where the origin lies in the rectangle: (0, 0) is its lower left corner, (1, 1) its upper right.
  Vec2 pivot_{0.5f, 0.5f};
  float zoom_ = 1;
  float rotation_ = 0;
  float opacity_ = 1;
  int layer_ = 0;
  bool active_ = true;
  bool clips_ = false;
  bool takes_pointer_ = false;
  bool destroying_ = false;
};

}  // namespace vq
