#pragma once

#include "engine/ui/Text.h"
#include "kit/manager/EventManager.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// Gathers a field of a hundred, then enrols the player and sends the race page.
class match_spring : public PopupBase {
 private:
  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;
  void ShowAfter() override;
  void HideBefore() override;
  void HideAfter(bool suspended) override;

  void Close();
  void GetCountrySucc(const EventArgs& args);

  Task<> CountSeconds();
  void IncreaseValue(int players);
  void EnterActMain();

  Ref<Text> titleLab_;
  Ref<Text> numLab_;
  Ref<Text> daojishi_;  // seconds spent searching
  Ref<Node> playerNode_;
  Ref<Node> playerNodeParent_;  // its last child is the player
  int gathered_ = 0;
  bool enrolled_ = false;
};

}  // namespace vq
