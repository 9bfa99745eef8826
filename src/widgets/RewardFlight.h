#pragma once

// Rewards as icons, and their flight from a dialog to the home screen.

#include "config/records/Options.h"
#include "engine/scene/Node.h"

namespace vq {

// A dialog's backdrop clears before the flight, to show where the rewards are going.
inline constexpr Seconds kBackdropFadeTime = 0.233s;

// The child of `row` that stands for the reward with this index.
Node& RewardProp(const Node& row, int index);

// Writes the picture and `radio` times the amount into the children "icon" and "label" of `prop`.
void DrawReward(const Node& prop, const PropRewardType& reward, int radio = 1);

// Flies each of the row's icons to its target, and ends when all have landed. Credit the rewards first: the
// top bar reads the record as they arrive.
Task<> FlyRewards(Ref<Actor> owner, Ref<Node> row, Params_openBox options);

}  // namespace vq
