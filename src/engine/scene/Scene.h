#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace vq {

struct DrawList;

// Owns every node. Its root is the canvas: 750 x 1600, origin at the centre, y up.
class Scene : public Service<Scene> {
 public:
  Scene();

  [[nodiscard]] Node& Root() { return root_; }
  // Detached nodes included.
  [[nodiscard]] size_t NodeCount();

  void Update();
  void LateUpdate();
  void DestroyDoomed();

  void Paint(DrawList& list) const;
  // The topmost shown node that takes the pointer at a world point, if any.
  [[nodiscard]] Node* HitTest(Vec2 at);

 private:
  friend class Node;

  template <class Hook>
  void ForEachRunning(Hook hook);
  void CollectRunning(const Node& node);
  static void Paint(const Node& node, const Transform& space, float opacity, Rect clip, DrawList& list);
  static Node* HitTest(Node& node, const Transform& space, Vec2 at);

  Node root_{"Canvas"};
  Node detached_{"Detached"};
  std::vector<Ref<Node>> doomed_;
  std::vector<Component*> running_;  // scratch, kept for its memory
};

}  // namespace vq
