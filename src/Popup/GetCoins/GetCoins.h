#pragma once

#include "config/records/Options.h"
#include "engine/ui/Text.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// Free coins for a video, a limited number of times a day. Closing it may lead on to a shop.
class GetCoins : public PopupBase {
 private:
  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;

  void EventBtnFree();
  void EventBtnExit();

  void GrantCoins() const;
  void HandOverCoins();

  Ref<Text> needCoinLab_;
  Ref<Text> allowance_;
  Ref<Node> btnFree_;
  Options_getCoins options_;
  int needCoin_ = 0;  // for one video
};

}  // namespace vq
