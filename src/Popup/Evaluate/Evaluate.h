#pragma once

#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// Asks for one to five stars. Five lead on to the store's rating page.
class Evaluate : public PopupBase {
 private:
  static constexpr int xingMax = 5;

  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;

  void EventBtnXing(const Click& click);
  void EventBtnSure();
  void EventBtnExit();

  void RefreshXingxing();

  Ref<Node> nodeXing_;
  int xingNum_ = 0;  // stars chosen
};

}  // namespace vq
