/*
 * Zooms a button while it is pressed and guards it when a press comes while an earlier release
 * still counts. Presses and releases start a timer that lifts the guard and clears the count.
 */
#include "kit/ButtonScaleEffect.h"

#include "engine/ui/Button.h"

namespace vq {
namespace {

constexpr float kHeldZoom = 1.1f;
constexpr Seconds kGuardTime = 0.1s;

}  // namespace

void ButtonScaleEffect::OnPointerDown(Vec2 /*at*/) {
  if (clickNum_ > 0) SetGuarded(true);
  StartGuard();
  GetNode().SetZoom(kHeldZoom);
}

void ButtonScaleEffect::Release() {
  ++clickNum_;
  StartGuard();
  GetNode().SetZoom(1);
}

void ButtonScaleEffect::StartGuard() {
  After(kGuardTime, [this] {
    SetGuarded(false);
    clickNum_ = 0;
  });
}

void ButtonScaleEffect::SetGuarded(bool guarded) {
  if (auto* button = GetNode().TryGet<Button>()) button->SetGuarded(guarded);
}

}  // namespace vq
