/*
 * Pauses a level and lets the player resume, restart or quit. Quitting first shows a page with the
 * losses. A player who has joined the race is sent to a further dialog: the choice is stored in
 * giveUpType_spring, this dialog hides, and if it is shown again with the marker still set, it
 * carries the choice out at once. Without a race the choice takes effect directly.
 */
#include "Popup/Setting/SettingGame.h"

#include <fmt/core.h>

#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "config/flow/GameManager.h"
#include "config/state/DataManager.h"
#include "kit/manager/EventManager.h"
#include "kit/manager/popupManager/PopupManager.h"

namespace vq {
namespace {

constexpr const char* kExit = "exit";
constexpr const char* kRestart = "reStart";

// A challenge lists the life alone. Otherwise a streak counts the wins since its start, so 5 wins
// with a start of 2 give 3, and it is left out at zero or below. The race text adds two numbers,
// so 3 and 1 give "4/ 7". Both sums are widened to 64 bits first, so they cannot overflow.
LossPages::Amounts Losses() {
  const DataManager& state = DataManager::Instance();
  const Data& data = state.data;
  LossPages::Amounts losses{.life = "-1"};
  if (state.enterChallengeBool) return losses;
  if (const int64_t streak = int64_t{data.wins.count} - data.wins.start; streak > 0) {
    losses.streak = std::to_string(streak);
  }
  if (data.SpringData.joinBool) {
    losses.race = fmt::format("{}/ 7", int64_t{data.SpringData.myLevel} + data.SpringData.add);
  }
  return losses;
}

}  // namespace

void SettingGame::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BindSwitches(bind, "EventPauseBtn");
  bind.Field("nodePause", nodePause_);
  bind.Field("nodeQuit", nodeQuit_);
  bind.Field("lossPages", lossPages_);
  for (const char* handler : {"EventPauseBtnResume", "EventPauseBtnExit", "EventQuitBtnExit"}) {
    bind.Handler(handler, this, &SettingGame::Resume);
  }
  bind.Handler("EventPauseBtnQuit", this, &SettingGame::EventPauseBtnQuit);
  bind.Handler("EventQuitBtnQuit", this, &SettingGame::EventQuitBtnQuit);
  bind.Handler("EventQuitBtnRestart", this, &SettingGame::EventQuitBtnRestart);
}

void SettingGame::ShowBefore(const std::any& /*options*/) {
  std::string& marker = DataManager::Instance().giveUpType_spring;
  // Any other value, including an empty marker, means an ordinary pause.
  const bool handed_over = marker == kExit || marker == kRestart;
  nodePause_->SetActive(!handed_over);
  nodeQuit_->SetActive(false);
  if (!handed_over) return DrawSwitches();
  // Reads and clears the marker in one step, so that the next pause does not leave the level
  // again. Clearing goes through the reference to the shared state.
  if (std::exchange(marker, {}) == kExit) return ExitBtn();
  GameManager::Instance().Setting_startGame(FromState::fromSetting);
}

// The advert is asked about first, so a tap made while one is awaited has no effect and makes no
// click.
bool SettingGame::AcceptChoice() const { return !GameManager::Instance().IsAwaitingAdvert() && AcceptTap(); }

void SettingGame::Resume() {
  if (!AcceptChoice()) return;
  Hide();
  EventManager::Instance().Emit(CConst::event_game_resume);
}

void SettingGame::EventPauseBtnQuit() {
  if (!AcceptChoice()) return;
  nodePause_->SetActive(false);
  nodeQuit_->SetActive(true);
  // Worked out at the tap, so the pages show the current streak and race.
  lossPages_->Show(Losses());
}

void SettingGame::EventQuitBtnQuit() {
  // Confirm is reached only by an accepted tap. While it returns false, the dialog stays on the
  // loss pages.
  if (!AcceptChoice() || !lossPages_->Confirm()) return;
  const DataManager& state = DataManager::Instance();
  if (state.data.SpringData.joinBool) return AskToLeaveRace(kExit);
  ExitBtn();
  NativeCall::Instance().LogEvent(
      ConfigDot::dot_levelOver,
      {{"Value", state.CurrentLevel()}, {"eventType", state.GameType()}, {"eventPoint", "backhome"}});
}

void SettingGame::EventQuitBtnRestart() {
  if (!AcceptChoice()) return;
  const DataManager& state = DataManager::Instance();
  NativeCall::Instance().LogEvent(ConfigDot::dot_levelRestart,
                                  {{"Value", state.CurrentLevel()}, {"eventType", state.GameType()}});
  // The restart is logged before this branch, because the return through the marker goes straight
  // to Setting_startGame and logs nothing here.
  if (state.data.SpringData.joinBool) return AskToLeaveRace(kRestart);
  GameManager::Instance().Setting_startGame(FromState::fromSetting);
}

void SettingGame::AskToLeaveRace(const char* marker) {
  // Must be set before the next dialog opens, as it is the only record of whether the player chose
  // to quit or to restart.
  DataManager::Instance().giveUpType_spring = marker;
  Hide();
  PopupManager::Instance().Show(CConst::popup_path_SpringQuit, {}, {.mode = PopupCacheMode::Frequent});
}

// Shared by the quit button and the return from the race question, so the level is forfeited only
// once the player has settled on leaving.
void SettingGame::ExitBtn() {
  GameManager::ForfeitLevel();
  ++DataManager::Instance().data.backMenuNum;
  GameManager::Instance().BackMenuFromGame(FromState::fromSetting);
  NativeCall::Instance().CloseBanner();
}

}  // namespace vq
