/*
 * Changes the race record one step at a time. BeginStep takes the losers off playerNow and notes
 * them in lockPlayer; CompleteStep then makes the drop final, or RewindStep gives it back.
 */
#include "Popup/SpringHike/RaceRules.h"

#include <algorithm>

#include "config/state/DataManager.h"

namespace vq::Race {
namespace {

constexpr int kPool = 3000;  // coins
constexpr int kLargerPool = 5000;

// Rivals who drop out at a step.
constexpr int kLeastDrop = 6;
constexpr int kDropForVideos = 2;
constexpr int kDropForPurchases = 4;
constexpr int kMostDropByChance = 3;

// Range excludes its upper bound, so chance adds 0 to 3. With both adsNum and payNum above zero
// the drop is 12 to 15.
int DrawDrop(const SpringData& race, Random& random) {
  return kLeastDrop + (race.adsNum > 0 ? kDropForVideos : 0) + (race.payNum > 0 ? kDropForPurchases : 0) +
         random.Range(0, kMostDropByChance + 1);
}

}  // namespace

bool HasLargerPool(const Data& data) { return DataManager::IsAlternativeCountry(data.countryKey_data); }

int WinnersShare(const Data& data) {
  const int winners = std::max(data.SpringData.playerNow, 1);
  // For 3000 coins and 7 winners this is 3006 / 7, which gives 429.
  return ((HasLargerPool(data) ? kLargerPool : kPool) + winners - 1) / winners;
}

void RewindStep(SpringData& race) {
  race.playerNow = std::min(race.playerNow + race.lockPlayer, race.playerMax);
  race.lockPlayer = 0;
}

int BeginStep(SpringData& race, Random& random) {
  int drop = DrawDrop(race, random);
  if (race.myLevel + 1 >= kTopStep) {
    // The last step's draw is kept, so repeating that step after a rewind drops the same number.
    if (race.lockPlayerNum == 0) race.lockPlayerNum = drop;
    drop = race.lockPlayerNum;
  }
  // With 100 players, a drop of 8 and exit set, 9 leave and 8 rivals are reported. With 5 players
  // only 4 leave.
  race.lockPlayer = std::min(drop + (race.exit ? 1 : 0), race.playerNow - 1);
  race.playerNow -= race.lockPlayer;
  return std::min(drop, race.lockPlayer);
}

void CompleteStep(SpringData& race) {
  ++race.myLevel;
  race.add = race.payNum = race.adsNum = race.lockPlayer = 0;
}

void Reset(SpringData& race) {
  // Fields not listed here, lockPlayerNum among them, return to their defaults.
  race = {.isTouch_guide = race.isTouch_guide,
          .max = race.max,
          .playerMax = race.playerMax,
          .firstOpen = race.firstOpen};
}

}  // namespace vq::Race
