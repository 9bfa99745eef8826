#pragma once

#include "config/records/Rewards.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// Reveals what a purchase brought, and closes by itself. NativeCall has already credited and saved it.
class OpenBoxShop : public PopupBase {
 private:
  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;
  void HideBefore() override;

  void SetReward(const BuyCfg& product);
  Task<> Reveal(BuyCfg product);

  Ref<Node> nodeBox_;
  Ref<Node> nodeReward_;
  Ref<Node> nodeIcon_;
  Ref<Node> items_;
  Ref<Node> nodeNoads_;
};

}  // namespace vq
