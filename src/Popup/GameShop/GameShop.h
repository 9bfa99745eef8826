#pragma once

#include "config/records/Options.h"
#include "engine/ui/Text.h"
#include "kit/manager/popupManager/PopupBase.h"
#include "widgets/ShopList.h"

namespace vq {

// The shop inside a level. It stays open after a purchase; closing it lets the board go on.
class GameShop : public PopupBase {
 private:
  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;
  void HideAfter(bool suspended) override;

  void EventBtnExit();
  void BuyShop();

  void Leave();

  Ref<ShopList> list_;
  Ref<Text> labelCoin_;
  Options_getCoins options_gameshop_;
};

}  // namespace vq
