/*
 * Decides which dialog, advert or curtain follows when a player starts, restarts or leaves a
 * level, and settles how the race ends. A start may first lead to the pre-level dialog or the
 * lives dialog. The interstitial routes then run through AfterAdvert, which holds awaiting_advert_
 * until the advert is over and lets the curtain follow. The curtain is handed the names of two
 * events that carry the move on. The race methods change the record in memory and leave the rest
 * to the race page.
 */
#include "config/flow/GameManager.h"

#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "config/state/DataManager.h"
#include "config/tables/LangChars.h"
#include "kit/manager/EventManager.h"
#include "kit/manager/popupManager/PopupBase.h"
#include "kit/manager/popupManager/PopupManager.h"

namespace vq {
namespace {

constexpr const char* kPointStart = "start";
constexpr const char* kPointBackHome = "backhome";
constexpr const char* kPointCloseDialog = "closePop";
constexpr int kLivesToRestart = 2;  // one to lose, and one to play with

struct Level {
  int number = 0;
  bool is_challenge = false;
};

Level MainLevel() { return {DataManager::Instance().data.boxData.level, false}; }
Level ChallengeLevel() { return {DataManager::Instance().data.challengeData.level, true}; }
Level LevelInPlay() {
  return DataManager::Instance().stateCur == StateGame::challenge ? ChallengeLevel() : MainLevel();
}

// Refreshes the lives before it counts them. Unlimited passes whatever the count is; otherwise a
// count of 1 is enough for HasLives(1) but not for HasLives(2).
bool HasLives(int wanted) {
  const LivesStatus lives = DataManager::Instance().RefreshStrength();
  return lives.mode == LivesStatus::Mode::Unlimited || lives.count >= wanted;
}

// Otherwise the next start would take the level for abandoned, and end the player's race.
void MarkLevelLeft() {
  DataManager& state = DataManager::Instance();
  state.data.enterGame = false;
  state.SetData();
}

void ShowDialog(const char* path, FromState fromState, bool isSoon = false) {
  PopupManager::Instance().Show(path, Options_getLives{.type = fromState},
                                {.mode = PopupCacheMode::Frequent, .isSoon = isSoon});
}

// The current dialog is hidden first, so the pre-level dialog takes its place instead of opening
// over it.
void ReplaceWithBefore(FromState fromState) {
  PopupManager::Instance().Hide();
  ShowDialog(CConst::popup_path_before, fromState);
}

// A level without an entry is the board's to report.
void ShowCurtain(Level level, const char* eventStart, const char* eventFinish) {
  const DataManager& state = DataManager::Instance();
  const LevelParam* entry =
      level.is_challenge ? state.GetChallengeLevelData(level.number) : state.GetCommonLevelData(level.number);
  // A missing entry counts as difficulty 0, and the curtain is still shown.
  const int difficulty = entry != nullptr && entry->difficulty ? 1 : 0;
  PopupManager::Instance().Show(CConst::popup_path_actPass,
                                ActPassParamImpl{level.number, difficulty, eventStart, eventFinish},
                                {.mode = PopupCacheMode::Frequent});
}

// The last leg of a route: closes the dialog that is current now, and brings the curtain.
std::function<void()> Departure(Level level, const char* eventStart, const char* eventFinish) {
  // Current() is read while the route is being built, not when the advert ends, so a dialog that
  // opens in between is not the one hidden. With no dialog there is nothing to hide.
  return [=, caller = Ref(PopupManager::Instance().Current())] {
    if (caller) caller->Hide();
    ShowCurtain(level, eventStart, eventFinish);
  };
}

}  // namespace

// Level 5 gives false and level 6 gives true. During the daily challenge the answer is false,
// however far the main levels have come.
bool GameManager::CheckIsEnterBefore() {
  const DataManager& state = DataManager::Instance();
  return state.stateCur != StateGame::challenge && state.data.boxData.level >= levelEnterBefore;
}

void GameManager::mainMenu_startGame(FromState fromState) {
  // A second start may come before the first one's curtain has opened.
  if (awaiting_advert_ || PopupManager::Instance().IsRequested(CConst::popup_path_actPass)) return;
  // The pre-level dialog comes before the lives check, so from level 6 on the lives are not looked
  // at here.
  if (CheckIsEnterBefore()) return ShowDialog(CConst::popup_path_before, fromState);
  if (!HasLives(1)) return ShowDialog(CConst::popup_path_getLives, fromState);
  EnterGameFromMenu(fromState);
}

void GameManager::GameWinStartGame(FromState fromState) {
  CheckIsEnterBefore() ? ReplaceWithBefore(fromState) : EnterGameFromWin(fromState);
}

void GameManager::GameFail_giveUp(FromState fromState) {
  if (!CheckIsEnterBefore()) {
    // Changed only in memory here; BackMenuFromGame saves it when it marks the level as left.
    ++DataManager::Instance().data.backMenuNum;
    return BackMenuFromGame(fromState);
  }
  // This branch does not pass through BackMenuFromGame, so it has to mark the level as left
  // itself.
  MarkLevelLeft();
  ReplaceWithBefore(fromState);
}

void GameManager::Setting_startGame(FromState fromState) {
  // Checked before anything is taken: a player with 1 life gets the lives dialog and keeps both
  // the life and the streak.
  if (!HasLives(kLivesToRestart)) return ShowDialog(CConst::popup_path_getLives, fromState, /*isSoon=*/true);
  // Must come before MarkLevelLeft, whose save then includes the lost life and streak.
  ForfeitLevel();
  MarkLevelLeft();
  CheckIsEnterBefore() ? ReplaceWithBefore(fromState) : EnterGameFromSetting(fromState);
}

void GameManager::EnterGameFromMenu(FromState /*fromState*/) {
  // The level is read when the advert is over, and no dialog is captured. The routes that use
  // Departure fix both at the time of the call.
  AfterAdvert(kPointStart,
              [] { ShowCurtain(MainLevel(), CConst::event_enter_game, CConst::event_game_start); });
}

void GameManager::EnterGameFromWin(FromState /*fromState*/) {
  AfterAdvert(kPointStart, Departure(MainLevel(), CConst::event_game_load, CConst::event_game_start));
}

void GameManager::EnterGameFromFail(FromState /*fromState*/) {
  // A restart can come from the daily challenge as well, so this takes the level in play and not
  // the main one.
  AfterAdvert(kPointStart, Departure(LevelInPlay(), CConst::event_game_reload, CConst::event_game_start));
}

void GameManager::BackMenuFromGame(FromState fromState) {
  MarkLevelLeft();
  // A copy, so the decrement below changes what the curtain shows and leaves the record alone.
  // After a win on level 12 the record says 13, and the curtain shows 12.
  Level level = LevelInPlay();
  if (fromState == FromState::fromWin) --level.number;  // the win has already advanced it
  AfterAdvert(kPointBackHome, Departure(level, CConst::event_enter_menu, CConst::event_menu_start));
}

void GameManager::BackMenuFromLives() {
  MarkLevelLeft();
  // The pre-level dialog lies suspended under the lives dialog, and would come back before the curtain.
  PopupManager::Instance().Withdraw(CConst::popup_path_before);
  AfterAdvert(kPointCloseDialog,
              [] { ShowCurtain(LevelInPlay(), CConst::event_enter_menu, CConst::event_menu_start); });
}

void GameManager::EnterGameFromChallenge(bool isVideo, std::function<void()> funcSuc) {
  // Built before any video starts, so it holds the dialog that asked for the challenge. funcSuc
  // runs while that dialog has not yet been hidden by this route.
  const auto enter =
      [funcSuc = std::move(funcSuc),
       depart = Departure(ChallengeLevel(), CConst::event_enter_challenge, CConst::event_game_start)] {
        if (funcSuc) funcSuc();
        depart();
      };
  // Without a video the move happens before this call returns. Neither path sets awaiting_advert_.
  if (!isVideo) return enter();
  DataManager::Instance().PlayVideo(*this, kPointStart, enter,
                                    [] { ShowNotice(LangChars::notice_adLoading); });
}

void GameManager::ForfeitLevel() {
  DataManager& state = DataManager::Instance();
  if (!state.enterChallengeBool) state.data.wins.count = 0;
  state.StrengthReduce();
}

void GameManager::OpenRacePage() {
  // The exchange sets the flag and returns its old value, so repeated calls emit nothing until
  // openSpringMain is cleared elsewhere.
  if (std::exchange(DataManager::Instance().openSpringMain, true)) return;
  EventManager::Instance().Emit(CConst::event_enter_springMain);
}

void GameManager::LeaveRace() {
  SpringData& race = DataManager::Instance().data.SpringData;
  // These fields are set before OpenRacePage emits its event, so a listener that runs at once
  // finds them complete.
  race.exit = true;
  race.add = 1;
  race.beginTime = 0;
  OpenRacePage();
}

bool GameManager::IsRaceDayOver() {
  const DataManager& state = DataManager::Instance();
  const Data& data = state.data;
  const SpringData& race = data.SpringData;
  // A joinTime of 0 counts as no stamp and never reaches the midnight test.
  return data.boxData.level >= CConst::levelRaceAtStake && race.joinBool && race.joinTime != 0 &&
         state.IsPastMidnight(race.joinTime);
}

std::int64_t GameManager::RaceDay() {
  const DataManager& state = DataManager::Instance();
  const Data& data = state.data;
  const bool at_stake = data.boxData.level >= CConst::levelRaceAtStake && data.SpringData.joinTime != 0;
  // Below levelRaceAtStake, or without a join stamp, the race is not tied to the day it was
  // joined, so the current time is used.
  return at_stake ? data.SpringData.joinTime : state.NowMs();
}

void GameManager::EndRaceDay() {
  DataManager& state = DataManager::Instance();
  SpringData& race = state.data.SpringData;
  state.reLoginSpringEndBool = true;
  // A pending elimination is no step climbed.
  race.exit = race.myLevel + (race.exit ? 0 : race.add) < Race::kTopStep;
  // Overwritten only now, because the line above needs the old value. One step below kTopStep, an
  // add of 1 reaches the top and exit becomes false. If exit was already true, the add counts as 0
  // and exit stays true.
  race.add = 1;
  race.beginTime = state.LocalMsSinceYear1();
  // A race won at the top step is not reported as timed out.
  if (race.exit) {
    NativeCall::Instance().LogEvent(ConfigDot::dot_tianti3_chaoshi, {{"Value", state.data.boxData.level}});
  }
  OpenRacePage();
}

void GameManager::AfterAdvert(const char* point, std::function<void()> proceed) {
  // Set before PlayAdvert is called: if go_on ran inside that call, setting the flag afterwards
  // would leave it true, and mainMenu_startGame would keep refusing to start.
  awaiting_advert_ = true;
  const auto go_on = [this, proceed = std::move(proceed)] {
    // Cleared before proceed runs, so a move started from there does not find an advert still
    // pending.
    awaiting_advert_ = false;
    proceed();
  };
  // The same callback serves success and failure, so an advert that fails does not hold up the
  // move.
  DataManager::Instance().PlayAdvert(*this, point, go_on, go_on);
}

}  // namespace vq
