#pragma once

// The player's saved record. A default-constructed Data is a new player.
//
// Change the fields of DataManager::Instance().data in place, then call SetData. A new field that must
// survive a restart goes into "gameData_extra" (state/SaveFormat.cpp); "gameData" never changes its form.
//
// A loaded record is safe to index and divide by, and its counters and stamps are far from their types'
// limits (state/Sanitize.h). Coins and prop counts alone can hold any int: raise them with AddClamped.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/records/ChallengeData.h"
#include "config/records/Enums.h"
#include "config/records/EventData.h"
#include "config/records/Rewards.h"
#include "config/records/WinParam.h"
#include "config/tables/GoodsTables.h"

namespace vq {

// Adds `amount` to `value`, stopping at the limits of int.
void AddClamped(int& value, std::int64_t amount);

struct UserInfo {
  int id = 0;
  std::string name = "Quob";
};

// The last completed advert of one kind.
struct AdvertDetail {
  std::int64_t time = 0;  // Unix seconds
  int level = 0;
};

struct Advert {
  struct Record {
    AdvertDetail video{};
    AdvertDetail advert{};
  };

  bool isRemove = false;  // "noads" was bought: no interstitials, no banner
  Record record{};
  int count = 0;     // completed adverts of both kinds
  int s2sCount = 0;  // reports made to the Java side
  bool isCpe = false;
  std::string revenue = "0";
};

// Lives.
struct Strength {
  int count = 5;
  int total = 5;
  std::int64_t tCount = 0;  // Unix second at which the refill period began; 0 when none runs
  int tTotal = 900;         // seconds per life
  int buyCoin = 100;
  std::int64_t tInfinite = 0;  // Unix second at which unlimited lives end
};

struct Prop {
  PropType type = PropType::ice;
  int count = 3;
  int unlock = 0;              // level from which it can be used
  bool isGuide = true;         // its tutorial is still due
  std::int64_t tInfinite = 0;  // boosters: Unix second at which unlimited use ends
  BeforePropState state{};     // boosters only
};

// Positions in Data::prop.
enum PropIndex { kPropIce, kPropTip, kPropRefresh, kPropHammer, kPropMagnet, kPropClock, kPropCount };

// The position of one of the six props; none for any other kind.
std::optional<PropIndex> PropIndexOf(PropType type);

// The win streak.
struct Wins {
  static constexpr int kMaxStreak = 3;

  int count = 0;
  int start = 0;
  int unlock = 8;  // level from which the streak is shown

  [[nodiscard]] bool ShownAt(int level) const { return level >= unlock; }
  // count - start, within 0 to kMaxStreak.
  int Streak() const;
};

// The fragment box; it is reset every day.
struct BoxSuipian {
  int level = 1;
  int count = 0;
  int add = 0;
  int startLevel = 19;
};

// The reward rows that repeat once a box's table has been gone through.
struct BoxLoop {
  int start = 1;
  int length = 1;
};

// The level box or the star box.
struct BoxProgress {
  int level = 1;  // number of the box being filled
  int count = 0;
  int add = 0;  // won, and not yet shown on the home screen
  BoxLoop loop{};
};

// The goods box.
struct BoxGood_dataManager {
  int level = 1;  // number of the box being filled
  int count = 0;
  int add = 0;
  int max = kGoodsBoxCount;  // last box with a fixed unlock row
};

inline constexpr int kAreaCount = 15;

// Level areas, 1 to kAreaCount.
struct BoxAreas {
  int cur = 1;      // the one selected
  int newArea = 1;  // the newest reached
};

// The player's progress in one collection.
struct DataAchieve {
  std::vector<int> goods{};  // ids collected; rebuilt at every start from the goods boxes opened
  bool isGet = false;        // its reward was taken
};

// A daily allowance.
struct Times {
  int count = 20;  // left today
  int total = 20;
};

struct BoxData {
  // Red dots of the themes page.
  struct Point {
    bool theme = false;
    bool commodity = false;
    std::array<bool, kCollectionCount> achieves{};
  };
  // Unlocked goods in groups; it starts afresh in every run.
  struct GoodUnlock {
    std::map<int, std::vector<int>> goodUnlock = ConfigGood::startingGoods();
  };

