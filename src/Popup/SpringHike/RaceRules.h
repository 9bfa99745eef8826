#pragma once

// The spring race's rules, on the plain record.

#include "config/records/Data.h"
#include "engine/core/Random.h"

namespace vq::Race {

bool HasLargerPool(const Data& data);
// Rounded up.
int WinnersShare(const Data& data);

// Gives back the players dropped by a step that was begun and not completed, so that it drops them once.
void RewindStep(SpringData& race);
// Takes the pending step's whole drop off playerNow, which stays at least 1. Gives the rivals dropped.
int BeginStep(SpringData& race, Random& random);
void CompleteStep(SpringData& race);
// Back to not having joined.
void Reset(SpringData& race);

}  // namespace vq::Race
