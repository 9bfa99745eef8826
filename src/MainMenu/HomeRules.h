#pragma once

// What the home page shows and offers, on the plain record. `now` is in Unix ms.

#include <cstdint>

#include "config/records/Data.h"

namespace vq::HomeRules {

// The level from which each feature is there.
inline constexpr int kNoAdsLevel = 7;
inline constexpr int kTowerLevel = 8;
inline constexpr int kLoginLevel = 11;
inline constexpr int kRaceLevel = 15;
inline constexpr int kGiftPackLevel = 16;
inline constexpr int kChallengeLevel = 21;

// Returns from a level that lead to the gift-pack offer.
inline constexpr int kGiftPackReturns = 2;

bool ShowsNoAdsButton(const Data& data);
bool ShowsGiftPackButton(const Data& data, std::int64_t now);
bool IsGiftPackOfferDue(const Data& data, std::int64_t now);
bool IsChallengeHintDue(const Data& data);
// Whether any tutorial of the home page is still to come; the gift-pack offer gives way to it.
bool IsHintDue(const Data& data);

// Moves the box's gain into its count. Gives whether that filled it; the next box then holds the remainder.
bool CollectGain(BoxProgress& box, int total);

}  // namespace vq::HomeRules
