#pragma once

#include "config/records/Options.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// Sells a pack of one booster for coins.
class GetProps : public PopupBase {
 private:
  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;

  void EventBtnBuy();
  void EventBtnExit();

  Ref<Text> nodeTitle_;
  Ref<Text> nodeDesc_;
  Ref<Image> icon_;
  bool is_clock_ = false;  // otherwise the magnet
};

}  // namespace vq
