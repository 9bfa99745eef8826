#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

// Small helpers for placing, timing and finding nodes.
namespace vq::Common {

// Converts a point from one node's space into another's.
Vec2 GetLocalPos(const Ref<Node>& nodeParent, Vec2 pointCur, const Ref<Node>& nodeGoal);

// The time for the way from `p1` to `p2`, when `baseDis` takes `baseTime`.
Seconds GetMoveTime(Vec2 p1, Vec2 p2, Seconds baseTime, float baseDis);

// The descendants whose names contain `name`, sorted by the number that follows as many characters.
std::vector<Node*> GetArrByName(const Ref<Node>& node, std::string_view name);

}  // namespace vq::Common
