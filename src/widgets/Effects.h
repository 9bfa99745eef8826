#pragma once

// Animations that several screens share.

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace vq {

enum class CoinFlight {
  Gather,  // the coins spill out, pause together, and file into the counter
  Burst,   // each coin darts aside and then straight in
};

// Flies twenty copies of `icon` to it from a world point, while `label` counts from the number that it shows
// to the player's coins: credit them first. `icon` needs the clip "ani_scale", and a parent without a layout.
// The flight belongs to the icon, so it always runs to its end; the handle ends as the last coin lands.
JobHandle PlayAniGetCoin(Node& icon, Text& label, Vec2 pWorld, CoinFlight flight);

// Hops `star` from `pStart` to `pGoal`, both in its parent's space, in 1.2 s, and then hides it.
JobHandle PlayAniXingxing(Actor& owner, Node& star, Vec2 pStart, Vec2 pGoal);

}  // namespace vq
