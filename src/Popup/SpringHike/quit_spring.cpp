/*
 * Asks the player whether to go back to the level or give up the race. Either answer uses
 * hand_over_, the marker noted at the first showing: going back reopens the level's dialog, giving
 * up passes the marker on and leaves the race.
 */
#include "Popup/SpringHike/quit_spring.h"

#include <fmt/core.h>

#include "Popup/SpringHike/RaceViews.h"
#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "config/flow/GameManager.h"
#include "config/state/DataManager.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/popupManager/PopupManager.h"

namespace vq {

void quit_spring::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("levelNum", levelNum_);
  bind.Field("coinNumParent", coinNumParent_);
  bind.Handler("ClickBackGame", this, &quit_spring::ClickBackGame);
  bind.Handler("ClickExit", this, &quit_spring::ClickExit);
}

void quit_spring::ShowBefore(const std::any& /*options*/) {
  const DataManager& state = DataManager::Instance();
  // A resumed dialog keeps its first marker, as the shared one may be gone by then. Any value but
  // "reStart" counts as "exit".
  if (!IsResumed()) hand_over_ = state.giveUpType_spring == "reStart" ? "reStart" : "exit";
  const SpringData& race = state.data.SpringData;
  Race::ShowPool(*coinNumParent_);
  levelNum_->SetText(fmt::format("{}/{}", race.myLevel, race.max));
}

void quit_spring::ClickBackGame() {
  PlayClick();
  Hide();
  DataManager::Instance().giveUpType_spring.clear();
  Race::HandBackLevel(hand_over_);
}

void quit_spring::ClickExit() {
  DataManager& state = DataManager::Instance();
  // Restored before LeaveRace, because mainSpring copies this field when it wakes.
  state.giveUpType_spring = hand_over_;
  NativeCall::Instance().LogEvent(ConfigDot::dot_tianti3_chaoshi, {{"Value", state.data.boxData.level}});
  PlayClick();
  Hide();
  GameManager::LeaveRace();
}

}  // namespace vq
