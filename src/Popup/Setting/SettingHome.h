#pragma once

#include "Popup/Setting/SettingDialog.h"
#include "config/records/Enums.h"

namespace vq {

// The home screen's settings: the switches, the language, and the terms and privacy pages.
class SettingHome : public SettingDialog {
 private:
  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;

  void EventSettingBtnLanguage();
  void EventSettingBtnExit();
  void EventLanguageBtnExit();

  void SettingUI();
  void SetLanguageUI();
  void ChangeLanguage(LangFile language);

  Ref<Node> nodeSetting_;
  Ref<Node> nodeLanguage_;
  std::vector<Ref<Node>> arrLanguageNode_;
  Ref<Node> btnService_;
  Ref<Node> btnPolicy_;
};

}  // namespace vq