  bool first = true;  // the first start has not yet sent the player into level 1
  int level = 1;      // the next main level
  Times timesCoin{};  // free-coin videos
  Times timesLive{};  // free-life videos
  Point point{};
  GoodUnlock goodUnlock{};
};

struct Data {
  // Stored in "gameData", in this order.
  int daoliuNum = 0;                 // position in the rotation of the pre-level dialog's offers
  bool enterGame = false;            // a level was started and has been neither won nor left
  std::int64_t actTime = 0;          // Unix ms of the last switch of actName
  std::string actName = "chessrun";  // the live event on offer: "chessrun" or "spring"
  int openGiftPackNum = 0;           // automatic gift-pack offers made
  int backMenuNum = 0;               // returns from a level since the last gift-pack offer
  bool firstGiftPack = true;
  int buyNum = 0;                             // purchases credited
  std::vector<std::string> packageGiftArr{};  // gift packs bought
  std::int64_t buyNumAddTime = 0;             // Unix ms of the first purchase
  int buyNumAddLevel = -1;                    // level at the first purchase
  std::string countryKey_data{};              // the first country code ever reported
  LangFile langCur = LangFile::en;
  UserInfo userInfo{};
  Advert advert{};
  int day = 0;  // local day number of the last start
  bool isEvaluate = false;
  std::int64_t installtime = 0;  // local ms since the year 1; stamped by the first load
  int numCoin = 100;
  int numReplay = 1;
  Strength strength{};
  std::array<Prop, kPropCount> prop{{
      {.type = PropType::ice, .unlock = 7},
      {.type = PropType::tip, .unlock = 3},
      {.type = PropType::refresh, .unlock = 5},
      {.type = PropType::hammer, .unlock = 9},
      {.type = PropType::magnet, .unlock = 6, .state = BeforePropState::Lock},
      {.type = PropType::clock, .unlock = 8, .state = BeforePropState::Lock},
  }};
  Wins wins{};
  BoxSuipian boxSuipian{};
  BoxProgress boxLevel{.loop = {6, 7}};
  BoxProgress boxXingxing{.loop = {4, 7}};
  BoxGood_dataManager boxGood{};
  BoxAreas boxAreas{};
  std::array<DataAchieve, kCollectionCount> dataAchieve{};
  BoxData boxData{};
  ChallengeData challengeData{};  // also in "gameData_challenge", there with its calendars
  vq::MultiData MultiData{};
  vq::SpringData SpringData{};
  TowerData towerData{};                    // its giftBool is in "gameData_extra"
  bool firstOpeneveryDay = true;            // the login calendar has never been opened
  bool evenyDayFirstLogIn = true;           // today's login or no-ads offer is still to be shown
  std::int64_t everyDayFirstLoginTime = 0;  // Unix ms at which it was last shown
  int usePropNum = 0;
  int loginDaysNum = 0;  // days claimed in the login calendar's current week, 0 to 6
  bool firstNoads = true;

  // Stored in "gameData_extra".
  std::vector<std::string> shopLimit{};  // one-time products bought; ask DataManager::IsOwned
  bool noadsOfferTaken = false;          // see NativeCall::BuyNoadsOffer
  WinParam springParam{};                // a race win not yet booked; see DataManager::HoldRaceWin
  int springParamDay = -1;               // the day number whose challenge that win is; -1 for a main level
  bool winCoinsDue = false;              // a win is booked, and its dialog has not yet paid for it
  std::vector<OwedReward> owed{};        // see DataManager::OweReward
  int loginClaimDay = -1;                // UTC day number of the last login claim

  // Kept for this run only.
  std::vector<std::string> shopArr{};  // bundles bought
};

}  // namespace vq
