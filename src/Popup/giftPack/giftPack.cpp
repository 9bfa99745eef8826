/*
 * Fills the cards of two packs and of their pair, and passes a click on as a purchase event.
 * InitOffer works out what is on sale from ownership alone, so running it again after a purchase
 * brings the cards up to date.
 */
#include "Popup/giftPack/giftPack.h"

#include "config/state/DataManager.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"
#include "widgets/ShopList.h"

namespace vq {
namespace {

void ShowPrice(const Node& card, BuyKey key) {
  card.At("button/label").Get<Text>().SetText(DataManager::Instance().GetProduct(key).money);
}

// Gives whether the pack is still on sale.
bool InitPack(const Node& card, BuyKey key) {
  const DataManager& state = DataManager::Instance();
  // Owning package9, the pair, counts as owning either pack, so it takes both cards off sale.
  const bool on_sale = !state.IsOwned(key) && !state.IsOwned(BuyKey::package9);
  ShowPrice(card, key);
  ShowProductItems(card.At("well/prop"), state.GetProduct(key).props);
  card.At("button").SetActive(on_sale);
  card.At("bought").SetActive(!on_sale);
  return on_sale;
}

}  // namespace

void giftPack::Bind(Binder& bind) {
  OfferDialog::Bind(bind);
  bind.Field("left", left_);
  bind.Field("right", right_);
  bind.Field("pair", pair_);
  bind.Field("mascot", mascot_);
  bind.Handler("EventCell", this, &giftPack::EventCell);
}

void giftPack::InitOffer() {
  const bool left = InitPack(*left_, BuyKey::package7);
  const bool right = InitPack(*right_, BuyKey::package8);
  ShowPrice(*pair_, BuyKey::package9);
  // One pack bought is enough to withdraw the pair, as its buyer would pay for that pack twice.
  pair_->SetActive(left && right);
  mascot_->SetActive(!pair_->IsActive());
}

void giftPack::EventCell(const Click& click) {
  PlayClick();
  // The argument must begin with the product's number, since std::stoi throws on other text.
  EventManager::Instance().Emit(CConst::event_goumai_giftPack, std::stoi(click.arg));
}

}  // namespace vq
