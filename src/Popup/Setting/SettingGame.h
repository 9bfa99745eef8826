#pragma once

#include "Popup/Setting/SettingDialog.h"
#include "widgets/LossPages.h"

namespace vq {

// The pause dialog of a level, and behind it the panel that tells what leaving costs.
class SettingGame : public SettingDialog {
 private:
  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;

  // Refuses once the level has been left: the dialog stays up until the advert on the way out is over.
  [[nodiscard]] bool AcceptChoice() const;
  void Resume();
  void EventPauseBtnQuit();
  void EventQuitBtnQuit();
  void EventQuitBtnRestart();

  // Hands over to the race's give-up dialog, which may come back here with `marker` pending.
  void AskToLeaveRace(const char* marker);
  static void ExitBtn();

  Ref<Node> nodePause_;
  Ref<Node> nodeQuit_;
  Ref<LossPages> lossPages_;
};

}  // namespace vq
