/*
 * Invites the player to the race and, for a while after beginTime, keeps the play button locked
 * behind a countdown. ShowAfter starts that countdown if a time is recorded. ClickPlay only notes
 * the choice and hides the dialog; HideAfter then opens the matching dialog.
 */
#include "Popup/SpringHike/springHike.h"

#include <fmt/core.h>

#include "Popup/SpringHike/RaceViews.h"
#include "config/CConst.h"
#include "config/state/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/popupManager/PopupManager.h"
#include "widgets/Countdown.h"

namespace vq {
namespace {

constexpr int64_t kLockMs = 30 * 60'000;

}  // namespace

void springHike::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("playLab", playLab_);
  bind.Field("timeLab_three", timeLab_three_);
  bind.Field("timeLab", timeLab_);
  bind.Field("coinNumParent", coinNumParent_);
  bind.Handler("ClickPlay", this, &springHike::ClickPlay);
  bind.Handler("Close", this, &springHike::Close);
}

void springHike::ShowBefore(const std::any& /*options*/) {
  playBool_ = false;
  GetNode().SetScale(1);
  Race::ShowPool(*coinNumParent_);
  ShowLock(false);
}

void springHike::ShowAfter() {
  // Zero means that no lock is recorded, and the button stays as ShowBefore left it.
  if (DataManager::Instance().data.SpringData.beginTime != 0) visit_.Spawn(CountdownCoroutine());
}

void springHike::Update() { timeLab_->SetText(TimeUntilEndOfDay(/*early_ms=*/1000)); }

Task<> springHike::CountdownCoroutine() {
  DataManager& state = DataManager::Instance();
  const int64_t end = state.data.SpringData.beginTime + kLockMs;
  // The clock is read anew each round, so late wake-ups do not add up. If the 30 minutes ran out
  // while the dialog was closed, the loop is skipped and the lock is cleared at once.
  while (state.LocalMsSinceYear1() < end) {
    const int64_t seconds = (end - state.LocalMsSinceYear1()) / 1000;
    ShowLock(true);
    // With 65,400 ms left, seconds is 65 and the label reads 1:05.
    timeLab_three_->SetText(fmt::format("{}:{:02}", seconds / 60 % 60, seconds % 60));
    co_await Delay(1s);
  }
  ShowLock(false);
  state.data.SpringData.beginTime = 0;
  state.SetData();
}

// The countdown and the play label replace each other, and the button around the play label is
// disabled and greyed with the lock.
void springHike::ShowLock(bool locked) {
  timeLab_three_->GetNode().SetActive(locked);
  playLab_->GetNode().SetActive(!locked);
  Node& button = *playLab_->GetNode().Parent();
  button.Get<Button>().SetInteractable(!locked);
  button.Get<Image>().SetTint(locked ? kGreyed : Color{});
}

void springHike::ClickPlay() {
  playBool_ = true;
  PlayClick();
  Hide();
}

void springHike::Close() {
  PlayClick();
  Hide();
  DataManager::Instance().openSpringMain = false;
}

void springHike::HideAfter(bool /*suspended*/) {
  // Reading the choice also resets it, so a hide through Close, or any later one, does not open
  // the matching dialog.
  if (!std::exchange(playBool_, false)) return;
  PopupManager::Instance().Show(CConst::popup_path_matching_spring, {}, {.mode = PopupCacheMode::Frequent});
}

}  // namespace vq
