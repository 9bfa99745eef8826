#pragma once

#include "engine/ui/Text.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// Invites the player to the race. Play leads on to the matchmaking.
class springHike : public PopupBase {
 private:
  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;
  void ShowAfter() override;
  void HideAfter(bool suspended) override;
  void Update() override;

  void ClickPlay();
  void Close();

  Task<> CountdownCoroutine();
  void ShowLock(bool locked);

  Ref<Text> playLab_;
  Ref<Text> timeLab_three_;  // stands in for playLab while the race is locked
  Ref<Text> timeLab_;
  Ref<Node> coinNumParent_;
  bool playBool_ = false;
};

}  // namespace vq
