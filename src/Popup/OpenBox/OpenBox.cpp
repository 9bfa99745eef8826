/*
 * Plays the opening of a box: the chest arrives, opens on a tap or by itself, spreads its rewards
 * and then offers Claim and a video. ShowBefore returns the nodes to their start, and the later
 * steps are timed on visit_. Claim pays the owed row after the backdrop has faded, and the rewards
 * then fly off. The video pays it doubled at once and sets isVideo_, which keeps a suspended
 * dialog from coming back with a row already paid.
 */
#include "Popup/OpenBox/OpenBox.h"

#include "config/CConst.h"
#include "config/state/DataManager.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"
#include "widgets/CoinOffer.h"
#include "widgets/RewardFlight.h"

namespace vq {
namespace {

// From the end of the dialog's entrance.
constexpr Seconds kHintTime = 0.73s;
constexpr Seconds kAutoOpenTime = 2.563s;
// From the chest's opening.
constexpr Seconds kSpreadTime = 1.35s;
// About 1.57 s after the rewards start to spread, so they are in place before the buttons appear.
constexpr Seconds kButtonsTime = 2.919s;

// From the end of the video.
constexpr Seconds kDoubledTime = 1s;

constexpr float kAppearY = 50;
constexpr float kSpreadY = 270;
constexpr float kSpacing = 200;
constexpr float kCrowdedSpacing = 150;
constexpr int kCrowdedRow = 4;  // rewards
constexpr int kVideoRadio = 2;

// Centres the row on x = 0. Three rewards stand at -200, 0 and 200; four use the narrower spacing
// and stand at -225, -75, 75 and 225.
float SpreadX(int index, int count) {
  const float spacing = count >= kCrowdedRow ? kCrowdedSpacing : kSpacing;
  return spacing * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
}

}  // namespace

void OpenBox::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("nodeBox", nodeBox_);
  bind.Field("dragon", dragon_);
  bind.Field("dragonGet", dragonGet_);
  bind.Field("nodeOpen", nodeOpen_);
  bind.Field("nodeContinue", nodeContinue_);
  bind.Field("nodeReward", nodeReward_);
  bind.Handler("EventBtnOpen", this, &OpenBox::EventBtnOpen);
  bind.Handler("EventBtnVideo", this, &OpenBox::EventBtnVideo);
  bind.Handler("EventBtnClaim", this, &OpenBox::EventBtnClaim);
}

void OpenBox::ShowBefore(const std::any& options) {
  parameters_ = OptionsAs<Params_openBox>(options);
  isVideo_ = false;
  dragon_->ResetPose();
  for (const Ref<Node>& node : {nodeBox_, dragonGet_, nodeOpen_, nodeContinue_, nodeReward_}) {
    node->SetActive(false);
  }
  for (Node* prop : nodeReward_->Children()) prop->SetActive(false);
}

// The hint comes at 0.73 s. The second wait covers the remaining 1.833 s, so the chest opens by
// itself at 2.563 s, both counted from here.
void OpenBox::ShowAfter() {
  nodeBox_->SetActive(true);
  dragon_->Play("arrive");
  delayedCallTween_ = visit_.Tween()
                          .Wait(kHintTime)
                          .Call([this] { Reveal(*nodeOpen_); })
                          .Wait(kAutoOpenTime - kHintTime)
                          .Call([this] { PlayAniOpen(); });
}

// A box that has been paid must not come back from a suspension.
void OpenBox::HideBefore() {
  if (isVideo_) Hide();
}

void OpenBox::EventBtnOpen() {
  // Without this the timer would open the chest a second time and schedule the spread and the
  // buttons again.
  delayedCallTween_.Cancel();
  PlayClick();
  PlayAniOpen();
}

void OpenBox::EventBtnVideo() {
  PlayClick();
  // The payment and its display are separate steps: the first must not depend on the dialog still
  // being open when the second runs.
  OfferVideo(*this, advert_point_, [this] { PayDouble(); }, [this] { ShowDouble(); });
}

