/*
 * Turns two purchase events into calls on the native bridge. Each handler reads an int key from
 * the event and logs a warning instead of buying when the key is absent or names an offer that the
 * handler does not sell.
 */
#include "MainMenu/MainMenuMidShop.h"

#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "engine/core/Log.h"

namespace vq {

void MainMenuMidShop::Awake() {
  EventManager::Instance().On(CConst::event_goumai_noads, &OnEventGoumaiNoAds, this);
  EventManager::Instance().On(CConst::event_goumai_giftPack, &OnEventGoumaiGiftPack, this);
}

void MainMenuMidShop::OnEventGoumaiNoAds(const EventArgs& args) {
  const int* key = args.Get<int>();
  if (key == nullptr) return Log::Warning("OnEventGoumaiNoAds: 参数错误或类型不匹配");
  if (BuyKey{*key} != BuyKey::noads) return Log::Warning("ProduceKey {} 未在 produceObj 中找到", *key);
  NativeCall::Instance().BuyNoadsOffer();
}

void MainMenuMidShop::OnEventGoumaiGiftPack(const EventArgs& args) {
  const int* key = args.Get<int>();
  if (key == nullptr) return Log::Warning("OnEventGoumaiGiftPack: 参数错误或类型不匹配");
  const BuyKey pack{*key};
  // Both ends are included, so this check relies on the order of the values in BuyKey.
  if (pack < BuyKey::package7 || pack > BuyKey::package9) {
    return Log::Warning("ProduceKey {} 未在 producesObj 中找到", *key);
  }
  NativeCall::Instance().BuyItem(pack);
}

}  // namespace vq
