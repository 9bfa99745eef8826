/*
 * Draws a two-state switch as a bar that fills and a knob that slides, either at once or over a
 * short tween.
 */
#include "Popup/Setting/SettingSwitch.h"

namespace vq {
namespace {

constexpr Seconds kSlideTime = 0.1s;

float KnobX(bool on) { return on ? 54 : -54; }

}  // namespace

void SettingSwitch::Bind(Binder& bind) {
  bind.Field("bar", bar_);
  bind.Field("piece", piece_);
}

void SettingSwitch::Set(bool on) {
  CancelAll();
  bar_->SetFill(on ? 1 : 0);
  piece_->SetX(KnobX(on));
}

// Only the knob's handle is returned; the bar's tween starts with it and lasts as long.
JobHandle SettingSwitch::Animate(bool on) {
  Tween(bar_->GetNode()).Fill(on ? 1 : 0, kSlideTime).Ease(Ease::OutQuad);
  return Tween(piece_).MoveX(KnobX(on), kSlideTime).Ease(Ease::OutQuad);
}

}  // namespace vq
