/*
 * Sells three clocks or three magnets for coins. The option given at opening picks the booster,
 * and is_clock_ carries that choice to the purchase and the log. The pack is credited and stored
 * first; then come the notice, the log events, the closing and the refresh of the coin display.
 */
#include "Popup/GetProps/GetProps.h"

#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "config/state/DataManager.h"
#include "config/tables/LangChars.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"
#include "widgets/CoinOffer.h"

namespace vq {
namespace {

// The template shows both.
constexpr int kPrice = 180;
constexpr int kPackSize = 3;

}  // namespace

void GetProps::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("nodeTitle", nodeTitle_);
  bind.Field("nodeDesc", nodeDesc_);
  bind.Field("icon", icon_);
  bind.Handler("EventBtnBuy", this, &GetProps::EventBtnBuy);
  bind.Handler("EventBtnExit", this, &GetProps::EventBtnExit);
}

void GetProps::ShowBefore(const std::any& options) {
  const PropType prop = OptionsAs<Options_GetProp>(options).prop;
  // Whatever is not a clock gets the magnet's texts and is credited as magnets, while the icon
  // follows the option itself. Callers must therefore pass one of these two types.
  is_clock_ = prop == PropType::clock;
  nodeTitle_->SetKey(is_clock_ ? LangChars::addClock_title : LangChars::addMagnet_title);
  nodeDesc_->SetKey(is_clock_ ? LangChars::addClock_desc : LangChars::addMagnet_desc);
  icon_->SetSprite(DataManager::GetRewardIcon(prop));
}

void GetProps::EventBtnBuy() {
  PlayClick();
  // On false the purchase ends here: nothing is credited or logged and the dialog stays open.
  if (!SpendOrOfferCoins(kPrice)) return;
  DataManager& state = DataManager::Instance();
  AddClamped(state.data.prop[is_clock_ ? kPropClock : kPropMagnet].count, kPackSize);
  state.SetData();

  ShowNotice(LangChars::notice_buySuccess);
  const auto logEvent = [&](const char* key, int number) {
    NativeCall::Instance().LogEvent(key, {{"Value", state.data.boxData.level},
                                          {"eventType", is_clock_ ? "addTime" : "magnet"},
                                          {"eventNum", number}});
  };
  // One purchase makes two entries under the same booster name: 3 for the boosters gained and 180
  // for the coins spent.
  logEvent(ConfigDot::dot_daoju_buy, kPackSize);
  logEvent(ConfigDot::dot_coinConsume, kPrice);
  Hide();
  EventManager::Instance().Emit(CConst::event_refresh_coin);
}

void GetProps::EventBtnExit() {
  PlayClick();
  Hide();
}

}  // namespace vq
