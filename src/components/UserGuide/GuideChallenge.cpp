/*
 * Shows one step of the daily challenge's tutorial, chosen and positioned by the payload of an
 * event. The lower mask and the hand's icon fade in together while the upper mask is active.
 * Either button closes the overlay, and one of them then opens the challenge dialog.
 */
#include "components/UserGuide/GuideChallenge.h"

#include "config/CConst.h"
#include "config/records/Options.h"
#include "engine/anim/ClipPlayer.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/popupManager/PopupManager.h"

namespace vq {
namespace {

constexpr float kDim = 0.8f;
constexpr Seconds kEntryTime = 0.5s;  // no tap counts before it has passed

}  // namespace

void GuideChallenge::Bind(Binder& bind) {
  bind.Field("maskDown", maskDown_);
  bind.Field("maskUp", maskUp_);
  bind.Field("content", content_);
  bind.Handler("EventBtnChallenge", this, &GuideChallenge::EventBtnChallenge);
  bind.Handler("EventBtnGift", this, &GuideChallenge::EventBtnGift);
}

void GuideChallenge::Awake() {
  // Registered with this guide as the target, which is what lets Close remove it.
  EventManager::Instance().On(CConst::event_guide_challenge_show, &GuideChallenge::ShowStep, this);
}

void GuideChallenge::ShowStep(const EventArgs& args) {
  const auto* params = args.Get<Params_gdCahllenge>();
  // A payload of another kind and a name that no child bears both give null here, and both close
  // the overlay.
  Node* step = params != nullptr ? content_->Find(params->name) : nullptr;
  // With no step there would be no button to leave by.
  if (step == nullptr) return Close();

  for (Node* child : content_->Children()) child->SetActive(child == step);
  step->At("item").SetPosition(params->itemPosition);
  step->At("hand").SetPosition(params->handPosition);
  step->At("desc").SetPosition(params->descPosition);

  maskUp_->SetActive(true);
  maskDown_->SetOpacity(0);
  // The upper mask is switched off by the fade's own callback, so it stays for exactly as long as
  // the fade runs.
  Tween(maskDown_).Fade(kDim, kEntryTime).Ease(Ease::OutQuad).Call([this] { maskUp_->SetActive(false); });
  Node& icon = step->At("hand/icon");
  icon.SetOpacity(0);
  // The icon is a reference to the node and not a local copy, so the callback can use it after
  // this function has returned.
  Tween(icon).Fade(1, kEntryTime).Ease(Ease::OutQuad).Call([&icon] {
    icon.Get<ClipPlayer>().Play("ani_left_right", ClipPlayer::kForever);
  });
}

void GuideChallenge::EventBtnChallenge() {
  PlayClick();
  Close();
  PopupManager::Instance().Show(CConst::popup_path_challenge, {}, {.mode = PopupCacheMode::Frequent});
}

void GuideChallenge::EventBtnGift() {
  PlayClick();
  Close();
}

}  // namespace vq
