/*
 * Wires the level screen to its scene nodes, buttons and game events, and carries a level from
 * loading through start, pause and resume. GameLoad wipes the old level, plans and deals a new
 * board, draws it and leaves it paused; GameStart then resumes play, shows the tutorial hand or
 * hands over to the guide. The other methods share isLock_, which stops the clock, and stage_,
 * which tells whether the level is finished. Delayed work hangs on deal_, so ClearObject can
 * cancel it in one go before the next deal.
 */
#include "games/GameBox/GameBox.h"

#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "kit/manager/EventManager.h"

namespace vq {
namespace {

constexpr int kFirstBannerLevel = 7;
constexpr int kFirstIdleHintLevel = 11;
constexpr Seconds kIdleTime = 15s;
constexpr Seconds kBoosterDelay = 1s;

// Hears an event whose first value is a T, and ignores any other.
template <class T, class Listener>
void OnValue(const char* event, GameBox* board, Listener listener) {
  // std::invoke accepts a member function pointer, so the value is passed to that method on
  // `board`.
  const auto unbox = [board, listener](const EventArgs& args) {
    if (const T* value = args.Get<T>()) std::invoke(listener, board, *value);
  };
  EventManager::Instance().On(event, unbox, board);
}

}  // namespace

void GameBox::Bind(Binder& bind) {
  bind.Field("wall", wall_);
  bind.Field("maskBottom", maskBottom_);
  bind.Field("shadowMain", shadowMain_);
  bind.Field("nodeMain", nodeMain_);
  bind.Field("nodeHeld", nodeHeld_);
  bind.Field("uiParticle", uiParticle_);
  bind.Field("suipian", uiTopSuipian_);
  bind.Field("uiTopLevel", uiTopLevel_);
  bind.Field("uiTopTime", uiTopTime_);
  bind.Field("arrTimeLayer", arrTimeLayer_);
  bind.Field("processBar", processBar_);
  bind.Field("labelCur", labelCur_);
  bind.Field("labelTotal", labelTotal_);
  // Each button is stored at its PropIndex, so the order of these four lines does not matter.
  bind.Field("uiPropIce", uiProp_[kPropIce]);
  bind.Field("uiPropTip", uiProp_[kPropTip]);
  bind.Field("uiPropRefresh", uiProp_[kPropRefresh]);
  bind.Field("uiPropHammer", uiProp_[kPropHammer]);
  bind.Field("frost", frost_);
  bind.Field("hand", hand_);
  bind.Field("preBox", preBox_);
  bind.Field("preBoxShadow", preBoxShadow_);
  bind.Field("preGood", preGood_);
  bind.Field("preBoxLock", preBoxLock_);
  bind.Field("preClear", preClear_);
  bind.Field("preTouchSpark", preTouchSpark_);
  bind.Field("preExpSpark", preExpSpark_);
  bind.Handler("EventBtnTip", this, &GameBox::EventBtnTip);
  bind.Handler("EventBtnRefresh", this, &GameBox::EventBtnRefresh);
  bind.Handler("EventBtnTimeIce", this, &GameBox::EventBtnTimeIce);
  bind.Handler("EventBtnHammer", this, &GameBox::EventBtnHammer);
  bind.Handler("EventBtnSetting", this, &GameBox::EventBtnSetting);
}

void GameBox::Awake() { ListenerRegist(); }

void GameBox::OnEnable() { GameLoad(); }

void GameBox::ListenerRegist() {
  EventManager& bus = EventManager::Instance();
  bus.On(CConst::event_game_load, &GameBox::GameLoad, this);
  bus.On(CConst::event_game_reload, &GameBox::GameLoad, this);
  bus.On(CConst::event_game_start, &GameBox::GameStart, this);
  // The wrapper supplies the reason, since GameStageFail needs one: a failure that arrives by this
  // event counts as failSpace.
  bus.On(CConst::event_game_fail, [this] { GameStageFail(FinishType::failSpace); }, this);
  bus.On(CConst::event_game_resume, &GameBox::GameResume, this);
  bus.On(CConst::event_game_pause, &GameBox::GamePause, this);
  bus.On(CConst::event_refresh_prop, &GameBox::SetUIProp, this);
  bus.On(CConst::event_setmask_true, [this] { maskBottom_->SetActive(true); }, this);
  bus.On(CConst::event_setmask_false, [this] { maskBottom_->SetActive(false); }, this);
  bus.On(CConst::event_setSc_false, &GameBox::SetScFalse, this);
  OnValue<FinishType>(CConst::event_game_revive, this, &GameBox::GameRevive);
  OnValue<FinishType>(CConst::event_jump_end, this, &GameBox::PlayAniGameOver);
  OnValue<std::string>(CConst::event_refresh_box, this, &GameBox::EventBoxRefreshProp);
  bus.On(CConst::event_refresh_box_before, &GameBox::EventBoxRefreshPropBefore, this);
  ListenForProps();
}

// The level here is the main one even during a challenge. GameLoad looks up the entry by
// CurrentLevel() instead.
DealRules GameBox::Rules() {
  const DataManager& state = DataManager::Instance();
  return {.level = state.data.boxData.level, .isChallenge = state.enterChallengeBool};
}

// Runs on enabling and on both the load and the reload event, so it must cope with a level that is
// half played. The old level has to be cleared before board_ is replaced, because its pieces and
// timers belong to the old goods.
void GameBox::GameLoad() {
  DataManager& state = DataManager::Instance();
  const DealRules rules = Rules();
  const int level = state.CurrentLevel();
  state.data.enterGame = true;
  NativeCall::Instance().LogEvent(ConfigDot::dot_levelStart_one,
                                  {{"eventType", state.GameType()}, {"Value", level}});
  ClearObject();

  const std::vector<int> pool = KindPool(state.data.boxGood, rules.isChallenge);
  const LevelPlan plan =
      PlanLevel(rules.isChallenge ? state.GetChallengeLevelData(level) : state.GetCommonLevelData(level),
                static_cast<int>(pool.size()));
  // A broken limit is only logged: PlanLevel has already turned the entry into a playable plan, so
  // the deal goes on.
  for (const std::string& fault : plan.faults) Log::Error("{} {}: {}", state.GameType(), level, fault);
  board_ = Deal(plan, pool, rules, Engine::Instance().Rng());
  // The fields not named here become zero, so neither a part of a second nor a running freeze
  // carries over from the last level.
  timeGame_ = {.count = plan.levelTime, .total = plan.levelTime};
  passTime_ = state.NowMs();

  // InitLevel must come before InitUI: it fills boxLockedBanner_, which SetUIProp reads to decide
  // whether the hammer is usable.
  InitLevel();
  InitUI();
  // Scheduled on deal_, so a reload within this second drops the call and the boosters are not
  // spent on a board that is gone.
  deal_.After(kBoosterDelay, [this] { UseBoosters(); });
  if (level >= kFirstBannerLevel) NativeCall::Instance().ShowBanner();
}

void GameBox::ClearObject() {
  // Cancelling comes first, since the pending callbacks refer to pieces and nodes that are
  // destroyed just below.
  deal_.CancelAll();
  CloseOffers();
  for (const Ref<Node>& layer : {shadowMain_, nodeMain_, nodeHeld_, uiParticle_}) layer->DestroyChildren();
  boxes_.clear();
  pieces_.clear();
  boxLockedBanner_.clear();
  hold_.reset();
  // The passes that were counted here belong to the old level, and the new one starts with none
  // waiting.
  passesDue_ = 0;
  stage_ = Stage::Playing;
  // A fresh board stays paused until GameResume, so the level's time does not run while it is
  // being set up.
  isLock_ = true;
  pausedByReveal_ = false;
  maskBottom_->SetActive(false);
  SetHammerArmed(false);
  SetIceHide();
  HideHand();
}

void GameBox::GameStart() {
  if (!DataManager::Instance().CheckNewPlayerGame()) {
    GameResume();
    // Must follow GameResume: UsePropWins returns at once on a paused board. With a streak it then
    // pauses the board again by itself.
    UsePropWins();
  } else if (Rules().IsTutorial()) {
    // The tutorial does not resume here, but goods can be dragged on a paused board, so the player
    // can still follow the hand.
    ShowHand();
  } else {
    GamePause();
    EventManager::Instance().Emit(CConst::event_guide_game);
  }
}

void GameBox::GamePause() {
  SetScFalse();
  CloseOffers();
  // Without this, the streak's delayed GameResume would end the new pause.
  streakUnlock_.Cancel();
  isLock_ = true;
  // The pause now belongs to the caller, so the end of a purchase's reveal must not lift it.
  pausedByReveal_ = false;
}

void GameBox::GameResume() {
  if (IsFinished()) return;
  isLock_ = false;
  pausedByReveal_ = false;
  LongTImeTip();
  // A paused board holds its offer back.
  if (IsStuck(board_)) CheckRetSoon();
}

void GameBox::LongTImeTip() {
  // Stops the old timer before the early return, so a level without hints is not left with one
  // running.
  SetScFalse();
  const DealRules rules = Rules();
  // Challenges get the hint at any level. On the main path level 10 gets none and level 11 is the
  // first with one.
  if (IsFinished() || (!rules.isChallenge && rules.level < kFirstIdleHintLevel)) return;
  idleTimer_ = deal_.After(kIdleTime, [] { EventManager::Instance().Emit(CConst::event_guide_refreshtip); });
}

void GameBox::SetScFalse() { idleTimer_.Cancel(); }

// Its fields come in another order than those of DataManager::logEvent, and the event log keeps the order.
void GameBox::LogEvent(std::string_view key, std::string_view eventType, std::int64_t eventNum) {
  const DataManager& state = DataManager::Instance();
  NativeCall::Instance().LogEvent(key, {{"eventType", eventType},
                                        {"Value", state.CurrentLevel()},
                                        {"eventNum", eventNum},
                                        {"gameType", state.GameType()}});
}

void GameBox::CloseOffers() { EventManager::Instance().Emit(CConst::event_closeGuidr_refreshtip); }

}  // namespace vq
