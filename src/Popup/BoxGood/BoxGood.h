#pragma once

#include "engine/anim/ClipPlayer.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// Empties the filled goods box, opens its chest, and shows the goods of the box's new level.
class BoxGood : public PopupBase {
 private:
  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;
  void ShowAfter() override;
  void HideAfter(bool suspended) override;

  void EventBtnSure();

  static void RefreshBoxGood();
  void InitLayout();
  Task<> PresentGoods();

  Ref<Node> itemLayout_;
  Ref<Node> itemCell_;
  Ref<Node> nodeOpen_;      // the chest's stage
  Ref<ClipPlayer> dragon_;  // the chest
  JobHandle chest_opening_;
};

}  // namespace vq
