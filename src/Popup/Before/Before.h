#pragma once

#include "config/records/Options.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// Before a main level: its number, the win streak, and the choice of the two boosters.
class Before : public PopupBase {
 private:
  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;
  void ShowAfter() override;
  void HideAfter(bool suspended) override;

  void EventBtnPropChose(const Click& click);
  void EventBtnPropAdd(const Click& click);
  void EventBtnSure();
  void EventBtnExit();

  void ResetLabel();
  void ResetWins();
  void ResetProp();
  // Cell 0 is the magnet, 1 the clock.
  void ToggleBooster(int cell);
  void EndExpiredBoosters();

  Ref<Text> nodeTitle_;
  Ref<Node> nodeWin_;
  Ref<Node> nodeWinLocked_;
  Ref<Image> winProcess_;
  std::vector<Ref<Node>> arrNodeWin_;
  std::vector<Ref<Node>> arrNodeProp_;
  Ref<Text> nodePlay_;
  Options_getLives params_Before_;
};

}  // namespace vq
