#pragma once

// The live events' parts of the saved record.

#include <cstdint>
#include <map>

namespace vq {

// The multi-player event. It is not offered; its record is kept so that saves keep their form.
struct MultiData {
  struct PlayerLevelMsg {
    int player1 = 0;
    int player2 = 0;
    int player3 = 0;
    int player4 = 0;
    int player5 = 0;
    int player6 = 0;
  };
  struct PlayerLevelArr {};

  int lockRanking = 0;
  bool isTouch_guide = false;
  int beginTime = 0;
  bool joinBool = false;
  int myLevel = 0;
  int add = 0;
  int max = 9;
  PlayerLevelMsg playerLevelMsg{};
  PlayerLevelArr playerLevelArr{};
  int refreshNum = 0;
  bool netWorkBool = true;
};

namespace Race {
// The step whose climb wins the spring race.
inline constexpr int kTopStep = 7;
}  // namespace Race

// The spring race.
struct SpringData {
  int lockPlayer = 0;         // players dropped at the final step
  int lockPlayerNum = 0;      // drop size fixed for the final step
  std::int64_t joinTime = 0;  // Unix ms; 0 when not joined
  bool isTouch_guide = false;
  std::int64_t beginTime = 0;  // start of the re-entry lock, in local ms since the year 1; 0 when none
  bool joinBool = false;
  int myLevel = 0;  // steps climbed, 0 to 7
  int add = 0;      // 1 while a step is pending
  int max = 7;
  bool netWorkBool = true;
  int playerMax = 100;
  int playerNow = 100;    // players left, 1 to 100
  int payNum = 0;         // purchases since the last step
  int adsNum = 0;         // rewarded videos since the last step
  bool exit = false;      // the pending step eliminates the player
  bool firstOpen = true;  // the race page has never been opened
};

struct GiftBool {
  bool getBool = false;  // its floor was reached
  bool receive = false;  // it was claimed
};

// The tower's gifts by number, 1 to kTowerGiftCount.
using GiftMap = std::map<int, GiftBool>;
inline constexpr int kTowerGiftCount = 7;

// Every gift unreached.
GiftMap InitializeGiftBool();

struct TowerData {
  std::int64_t joinTime = 0;  // Unix ms; 0 when not joined
  bool joinBool = false;
  int add = 0;  // floors won and not yet counted into myLevel
  int max = 10;
  int myLevel = 0;
  bool haveGiftpack = false;  // a reached gift is unclaimed
  bool getAllGift = false;
  bool yanhuaBool = false;  // the fireworks have been shown
  GiftMap giftBool = InitializeGiftBool();
};

}  // namespace vq
