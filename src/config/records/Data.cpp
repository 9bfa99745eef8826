/*
 * Works on values of the saved record: addition that stops at the limits of int, the way from a
 * prop kind to its array position, the win streak's range and the tower's unreached gifts.
 */
#include "config/records/Data.h"

#include <algorithm>
#include <limits>

namespace vq {

void AddClamped(int& value, std::int64_t amount) {
  constexpr std::int64_t kMin = std::numeric_limits<int>::min();
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  // The room left is worked out in 64 bits before adding: at 2147483600, an amount of 100 adds
  // only 47.
  value = static_cast<int>(value + std::clamp(amount, kMin - value, kMax - value));
}

std::optional<PropIndex> PropIndexOf(PropType type) {
  switch (type) {
    case PropType::ice:
      return kPropIce;
    case PropType::tip:
      return kPropTip;
    case PropType::refresh:
      return kPropRefresh;
    case PropType::hammer:
      return kPropHammer;
    case PropType::magnet:
      return kPropMagnet;
    case PropType::clock:
      return kPropClock;
    default:
      return std::nullopt;
  }
}

int Wins::Streak() const { return std::clamp(count - start, 0, kMaxStreak); }

GiftMap InitializeGiftBool() {
  GiftMap gifts;
  for (int number = 1; number <= kTowerGiftCount; ++number) gifts[number] = {};
  return gifts;
}

}  // namespace vq
