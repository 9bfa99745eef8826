#pragma once

#include "engine/scene/Node.h"

namespace vq {

// The one pointer, in world space. The node that is pressed keeps it until the release.
class Pointer {
 public:
  void Down(Vec2 at);
  void Move(Vec2 at);
  void Up(Vec2 at);
  void Cancel();
  static void Wheel(Vec2 at, float notches);

 private:
  // Tells each enabled component of the node.
  template <class Hook>
  static void Send(const Ref<Node>& node, Hook hook);
  // The nearest node, from `from` upwards, with a component that passes the test.
  template <class Test>
  static Node* FindUpwards(Node* from, Test test);

  Ref<Node> captor_;
  Vec2 pressed_at_;
};

}  // namespace vq
