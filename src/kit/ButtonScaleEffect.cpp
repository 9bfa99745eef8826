#include "kit/ButtonScaleEffect.h"

#include "engine/ui/Button.h"

namespace vq {

void ButtonScaleEffect::OnPointerDown(Vec2 /*at*/) {
  if (clickNum_ > 0) SetGuarded(true);
  StartGuard();
  GetNode().SetZoom(1.1f);
}

void ButtonScaleEffect::Release() {
  ++clickNum_;
  StartGuard();
  GetNode().SetZoom(1);
}

void ButtonScaleEffect::StartGuard() {
  After(0.1s, [this] {
    SetGuarded(false);
    clickNum_ = 0;
  });
}

void ButtonScaleEffect::SetGuarded(bool guarded) {
  if (auto* button = GetNode().TryGet<Button>()) button->SetGuarded(guarded);
}

}  // namespace vq
