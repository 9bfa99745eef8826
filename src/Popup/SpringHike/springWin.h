#pragma once

#include "engine/ui/Text.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// Pays the player's share of the pool, which ends the race.
class springWin : public PopupBase {
 private:
  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;

  void ClickGet();
  void ChangeIndex();

  Ref<Text> winnerTip_;
  Ref<Text> coinNum_;
  Ref<Node> playerNode_;  // holds the other winners
  Ref<Node> coinNumParent_;
  int count_ = 0;  // coins won
};

}  // namespace vq
