/*
 * Answers from the record and the given time alone, with no state of its own; CollectGain is the
 * one function here that changes what it is given. The gift-pack button and offer share one test
 * for packs left to sell.
 */
#include "MainMenu/HomeRules.h"

#include <algorithm>
#include <utility>

#include "config/state/Calendar.h"

namespace vq::HomeRules {
namespace {

constexpr int kMaxGiftPackOffers = 2;
constexpr int kActivityLevel = 22;

// The packs are for players who had bought nothing by their level, and until they have both or the pair.
bool HasGiftPacksToSell(const Data& data) {
  const auto owns = [&](const char* pack) { return std::ranges::count(data.packageGiftArr, pack) > 0; };
  // With the threshold at 16, a value of 1 to 15 rules the packs out, while 0 or 16 does not.
  const bool bought_early = data.buyNumAddLevel >= 1 && data.buyNumAddLevel < kGiftPackLevel;
  const bool sold_out = owns("package9") || (owns("package7") && owns("package8"));
  return data.boxData.level >= kGiftPackLevel && !bought_early && !sold_out;
}

bool IsFirstPurchaseDay(const Data& data, std::int64_t now) {
  // Zero means no stamp; without this test it would count as a real day.
  return data.buyNumAddTime != 0 && Calendar::UtcDay(data.buyNumAddTime) == Calendar::UtcDay(now);
}

}  // namespace

bool ShowsNoAdsButton(const Data& data) { return !data.advert.isRemove && data.boxData.level >= kNoAdsLevel; }

bool ShowsGiftPackButton(const Data& data, std::int64_t now) {
  return HasGiftPacksToSell(data) && (data.buyNumAddTime == 0 || IsFirstPurchaseDay(data, now));
}

bool IsGiftPackOfferDue(const Data& data, std::int64_t now) {
  return HasGiftPacksToSell(data) && !IsFirstPurchaseDay(data, now) && data.backMenuNum >= kGiftPackReturns &&
         data.openGiftPackNum < kMaxGiftPackOffers;
}

bool IsChallengeHintDue(const Data& data) {
  return data.boxData.level >= kChallengeLevel && data.challengeData.guide.isTouchChallenge;
}

bool IsHintDue(const Data& data) {
  return IsChallengeHintDue(data) || (data.boxData.level >= kActivityLevel && !data.MultiData.isTouch_guide);
}

bool CollectGain(BoxProgress& box, int total) {
  // With count 8, add 3 and total 10, count becomes 11, then 1, and the level rises by one.
  // Zeroing add keeps a second call from adding the same gain again.
  box.count += std::exchange(box.add, 0);
  if (box.count < total) return false;
  box.count -= total;
  ++box.level;
  return true;
}

}  // namespace vq::HomeRules
