/*
 * Plays the curtain and times its two events. Once it is open, timers announce the start and then
 * hide it; the finish event follows when it has gone for good.
 */
#include "Popup/ActPass/ActPass.h"

#include "config/CConst.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"

namespace vq {
namespace {

// From the end of the opening animation.
constexpr Seconds kSwitchTime = 1.5s;
// Must stay above kSwitchTime: the gap of 0.5 s lets the start event go out before hiding begins.
constexpr Seconds kCloseTime = 2s;

}  // namespace

void ActPass::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("spine", spine_);
}

void ActPass::ShowBefore(const std::any& options) {
  GetNode().SetScale(1);
  actPassParam_ = OptionsAs<ActPassParamImpl>(options);
  // A resumed curtain keeps the flag, so the start is not announced again.
  if (!IsResumed()) start_announced_ = false;
  spine_->Play("animation");
  AudioManager::Instance().PlayEffect(CConst::sound_actPass);
}

void ActPass::ShowAfter() {
  visit_.After(kSwitchTime, [this] { AnnounceStart(); });
  visit_.After(kCloseTime, [this] { Hide(); });
}

void ActPass::HideBefore() {
  visit_.CancelAll();
  spine_->Play("leave");
}

void ActPass::HideAfter(bool suspended) {
  if (suspended) return;
  // Even a curtain that was closed early completes the move.
  AnnounceStart();
  EventManager::Instance().Emit(actPassParam_.eventFinish);
}

void ActPass::AnnounceStart() {
  if (!std::exchange(start_announced_, true)) EventManager::Instance().Emit(actPassParam_.eventStart);
}

}  // namespace vq
