/*
 * Shows the lives with a countdown, and sells one for coins or fills them all for a video. The
 * lives that time has earned are brought up to date through AreLivesFull before they are shown,
 * sold or offered. A repeating tween redraws the numbers while the dialog is up. Both ways to gain
 * lives close the dialog and emit a refresh event, while leaving it after a failed level leads
 * back to the menu.
 */
#include "Popup/GetLives/GetLives.h"

#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "config/flow/GameManager.h"
#include "config/state/DataManager.h"
#include "config/tables/LangChars.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"
#include "widgets/CoinOffer.h"
#include "widgets/Countdown.h"

namespace vq {
namespace {

constexpr int kPrice = 100;  // coins for one life

// Counting those that time has earned.
bool AreLivesFull() {
  DataManager& state = DataManager::Instance();
  state.RefreshStrength();
  return state.data.strength.count >= state.data.strength.total;
}

// Raises the count to the total but never lowers it: 2 of 5 becomes 5, and 6 of 5 would stay 6. A
// life that time earns during the video is absorbed in the same way. One video of the daily
// allowance is used up in either case.
void GrantAllLives() {
  DataManager& state = DataManager::Instance();
  state.data.strength.count = std::max(state.data.strength.count, state.data.strength.total);
  --state.data.boxData.timesLive.count;
  state.SetData();
}

}  // namespace

void GetLives::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("labelNum", labelNum_);
  bind.Field("allowance", allowance_);
  bind.Field("caption", caption_);
  bind.Field("countdown", countdown_);
  bind.Field("btnFree", btnFree_);
  bind.Handler("EventBtnRefill", this, &GetLives::EventBtnRefill);
  bind.Handler("EventBtnFree", this, &GetLives::EventBtnFree);
  bind.Handler("EventBtnExit", this, &GetLives::EventBtnExit);
}

void GetLives::ShowBefore(const std::any& options) {
  DataManager& state = DataManager::Instance();
  params_GetLives_ = OptionsAs<Options_getLives>(options);
  caption_->SetText(state.GetString(LangChars::addLife_nextFill) + ":");
  ShowVideoAllowance(state.data.boxData.timesLive, *allowance_, *btnFree_);
  // The loop waits before its first call, so without this one the dialog would show old numbers
  // for a second.
  UpdateStrength();
  visit_.Tween().Wait(1s).Call([this] { UpdateStrength(); }).Loop();
}

// AreLivesFull has to run first, since its refresh may change the count and the start time read
// below.
void GetLives::UpdateStrength() {
  const bool full = AreLivesFull();
  const DataManager& state = DataManager::Instance();
  const Strength& lives = state.data.strength;
  labelNum_->SetNumber(lives.count);
  // Seconds since the current life began to grow. With a period of 1800 and 1900 seconds gone, 100
  // are into the period and 1700 remain. The lower bound of 0 covers a clock that was set back:
  // the countdown then shows a whole period, not more.
  const int64_t into_period = std::max<int64_t>(state.NowSeconds() - lives.tCount, 0) % lives.tTotal;
  countdown_->SetText(full ? "Max" : FormatMinutes(lives.tTotal - into_period));
}

void GetLives::EventBtnRefill() {
  PlayClick();
  // Checked before the payment, so that no coins go for a life that does not fit.
  if (AreLivesFull()) return ShowNotice(LangChars::notice_strengthFull);
  if (!SpendOrOfferCoins(kPrice)) return;
  DataManager& state = DataManager::Instance();
  ++state.data.strength.count;
  state.SetData();
  Hide();
  EventManager::Instance().Emit(CConst::event_refresh_top);
}

void GetLives::EventBtnFree() {
  PlayClick();
  DataManager& state = DataManager::Instance();
  // The allowance is tested before the lives, so a player who lacks videos and has full lives is
  // told about the videos.
  if (state.data.boxData.timesLive.count <= 0) return ShowNotice(LangChars::notice_noTimesToday);
  if (AreLivesFull()) return ShowNotice(LangChars::notice_strengthFull);
  const auto close = [this] {
    EventManager::Instance().Emit(CConst::event_refresh_strength);
    Hide();
  };
  OfferVideo(*this, "addLife", GrantAllLives, close);
}

void GetLives::EventBtnExit() {
  PlayClick();
  Hide();
  if (params_GetLives_.type == FromState::fromFail) GameManager::Instance().BackMenuFromLives();
}

}  // namespace vq
