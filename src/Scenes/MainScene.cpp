#include "Scenes/MainScene.h"

#include "Loading/Loading.h"
#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "config/flow/GameManager.h"
#include "config/state/DataManager.h"
#include "engine/ui/Text.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/ResourcesManager.h"
#include "kit/manager/popupManager/PopupManager.h"

namespace vq {
namespace {

constexpr Seconds kPauseBeforeLoad = 100ms;

// Settles a race that the last run left unfinished.
void ReenterRace(DataManager& state) {
  Data& data = state.data;
  const SpringData& race = data.SpringData;
  // Cleared outside a race too, or it would end one that is joined before the next level.
  const bool abandoned = std::exchange(data.enterGame, false);
  const bool unlocked = data.boxData.level >= CConst::levelRaceAtStake;

  if ((unlocked && race.joinBool && abandoned) || GameManager::IsRaceDayOver()) {
    GameManager::EndRaceDay();
  } else if (race.joinBool && race.myLevel + race.add >= Race::kTopStep) {
    GameManager::OpenRacePage();
  } else if (!unlocked) {
    data.actTime = 0;
    data.actName = "chessrun";
    state.SetData();
  }
}

}  // namespace

void MainScene::Bind(Binder& bind) {
  bind.Field("nodeVideo", nodeVideo_);
  bind.Field("noVideoTip", noVideoTip_);
  bind.Field("noticeLabel", noticeLabel_);
  bind.Field("nodePopup", nodePopup_);
}

void MainScene::Awake() {
  PopupManager::Instance().container = nodePopup_;
  NativeCall::Instance().Init();
}

void MainScene::Start() {
  ListenerRegist();
  Spawn(Initialise());
  DataManager::Instance().loginTime = DataManager::Instance().NowSeconds();
}

Task<> MainScene::Initialise() {
  co_await LoadData();
  EventManager::Instance().Emit(CConst::event_enter_loading);
  Spawn(WarmUp());
  if (!DataManager::Instance().data.isEvaluate) NativeCall::Instance().EvaluateFirst();
}

Task<> MainScene::LoadData() {
  AudioManager::Instance().InitAudio();
  AudioManager::Instance().PlayMusic(CConst::sound_music);
  co_await Delay(kPauseBeforeLoad);

  DataManager& state = DataManager::Instance();
  state.InitData(nodeVideo_);
  state.ApplyPendingWin();
  state.ChangeMax();
  objComplete_.data = true;
  EnterMenuLayer();
}

// A template that is missing is reported when it is needed.
Task<> MainScene::WarmUp() {
  co_await ResourcesManager::LoadTemplate(CConst::pathGameBox);
  for (const char* guide : {CConst::pathGuideGame, CConst::pathGuideBefore}) {
    co_await ResourcesManager::LoadTemplate(std::string(CConst::pathPrefabs) + guide);
  }
  objComplete_.ui = true;
  EnterMenuLayer();
}

// Start-up begins the day. When it turns while the game runs, the same steps follow: the allowances at once,
// and what would change the level in play or the screen once the player is at rest on the home page.
void MainScene::Update() {
  DataManager& state = DataManager::Instance();
  if (!objComplete_.data) return;
  if (state.data.day != state.TodayNumber()) {
    state.InitDay();
    state.SetData();
    dayTurned_ = true;
  }
  if (!dayTurned_ || !IsHomeAtRest()) return;
  dayTurned_ = false;
  state.InitChallenge();
  state.SetData();
  if (GameManager::IsRaceDayOver()) GameManager::EndRaceDay();
}

bool MainScene::IsHomeAtRest() {
  const DataManager& state = DataManager::Instance();
  return state.stateCur == StateGame::menu && !state.openSpringMain && PopupManager::Instance().IsIdle() &&
         !GameManager::Instance().IsAwaitingAdvert();
}

void MainScene::EventBack_loadingComplete() {
  if (!std::exchange(objComplete_.loading, true)) EnterMenuLayer();
}

void MainScene::EnterMenuLayer() {
  if (!objComplete_.loading || !objComplete_.data || !objComplete_.ui) return;

  DataManager& state = DataManager::Instance();
  const bool first = std::exchange(state.data.boxData.first, false);
  state.SetData();
  EventManager::Instance().Emit(first ? CConst::event_enter_game : CConst::event_enter_menu);
  nodeLoading_->Get<Loading>().PlayAniLeave([this, first] {
    nodeLoading_->SetActive(false);
    EventManager::Instance().Emit(first ? CConst::event_game_start : CConst::event_menu_start);
  });
  state.data.MultiData.isTouch_guide = true;
  ReenterRace(state);
}

}  // namespace vq
