/*
 * Connects three switches to the audio settings. The state is read from AudioManager each time and
 * not kept here, so drawing and toggling start from the same values. The handle of the last slide
 * blocks further taps until that slide ends.
 */
#include "Popup/Setting/SettingDialog.h"

#include "config/CConst.h"
#include "kit/manager/AudioManager.h"

namespace vq {

void SettingDialog::BindSwitches(Binder& bind, const std::string& prefix) {
  // The bound list must follow the order of SwitchIndex, which serves as the index into it.
  bind.Field("switch", switches_);
  bind.Handler(prefix + "Effect", this, [](SettingDialog* self) { self->Toggle(kEffect); });
  bind.Handler(prefix + "Music", this, [](SettingDialog* self) { self->Toggle(kMusic); });
  bind.Handler(prefix + "Shake", this, [](SettingDialog* self) { self->Toggle(kShake); });
}

bool SettingDialog::IsOn(SwitchIndex index) {
  const AudioManager::ConfigAudio& config = AudioManager::Instance().Config();
  // The order must match SwitchIndex as well.
  return std::array{config.isPlayEffect, config.isPlayMusic, config.isPlayShake}.at(index);
}

void SettingDialog::DrawSwitches() {
  for (const SwitchIndex index : {kEffect, kMusic, kShake}) switches_.at(index)->Set(IsOn(index));
}

bool SettingDialog::AcceptTap() const {
  if (slide_.IsActive()) return false;
  PlayClick();
  return true;
}

void SettingDialog::Toggle(SwitchIndex index) {
  if (!AcceptTap()) return;
  AudioManager& audio = AudioManager::Instance();
  const bool on = !IsOn(index);
  switch (index) {
    case kEffect:
      audio.SetIsPlayEffect(on);
      break;
    case kMusic:
      // The setting changes before PlayMusic is called, so that the call meets the new value, on
      // or off.
      audio.SetIsPlayMusic(on);
      audio.PlayMusic(CConst::sound_music);
      break;
    case kShake:
      audio.SetIsPlayShake(on);
      break;
  }
  // Kept for AcceptTap, which turns taps away while this slide is active.
  slide_ = switches_.at(index)->Animate(on);
}

}  // namespace vq
