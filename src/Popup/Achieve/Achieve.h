#pragma once

#include "engine/ui/Text.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// Shows the goods of one collection, with a lock on those still to be collected.
class Achieve : public PopupBase {
 private:
  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;

  void EventBtnExit();

  void InitCell(int goodId, bool collected);

  Ref<Text> itemLabelName_;
  Ref<Text> itemLabelTitle_;
  Ref<Node> itemProcess_;
  Ref<Node> itemLayout_;
  Ref<Node> itemCell_;
};

}  // namespace vq
