/*
 * Holds the fixed reward rows of the boxes, the login calendar and the challenge chests. Each
 * accessor builds its table on first use and returns a reference to that one constant object, so
 * callers can keep the reference but must copy a row to change it. The maps have no row 0 and none
 * past their last key, so a caller has to bring its number into range first.
 */
#include "config/tables/RewardTables.h"

namespace vq {

using enum PropType;

// Pays the same items as BoxLevelConfig_old row for row and differs in coins alone: 215 over the
// twelve rows against 260 there, although row 1 gives 100 instead of 30.
const RewardTable& BoxLevelConfigData::configs() {
  static const RewardTable kRows = {
      {1, {10, {{refresh, 1}, {ice, 1}, {coin, 100}}}},
      {2, {10, {{tMagnetInfinite, 900}}}},
      {3, {10, {{tip, 1}, {tClockInfinite, 900}, {coin, 20}}}},
      {4, {10, {{tStrengthInfinite, 1800}, {hammer, 1}, {coin, 15}}}},
      {5, {10, {{tip, 1}, {hammer, 1}, {coin, 20}}}},
      {6, {10, {{tip, 1}, {ice, 1}}}},
      {7, {10, {{hammer, 1}, {refresh, 1}, {coin, 20}}}},
      {8, {10, {{tip, 1}, {refresh, 1}}}},
      {9, {10, {{refresh, 1}, {ice, 1}, {coin, 20}}}},
      {10, {10, {{tip, 1}, {ice, 1}}}},
      {11, {10, {{tip, 1}, {refresh, 1}, {coin, 20}}}},
      {12, {10, {{tip, 1}, {ice, 1}}}},
  };
  return kRows;
}

const RewardTable& BoxLevelConfig_old::configs() {
  static const RewardTable kRows = {
      {1, {10, {{refresh, 1}, {ice, 1}, {coin, 30}}}},
      {2, {10, {{tMagnetInfinite, 900}}}},
      {3, {10, {{tip, 1}, {tClockInfinite, 900}, {coin, 30}}}},
      {4, {10, {{tStrengthInfinite, 1800}, {hammer, 1}, {coin, 30}}}},
      {5, {10, {{tip, 1}, {hammer, 1}, {coin, 30}}}},
      {6, {10, {{tip, 1}, {ice, 1}, {coin, 20}}}},
      {7, {10, {{hammer, 1}, {refresh, 1}, {coin, 20}}}},
      {8, {10, {{tip, 1}, {refresh, 1}, {coin, 20}}}},
      {9, {10, {{refresh, 1}, {ice, 1}, {coin, 20}}}},
      {10, {10, {{tip, 1}, {ice, 1}, {coin, 20}}}},
      {11, {10, {{tip, 1}, {refresh, 1}, {coin, 20}}}},
      {12, {10, {{tip, 1}, {ice, 1}, {coin, 20}}}},
  };
  return kRows;
}

// Rows 1 to 5 and 7 differ from the _old table in coins at most. Rows 6, 8, 9 and 10 also swap an
// item, bringing in the magnet and the clock, which the _old table does not pay.
const RewardTable& BoxXingxingConfigData::configs() {
  static const RewardTable kRows = {
      {1, {20, {{coin, 100}, {tStrengthInfinite, 1800}}}},
      {2, {20, {{tip, 1}, {hammer, 1}, {coin, 30}}}},
      {3, {20, {{coin, 30}, {tStrengthInfinite, 900}}}},
      {4, {20, {{hammer, 1}, {refresh, 1}, {coin, 20}}}},
      {5, {20, {{hammer, 1}, {refresh, 1}}}},
      {6, {20, {{magnet, 1}, {refresh, 1}, {coin, 20}}}},
      {7, {20, {{hammer, 1}, {ice, 1}}}},
      {8, {20, {{clock, 1}, {ice, 1}, {coin, 20}}}},
      {9, {20, {{magnet, 1}, {tip, 1}}}},
      {10, {20, {{hammer, 1}, {clock, 1}, {coin, 20}}}},
  };
  return kRows;
}

// Pays 370 coins over its ten rows, against 240 in BoxXingxingConfigData. An item change in one
// table does not carry over to the other.
const RewardTable& BoxXingxingConfigData_old::configs() {
  static const RewardTable kRows = {
      {1, {20, {{coin, 100}, {tStrengthInfinite, 1800}}}},
      {2, {20, {{tip, 1}, {hammer, 1}, {coin, 30}}}},
      {3, {20, {{coin, 50}, {tStrengthInfinite, 900}}}},
      {4, {20, {{hammer, 1}, {refresh, 1}, {coin, 30}}}},
      {5, {20, {{hammer, 1}, {refresh, 1}, {coin, 20}}}},
      {6, {20, {{tip, 1}, {refresh, 1}, {coin, 30}}}},
      {7, {20, {{hammer, 1}, {ice, 1}, {coin, 30}}}},
      {8, {20, {{hammer, 1}, {ice, 1}, {coin, 30}}}},
      {9, {20, {{hammer, 1}, {tip, 1}, {coin, 20}}}},
      {10, {20, {{hammer, 1}, {refresh, 1}, {coin, 30}}}},
  };
  return kRows;
}

const RewardTable& ConfigEveryDay::DailyRewards() {
  // Two days share a source line here, so read the rows by their keys. There is no day 8; the
  // caller has to wrap round to day 1 itself.
  static const RewardTable kRows = {
      {1, {20, {{coin, 20}}}},   {2, {20, {{hammer, 2}}}},
      {3, {20, {{refresh, 2}}}}, {4, {20, {{tStrengthInfinite, 1800}}}},
      {5, {20, {{ice, 2}}}},     {6, {20, {{tip, 2}}}},
      {7, {20, {{coin, 100}}}},
  };
  return kRows;
}

const std::vector<ChallengeReward>& ConfigChallenge::chests() {
  // Ordered by rising total. The fields not named here keep their defaults, and since the list is
  // constant, a month that records progress in its chests needs its own copy.
  static const std::vector<ChallengeReward> kRows = {
      {.total = 1, .props = {{coin, 80}, {tStrengthInfinite, 900}}},
      {.total = 5, .props = {{tip, 5}, {tStrengthInfinite, 1800}}},
      {.total = 15, .props = {{coin, 300}, {tStrengthInfinite, 1800}}},
      {.total = 28, .props = {{coin, 500}, {tStrengthInfinite, 3600}}},
  };
  return kRows;
}

}  // namespace vq
