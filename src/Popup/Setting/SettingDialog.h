#pragma once

#include "Popup/Setting/SettingSwitch.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// What the two settings dialogs share: the switches for effects, music and vibration.
class SettingDialog : public PopupBase {
 protected:
  // Declares the switches, with the handlers `prefix` + "Effect", "Music" and "Shake".
  void BindSwitches(Binder& bind, const std::string& prefix);
  void DrawSwitches();

  // Plays the click, unless a switch is still moving: then the tap is to be ignored.
  [[nodiscard]] bool AcceptTap() const;

 private:
  enum SwitchIndex { kEffect, kMusic, kShake };

  static bool IsOn(SwitchIndex index);
  void Toggle(SwitchIndex index);

  std::vector<Ref<SettingSwitch>> switches_;
  JobHandle slide_;
};

}  // namespace vq
