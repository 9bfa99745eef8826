#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// Warns a player who quits or restarts a race level that the race is lost with it.
class quit_spring : public PopupBase {
 private:
  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;

  void ClickBackGame();
  void ClickExit();

  Ref<Text> levelNum_;
  Ref<Node> coinNumParent_;
  std::string hand_over_;  // giveUpType_spring, which a purchase that interrupts this dialog clears
};

}  // namespace vq
