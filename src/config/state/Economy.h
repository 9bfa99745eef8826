#pragma once

// The rules of lives, props, rewards and purchases, on the plain record. `now` is in Unix seconds.
// Screens reach them through DataManager, which supplies the time, reports and saves.

#include <cstdint>

#include "config/records/Data.h"

namespace vq {

// What a lives display shows.
struct LivesStatus {
  enum class Mode { Unlimited, Full, Refilling };

  Mode mode = Mode::Full;
  int count = 0;
  std::int64_t seconds = 0;  // until unlimited lives end, or until the next life

  // Whether a level may be started.
  bool CanPlay() const { return mode == Mode::Unlimited || count > 0; }
};

namespace Economy {

void SpendLife(Strength& lives, std::int64_t now);
// Adds the lives that time has earned and starts or ends the refill period. Gives whether `lives` changed.
bool RefillLives(Strength& lives, std::int64_t now);
LivesStatus StatusOf(const Strength& lives, std::int64_t now);

// The count left, or -1 when nothing could be spent.
int SpendProp(Data& data, PropType type);
void UpdateBoosterState(Prop& booster, int level, std::int64_t now);

// `amount` is a count, or seconds for the timed kinds. `back` and `strength` credit nothing.
void Credit(Data& data, PropType type, std::int64_t amount, std::int64_t now);

// Everything that a paid product changes in the record.
void CreditPurchase(Data& data, const BuyCfg& product, std::int64_t now_ms);

}  // namespace Economy

}  // namespace vq
