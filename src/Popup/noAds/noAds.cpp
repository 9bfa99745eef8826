/*
 * Shows the price of the advert removal and the coins that come with it, and turns a click into a
 * purchase event. Opening the offer also changes the player's record.
 */
#include "Popup/noAds/noAds.h"

#include "config/state/DataManager.h"
#include "config/tables/ConfigBuyItemData.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"

namespace vq {

void noAds::Bind(Binder& bind) {
  OfferDialog::Bind(bind);
  bind.Field("moneyLabel", moneyLabel_);
  bind.Field("coinLabel", coinLabel_);
  bind.Handler("EventCell", this, &noAds::EventCell);
}

void noAds::InitOffer() {
  DataManager& state = DataManager::Instance();
  // The day is stamped and saved on opening, so it counts even when the player leaves without
  // buying.
  state.data.everyDayFirstLoginTime = state.NowMs();
  state.data.evenyDayFirstLogIn = false;
  state.SetData();
  moneyLabel_->SetText(state.GetProduct(BuyKey::noads).money);
  coinLabel_->SetText("+" + std::to_string(ConfigBuyItemData::kNoadsOfferCoins));
}

void noAds::EventCell() {
  PlayClick();
  EventManager::Instance().Emit(CConst::event_goumai_noads, static_cast<int>(BuyKey::noads));
}

}  // namespace vq
