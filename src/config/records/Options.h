#pragma once

// What one screen hands to another: the options of the dialogs and the payloads of events.

#include <optional>
#include <string>

#include "config/records/Data.h"
#include "config/records/Enums.h"
#include "config/records/Rewards.h"
#include "config/records/WinParam.h"
#include "engine/core/Math.h"

namespace vq {

// The pre-level dialog and the lives dialog.
struct Options_getLives {
  std::optional<FromState> type{};  // absent when opened from the top bar
  WinParam paramWin{};
};

// The coins dialog, which hands it on to the in-level shop.
struct Options_getCoins {
  bool isGoShop = false;           // closing leads on to a shop
  bool Refresh = false;            // the board is stuck: leaving the shop brings the refresh offer back
  PropType type = PropType::coin;  // what ran short
};

// The booster dialog.
struct Options_GetProp {
  PropType prop = PropType::magnet;  // magnet or clock
};

// The star-box dialog. The points are where rewards fly to, in world space.
struct Params_openBox {
  Vec2 pStrength{};
  Vec2 pCoin{};
  Vec2 pProp{};
  BoxRewardType rewards{};
  OwedId owed = OwedId::none;  // `rewards` as owed; the dialog pays it with DataManager::PayOwed
};

// The level-box dialog takes the same.
using Params_openLeve = Params_openBox;

// The login calendar. Its row becomes owed only on Claim; see DataManager::ClaimLoginDay.
using Params_Login = Params_openBox;

// One reward as a dialog shows it.
struct Params_refresh {
  int frameId = 0;          // which icon
  std::string propChars{};  // the amount: "x3", "+15m"
  Vec2 pFinish{};           // where it flies to
};

// The race's winner dialog.
struct Params_Swin {
  int count = 0;  // coins won
};

// The collection dialog.
struct Commodity {
  std::string keyTitle{};  // a LangChars key
  DataAchieve achieveCur{};
  AchieveConfig achieveCfg{};
};

// The curtain.
struct ActPassParamImpl {
  int level = 0;
  int difficulty = 0;
  std::string eventStart{};   // emitted once the screen is covered
  std::string eventFinish{};  // emitted once the curtain has gone
};

// One step of the daily challenge's tutorial. The points are in the overlay's space.
struct Params_gdCahllenge {
  std::string name{};  // "challenge1" or "challenge2"
  Vec2 itemPosition{};
  Vec2 handPosition{};
  Vec2 descPosition{};
};

}  // namespace vq
