/*
 * Brings the tower up to date with the clock and the claimed gifts, then saves it. Below level 8
 * it does nothing. Otherwise one of four cases applies: go on with today's tower, start a new one,
 * clear an old one, or hold the player until the gifts are claimed. The value of max survives them
 * all.
 */
#include "Scenes/MainScene.h"
#include "config/bridge/NativeCall.h"
#include "config/state/DataManager.h"
#include "config/tables/RewardTables.h"

namespace vq {
namespace {

constexpr int kFirstTowerLevel = 8;

}  // namespace

void MainScene::InitTower() {
  DataManager& state = DataManager::Instance();
  if (state.data.boxData.level < kFirstTowerLevel) return;

  TowerData& tower = state.data.towerData;
  const int64_t now = state.NowMs();
  const bool open = state.IsTimestampInTimeRange(now);
  const bool all_claimed = DataManager::CheckConsistency(tower.giftBool);

  // A joinTime of 0 means that no tower has been joined. One joined on another day is replaced
  // only when its gifts are all claimed.
  if (open && tower.joinTime != 0 && state.IsSameDay(tower.joinTime)) {
    const bool finished = tower.myLevel + tower.add >= kTowerGiftFloors.back();
    tower.joinBool = !finished;
    tower.getAllGift = finished && all_claimed;
    tower.haveGiftpack = !all_claimed;
  } else if (open && (tower.joinTime == 0 || all_claimed)) {
    // Fields not named here fall back to their defaults. The right side is built before the
    // assignment, so max is still the old value.
    tower = {.joinTime = now, .joinBool = true, .max = tower.max};
  } else if (all_claimed) {
    tower = {.max = tower.max, .getAllGift = tower.getAllGift};
  } else {
    // Held until the gifts are claimed.
    tower.joinBool = false;
    tower.haveGiftpack = true;
    NativeCall::Instance().LogEvent(ConfigDot::dot_Ta_this_reward_otherDay,
                                    {{"Value", state.data.boxData.level}});
  }
  state.SetData();
}

}  // namespace vq
