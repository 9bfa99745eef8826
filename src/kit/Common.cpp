/*
 * Converts points between nodes, scales travel times by distance and collects numbered nodes by
 * name.
 */
#include "kit/Common.h"

#include <charconv>

namespace vq::Common {

Vec2 GetLocalPos(const Ref<Node>& nodeParent, Vec2 pointCur, const Ref<Node>& nodeGoal) {
  return nodeGoal->ToLocal(nodeParent->ToWorld(pointCur));
}

// With 0.2 s for 100 units, a way of 300 units takes 0.6 s. baseDis must not be 0.
Seconds GetMoveTime(Vec2 p1, Vec2 p2, Seconds baseTime, float baseDis) {
  return Distance(p1, p2) / baseDis * baseTime;
}

std::vector<Node*> GetArrByName(const Ref<Node>& node, std::string_view name) {
  std::vector<Node*> found = node->Subtree();
  std::erase_if(found, [&](const Node* candidate) {
    return candidate == node.Get() || candidate->Name().find(name) == std::string::npos;
  });
  // For the name "item", item12 sorts as 12, while item and item1b sort as 0. Nodes with equal
  // numbers come in no fixed order.
  std::ranges::sort(found, {}, [name](const Node* match) {
    const std::string& text = match->Name();
    const char* const end = text.data() + text.size();
    int number = 0;
    return std::from_chars(text.data() + name.size(), end, number).ptr == end ? number : 0;
  });
  return found;
}

}  // namespace vq::Common
