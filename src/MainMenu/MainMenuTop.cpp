/*
 * Keeps the counters of lives and coins in step with the saved data and opens the dialogs behind
 * the bar's buttons. RefreshStrength does most of the work: events, a routine that runs once a
 * second and a check in Update all lead to it. It asks DataManager for the state of the lives, and
 * from that chooses which nodes are visible and how the time is written.
 */
#include "MainMenu/MainMenuTop.h"

#include "config/CConst.h"
#include "config/records/Options.h"
#include "config/state/DataManager.h"
#include "engine/core/Log.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/popupManager/PopupManager.h"
#include "widgets/Countdown.h"
#include "widgets/Effects.h"

namespace vq {
namespace {

constexpr Seconds kTickTime = 1s;

// A std::any gives its content back only as the exact type stored, so each caller must pass the
// type that its dialog unpacks.
void OpenDialog(const char* address, std::any options = {}) {
  PlayClick();
  PopupManager::Instance().Show(address, std::move(options), {.mode = PopupCacheMode::Frequent});
}

}  // namespace

void MainMenuTop::Bind(Binder& bind) {
  bind.Field("iconStrengthMax", iconStrengthMax_);
  bind.Field("iconCoin", iconCoin_);
  bind.Field("labelStrengthNum", labelStrengthNum_);
  bind.Field("labelStrengthMax", labelStrengthMax_);
  bind.Field("labelStrengthTime", labelStrengthTime_);
  bind.Field("labelCoinNum", labelCoinNum_);
  bind.Handler("EventBtnAddStrength", this, &MainMenuTop::EventBtnAddStrength);
  bind.Handler("EventBtnAddCoin", this, &MainMenuTop::EventBtnAddCoin);
  bind.Handler("EventBtnSet", this, &MainMenuTop::EventBtnSet);
}

void MainMenuTop::Awake() {
  EventManager& bus = EventManager::Instance();
  bus.On(CConst::event_scale_strength, &MainMenuTop::RefreshStrength, this);
  bus.On(CConst::event_scale_coin, &MainMenuTop::OnPlayAniGetCoin, this);
  bus.On(CConst::event_refresh_top, &MainMenuTop::RefreshUI, this);
  bus.On(CConst::event_refresh_strength, &MainMenuTop::RefreshStrength, this);
  bus.On(CConst::event_refresh_coin, &MainMenuTop::RefreshCoin, this);
}

void MainMenuTop::OnEnable() {
  // Draws at once, because Tick waits a full second before its first refresh.
  RefreshUI();
  StartRoutine(Tick());
}

void MainMenuTop::Update() {
  // Catches a change of the count that came without an event, in the next frame instead of at the
  // next tick.
  if (DataManager::Instance().data.strength.count != shownLives_) RefreshStrength();
}

void MainMenuTop::EventBtnAddStrength() { OpenDialog(CConst::popup_path_getLives, Options_getLives{}); }

void MainMenuTop::EventBtnAddCoin() { OpenDialog(CConst::popup_path_getCoins, Options_getCoins{}); }

void MainMenuTop::EventBtnSet() { OpenDialog(CConst::popup_path_settingHome); }

Task<> MainMenuTop::Tick() {
  while (true) {
    co_await Delay(kTickTime);
    RefreshStrength();
  }
}

void MainMenuTop::RefreshUI() {
  RefreshStrength();
  RefreshCoin();
}

void MainMenuTop::RefreshStrength() {
  // Comes before RefreshStrengthNum, so that the number drawn already includes lives refilled by
  // this call.
  const LivesStatus lives = DataManager::Instance().RefreshStrength();
  const bool unlimited = lives.mode == LivesStatus::Mode::Unlimited;
  const bool full = lives.mode == LivesStatus::Mode::Full;
  iconStrengthMax_->SetActive(unlimited);
  labelStrengthNum_->GetNode().SetActive(!unlimited);
  labelStrengthMax_->SetActive(full);
  labelStrengthTime_->GetNode().SetActive(!full);

  // Runs even while the number is hidden. Otherwise shownLives_ could differ from the count under
  // unlimited lives, and Update would refresh in every frame.
  RefreshStrengthNum();
  if (unlimited) {
    RefreshStrengthInfinite(lives.seconds);
  } else {
    RefreshStrengthTime(lives.seconds);
  }
}

void MainMenuTop::RefreshStrengthNum() {
  shownLives_ = DataManager::Instance().data.strength.count;
  labelStrengthNum_->SetNumber(shownLives_);
}

void MainMenuTop::RefreshStrengthTime(int64_t seconds) {
  labelStrengthTime_->SetText(FormatMinutes(seconds));
}

void MainMenuTop::RefreshStrengthInfinite(int64_t seconds) {
  labelStrengthTime_->SetText(FormatHours(seconds));
}

void MainMenuTop::RefreshCoin() { labelCoinNum_->SetNumber(DataManager::Instance().data.numCoin); }

void MainMenuTop::OnPlayAniGetCoin(const EventArgs& args) {
  // Both pointers have to be tested before they are read below; the size test also turns away
  // events with extra values.
  const auto* x = args.Get<float>(0);
  const auto* y = args.Get<float>(1);
  if (x == nullptr || y == nullptr || args.values.size() != 2) {
    return Log::Error("Invalid parameters for PlayAniGetCoin.");
  }
  // The point is taken as local to this node's parent, so the parent converts it.
  PlayAniGetCoin(*iconCoin_, *labelCoinNum_, GetNode().Parent()->ToWorld({*x, *y}), CoinFlight::Burst);
}

}  // namespace vq
