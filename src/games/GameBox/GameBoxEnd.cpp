#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "config/flow/GameManager.h"
#include "games/GameBox/GameBox.h"
#include "kit/manager/EventManager.h"
#include "kit/manager/popupManager/PopupManager.h"

namespace vq {
namespace {

constexpr int kReviveSeconds = 60;
constexpr int kAttributionLevel = 25;
constexpr PopupParams kKept{.mode = PopupCacheMode::Frequent};

bool IsGoodsBoxDue(const DataManager& state) {
  const UnlockData box = state.GetRewardBoxGood();
  return !box.goods.empty() && state.data.boxGood.count + state.data.boxGood.add >= box.total;
}

}  // namespace

void GameBox::HoldUnderReveal() {
  const bool revealed = PopupManager::Instance().IsRequested(CConst::popup_path_openBoxShop);
  if (revealed && !isLock_) {
    GamePause();
    pausedByReveal_ = true;
  } else if (!revealed && pausedByReveal_) {
    GameResume();
  }
}

void GameBox::CycleTime(Seconds dt) {
  if (isLock_ || IsFinished() || board_.goods.empty()) return;
  timeGame_.cur += dt;
  if (!HasElapsed(timeGame_.cur, 1s)) return;
  timeGame_.cur = {};

  if (timeGame_.iceCount > 0) {
    if (--timeGame_.iceCount == 0) SetIceHide();
  } else if (timeGame_.count > 0) {
    --timeGame_.count;
    SetUITime();
    if (timeGame_.count > 0) return;
    // A triple that was put down in time still counts.
    CheckRet();
    GameStageFail(FinishType::failTime);
  }
}

void GameBox::GameStageFail(FinishType type) {
  if (!IsFinished() && !board_.goods.empty()) PlayAniGameOver(type);
}

void GameBox::WinLevel() {
  if (IsFinished()) return;
  DataManager& state = DataManager::Instance();
  // A race that has ended with its day climbs no more.
  if (!state.data.SpringData.joinBool || GameManager::IsRaceDayOver())
    return PlayAniGameOver(FinishType::win);
  StopPlay(Stage::WinHeld);
  state.HoldRaceWin(GetWinParam());
  if (!std::exchange(state.openSpringMain, true))
    EventManager::Instance().Emit(CConst::event_enter_springMain);
}

// The race page ends a lost level a second time, to have the failure dialog lead the way out.
void GameBox::PlayAniGameOver(FinishType type) {
  const bool won = type == FinishType::win;
  if (stage_ != Stage::Playing && stage_ != (won ? Stage::WinHeld : Stage::Lost)) return;
  StopPlay(won ? Stage::Won : Stage::Lost);
  if (won) {
    deal_.Spawn(GameStageWin());
  } else {
    const FailParam loss{
        .type = type, .numStrength = 1, .numClock = DataManager::Instance().data.wins.Streak()};
    PopupManager::Instance().Show(CConst::popup_path_gameFail, loss, kKept);
  }
  NativeCall::Instance().CloseBanner();
}

void GameBox::StopPlay(Stage stage) {
  stage_ = stage;
  PutBackHeldGood();
  GamePause();
  HideHand();
}

Task<> GameBox::GameStageWin() {
  DataManager& state = DataManager::Instance();
  const WinParam win = GetWinParam();
  LogLevelPass();
  // Before the steps that save, so that no save holds an event's step without the win that earned it.
  state.RefreshDataAfterWin(win);
  BookEventWins();
  state.SetData();

  if (IsGoodsBoxDue(state)) co_await PopupManager::Instance().Show(CConst::popup_path_boxGood, {}, kKept);
  SetIceHide();
  PopupManager::Instance().Show(CConst::popup_path_gameWin, win, kKept);
}

void GameBox::BookEventWins() {
  DataManager& state = DataManager::Instance();
  MultiData& multi = state.data.MultiData;
  if (multi.joinBool && !state.enterChallengeBool) ++(multi.add != 0 ? multi.myLevel : multi.add);

  TowerData& tower = state.data.towerData;
  // The floor counts for the day on which it is won, which the day check may make a new attempt or hold.
  if (tower.joinBool && state.IsPastMidnight(tower.joinTime))
    EventManager::Instance().Emit(CConst::event_init_towerType);
  if (tower.joinBool && state.IsTimestampInTimeRange(state.NowMs())) {
    ++tower.add;
    state.InitTowerBoxType(tower.myLevel + tower.add);
  }
}

void GameBox::LogLevelPass() const {
  const DataManager& state = DataManager::Instance();
  NativeCall& bridge = NativeCall::Instance();
  const int level = state.CurrentLevel();
  bridge.STSEvent();
  if (!state.enterChallengeBool && level == kAttributionLevel) bridge.LogEvent(ConfigDot::dot_adnetrax_cpe);
  bridge.LogEvent(ConfigDot::dot_levelPass,
                  {{"Value", level},
                   {"eventType", state.GameType()},
                   {"stepCount", std::int64_t{0}},
                   {"passTime", std::max<std::int64_t>(state.NowMs() - passTime_, 0) / 1000}});
}

WinParam GameBox::GetWinParam() const {
  return {.tCount = static_cast<float>(timeGame_.count),
          .disBoxGood = 1,
          .disBoxLevel = 1,
          .disBoxSuipian = 0,
          .disBoxXingxing = GetXingxingNum(timeGame_.count, timeGame_.total),
          .objCoin = CoinParam{uiTopSuipian_->WorldPosition(), uiTopSuipian_->Scale()}};
}

void GameBox::GameRevive(FinishType type) {
  if (stage_ != Stage::Lost) return;
  DataManager::Instance().giveUpType_spring.clear();
  stage_ = Stage::Playing;
  GameResume();
  if (type == FinishType::failTime) {
    timeGame_.count += kReviveSeconds;
    SetUITime();
  } else {
    EventManager::Instance().Emit(CConst::event_guide_5, "buxiaohao");
  }
  // The loss may have come between a put-down and its refill, or on a stuck board.
  CheckRetSoon();
}

}  // namespace vq
