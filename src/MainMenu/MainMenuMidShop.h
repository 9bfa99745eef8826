#pragma once

#include "kit/manager/EventManager.h"
#include "widgets/ShopList.h"

namespace vq {

// The home screen's shop page. It also makes the purchases that the offer dialogs ask for.
class MainMenuMidShop : public Component {
 public:
  void InitList() { list_->InitList(); }

 private:
  void Bind(Binder& bind) override { bind.Field("list", list_); }
  void Awake() override;

  static void OnEventGoumaiNoAds(const EventArgs& args);
  static void OnEventGoumaiGiftPack(const EventArgs& args);

  Ref<ShopList> list_;
};

}  // namespace vq
