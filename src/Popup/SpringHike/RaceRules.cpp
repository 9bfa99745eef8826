#include "Popup/SpringHike/RaceRules.h"

#include <algorithm>

#include "config/state/DataManager.h"

namespace vq::Race {
namespace {

int DrawDrop(const SpringData& race, Random& random) {
  const int base = 6 + (race.adsNum > 0 ? 2 : 0) + (race.payNum > 0 ? 4 : 0);
  return base + random.Range(0, 4);
}

}  // namespace

int CoinPool(const Data& data) {
  return DataManager::IsAlternativeCountry(data.countryKey_data) ? 5000 : 3000;
}

int WinnersShare(const Data& data) {
  const int winners = std::max(data.SpringData.playerNow, 1);
  return (CoinPool(data) + winners - 1) / winners;
}

void RewindStep(SpringData& race) {
  race.playerNow = std::min(race.playerNow + race.lockPlayer, race.playerMax);
  race.lockPlayer = 0;
}

int BeginStep(SpringData& race, Random& random) {
  int drop = DrawDrop(race, random);
  if (race.myLevel + 1 >= kTopStep) {
    if (race.lockPlayerNum == 0) race.lockPlayerNum = drop;
    drop = race.lockPlayerNum;
  }
  race.lockPlayer = std::min(drop + (race.exit ? 1 : 0), race.playerNow - 1);
  race.playerNow -= race.lockPlayer;
  return std::min(drop, race.lockPlayer);
}

void CompleteStep(SpringData& race) {
  ++race.myLevel;
  race.add = race.payNum = race.adsNum = 0;
  if (race.myLevel < kTopStep) race.lockPlayer = 0;
}

void Reset(SpringData& race) {
  race = {.isTouch_guide = race.isTouch_guide,
          .max = race.max,
          .playerMax = race.playerMax,
          .firstOpen = race.firstOpen};
}

}  // namespace vq::Race
