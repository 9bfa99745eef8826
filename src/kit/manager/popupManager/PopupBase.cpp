/*
 * Drives one dialog through opening, shown and closing with tweens on transition_, calling a hook
 * at each step. Show leads to PlayOpening, whose timer sets Shown; Hide and HideWith go through
 * BeginClosing and end in FinalizeHide, which reports to FinishCallback. The state is changed
 * before the hooks run and checked again after those of the opening, because a hook may itself
 * close the dialog.
 */
#include "kit/manager/popupManager/PopupBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "kit/manager/popupManager/PopupManager.h"

namespace vq {
namespace {

constexpr float kRootScale = 1.2f;
constexpr float kSmallScale = 0.5f;
constexpr Seconds kPopStep = 0.15s;

// As the type is written in the source.
std::string NameOf(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence free as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 ? name.get() : type.name();
}

}  // namespace

void PopupBase::Bind(Binder& bind) {
  bind.Field("maskDown", maskDown_);
  bind.Field("content", content_);
  bind.Field("maskUp", maskUp_);
}

void PopupBase::Awake() { GetNode().SetActive(false); }

// The queue must go on even when a dialog is destroyed from under it.
void PopupBase::OnDestroy() {
  if (std::exchange(state_, State::Hidden) != State::Hidden && FinishCallback) FinishCallback(false);
}

void PopupBase::ReportOptionsOfWrongType(const std::type_info& asked, const std::type_info& given) const {
  Log::Error(
      "The dialog {} was given options of type {} where it reads {}; it goes on with a default record.",
      ClassName(), NameOf(given), NameOf(asked));
}

void PopupBase::Show(const std::any& options) {
  // Finishing the suspension first makes the state Suspended, so the next line still recognises a
  // return.
  if (state_ == State::Suspending) FinalizeHide();
  resumed_ = std::exchange(state_, State::Opening) == State::Suspended;

  Node& root = GetNode();
  root.SetOpacity(PopupManager::Instance().RunsUnseen(root.Name()) ? 0 : 1);
  Log::Debug("introduce");
  root.SetScale(kRootScale);
  maskDown_->SetSize(kCanvasSize);
  maskUp_->SetSize(kCanvasSize);
  if (root.Name() == "Challenge(Clone)") root.SetActive(true);

  Guarded(*this, [&] { ShowBefore(options); });

  root.SetActive(true);
  maskUp_->SetActive(true);
  maskDown_->SetActive(true);
  maskDown_->SetOpacity(0);
  content_->SetOpacity(0);
  // ShowBefore may already have closed the dialog; opening tweens must not then run against the
  // closing ones.
  if (state_ == State::Opening) PlayOpening();
}

JobHandle PopupBase::PopIn() {
  content_->SetScale(kSmallScale);
  content_->SetOpacity(0);
  transition_.Tween(content_).Fade(1, 0.13s).Ease(Ease::OutCubic);
  // Three steps of 0.15 s make 0.45 s, the time PlayOpening waits before it sets Shown; a change
  // in the number of steps needs one there too.
  return transition_.Tween(content_)
      .Scale(1, kPopStep)
      .Ease(Ease::OutCubic)
      .Scale(0.98f, kPopStep)
      .Ease(Ease::InOutSine)
      .Scale(1, kPopStep)
      .Ease(Ease::InOutSine);
}

void PopupBase::PlayOpening() {
  transition_.Tween(maskDown_).Fade(0.8f, 0.245s).Fade(0.9f, 0s);
  PopIn();
  // On no node, so that a dialog which kills its body's tweens still opens.
  transition_.Tween().Wait(3 * kPopStep).Call([this] {
    state_ = State::Shown;
    maskUp_->SetActive(false);
    Guarded(*this, [&] { ShowAfter(); });
    // When ShowAfter has started closing, killing the tweens here would cut that animation short.
    if (state_ != State::Shown) return;
    content_->KillTweens();
    maskDown_->KillTweens();
  });
}

void PopupBase::Hide(bool suspended) {
  // The animation already running is kept; its FinalizeHide will now find Closing and report a
  // final close instead of a suspension.
  if (!suspended && state_ == State::Suspending) state_ = State::Closing;
  if (!suspended && state_ == State::Suspended) FinalizeHide();
  if (!IsOpen()) return;

  BeginClosing(suspended ? State::Suspending : State::Closing);
  transition_.Tween(maskDown_).Fade(0, 0.233s).Ease(Ease::InOutSine);
  transition_.Tween(content_)
      .Scale(1.1f, 0.2s)
      .Ease(Ease::InOutSine)
      .Scale(kSmallScale, 0.183s)
      .Ease(Ease::InOutSine)
      .And()
      .Fade(0, 0.183s)
      .Ease(Ease::InOutSine)
      .Scale(0, 0.02s)
      .Ease(Ease::InOutSine);
  // 0.2 + 0.183 + 0.02 = 0.403 s, the length of the body's closing; the fade runs beside the
  // second step and adds nothing.
  transition_.Tween().Wait(0.403s).Call([this] { FinalizeHide(); });
}

void PopupBase::HideWith(Task<> animation) {
  if (!IsOpen()) return Hide();
  BeginClosing(State::Closing);
  transition_.Spawn(CloseAfter(std::move(animation)));
}

void PopupBase::BeginClosing(State state) {
  state_ = state;
  // Ends the opening's timer as well, which would otherwise set Shown in the middle of the close.
  transition_.CancelAll();
  maskUp_->SetActive(true);
  Guarded(*this, [&] { HideBefore(); });
}

Task<> PopupBase::CloseAfter(Task<> animation) {
  // As a job of its own, so that the dialog closes however the animation ends.
  co_await Spawn(std::move(animation));
  FinalizeHide();
}

void PopupBase::FinalizeHide() {
  const bool suspended = state_ == State::Suspending;
  // Set before the callback, so that an OnDestroy following a final close finds Hidden and does
  // not report twice.
  state_ = suspended ? State::Suspended : State::Hidden;
  transition_.CancelAll();
  visit_.CancelAll();
  content_->SetScale(0);
  maskUp_->SetActive(false);
  GetNode().SetActive(false);
  if (FinishCallback) FinishCallback(suspended);
  Guarded(*this, [&] { HideAfter(suspended); });
  content_->KillTweens();
  maskDown_->KillTweens();
}

}  // namespace vq