void OpenBox::EventBtnClaim() {
  PlayClick();
  StopAnimation();
  HideWith(PlayAniHide());
}

void OpenBox::PlayAniOpen() {
  nodeOpen_->SetActive(false);
  dragon_->ResetPose();
  dragon_->Play(chest_clip_);
  nodeReward_->SetActive(true);
  nodeReward_->Get<ClipPlayer>().Play("ani_move", ClipPlayer::kForever);
  // Drawn at the single amount, which also undoes a doubled drawing left by an earlier box.
  SetReward(1);
  visit_.After(kSpreadTime, [this] { SpreadRewards(); });
  visit_.After(kButtonsTime, [this] { Reveal(*nodeContinue_); });
}

void OpenBox::SetReward(int radio) {
  for (int index = 0; const PropRewardType& reward : parameters_.rewards.reward) {
    DrawReward(RewardProp(*nodeReward_, index++), reward, radio);
  }
}

// Redraws the rewards doubled with a short swell. It takes 0.37 s and so ends well within the
// second that ShowDouble leaves before closing.
void OpenBox::ResetReward() {
  SetReward(kVideoRadio);
  for (Node* prop : nodeReward_->Children()) {
    visit_.Tween(prop).Scale(1.3f, 0.12s).Scale(1, 0.25s).Ease(Ease::OutBack);
  }
}

// Replaces the clip that PlayAniOpen loops without end, so that it no longer moves the layer when
// the rewards fly off.
void OpenBox::StopAnimation() { nodeReward_->Get<ClipPlayer>().Play("Idle"); }

void OpenBox::SpreadRewards() {
  dragonGet_->SetActive(true);
  const int count = static_cast<int>(parameters_.rewards.reward.size());
  for (int index = 0; index < count; ++index) {
    Node& prop = RewardProp(*nodeReward_, index);
    prop.SetActive(true);
    // The start state is set in full, because the same nodes serve one box after another and keep
    // what the last animation left.
    prop.SetOpacity(1);
    prop.SetScale(0);
    prop.SetPosition({0, kAppearY});
    visit_.Tween(prop).Scale(1, 0.1s).And().Move({SpreadX(index, count), kSpreadY}, 0.2s).Ease(Ease::OutQuad);
  }
}

void OpenBox::Reveal(Node& node) {
  node.SetActive(true);
  node.SetOpacity(0);
  visit_.Tween(node).Fade(1, 0.3s);
}

// Runs as the video closes, before the pause, so that a watched video counts even if the game ends then.
void OpenBox::PayDouble() {
  DataManager::Instance().PayOwed(parameters_.owed, kVideoRadio);
  EventManager::Instance().Emit(CConst::event_refresh_top);
  isVideo_ = true;
}

// Once the pause after the video is over, so that the doubling is seen.
void OpenBox::ShowDouble() {
  // The dialog may have been suspended during the pause. There is nothing to show then, and the
  // row is already paid.
  if (!IsOpen()) return Hide();
  nodeContinue_->SetActive(false);
  ResetReward();
  visit_.After(kDoubledTime, [this] { Hide(); });
}

Task<> OpenBox::PlayAniHide() {
  nodeBox_->SetActive(false);
  nodeContinue_->SetActive(false);
  co_await visit_.Tween(maskDown_).Fade(0, kBackdropFadeTime);
  // Paid before the flight starts, so the credit does not depend on the animation reaching its
  // end.
  DataManager::Instance().PayOwed(parameters_.owed);
  co_await FlyRewards(this, nodeReward_, parameters_);
}

void OpenBoxLevel::HideAfter(bool suspended) {
  // A suspended box is still to be claimed, so the prize is announced only when the dialog closes
  // for good.
  if (!suspended) EventManager::Instance().Emit(CConst::event_getPrize_succ);
}

}  // namespace vq
