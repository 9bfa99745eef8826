/*
 * Pays coins for a watched video, as long as today's allowance lasts. The sum is fixed as the
 * dialog opens, and the label, the credit and the log share it. A tap goes through OfferVideo,
 * which gets the payment and the closing as two separate callbacks. With isGoShop set, closing
 * leads back into the level or on to a shop.
 */
#include "Popup/GetCoins/GetCoins.h"

#include <fmt/core.h>

#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "config/state/DataManager.h"
#include "config/tables/LangChars.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"
#include "kit/manager/popupManager/PopupManager.h"
#include "widgets/CoinOffer.h"

namespace vq {
namespace {

constexpr int kCoins = 60;
constexpr int kAlternativeCoins = 50;

}  // namespace

void GetCoins::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("needCoinLab", needCoinLab_);
  bind.Field("allowance", allowance_);
  bind.Field("btnFree", btnFree_);
  bind.Handler("EventBtnFree", this, &GetCoins::EventBtnFree);
  bind.Handler("EventBtnExit", this, &GetCoins::EventBtnExit);
}

void GetCoins::ShowBefore(const std::any& options) {
  DataManager& state = DataManager::Instance();
  // SettingGame acts on this marker when it opens, so a leftover one would make it leave or
  // restart the level.
  state.giveUpType_spring.clear();
  options_ = OptionsAs<Options_getCoins>(options);
  needCoin_ = DataManager::IsAlternativeCountry(state.data.countryKey_data) ? kAlternativeCoins : kCoins;
  needCoinLab_->SetText(fmt::format("+{}", needCoin_));
  ShowVideoAllowance(state.data.boxData.timesCoin, *allowance_, *btnFree_);
}

void GetCoins::EventBtnFree() {
  PlayClick();
  const Times& allowance = DataManager::Instance().data.boxData.timesCoin;
  if (allowance.count <= 0) return ShowNotice(LangChars::notice_noTimesToday);
  OfferVideo(*this, "addCoin", [this] { GrantCoins(); }, [this] { HandOverCoins(); });
}

// Relies on EventBtnFree having found the count above zero. The coins and the used video are both
// entered before SetData, so neither is stored without the other.
void GetCoins::GrantCoins() const {
  DataManager& state = DataManager::Instance();
  NativeCall::Instance().LogEvent(
      ConfigDot::dot_coinGet,
      {{"Value", state.data.boxData.level}, {"eventType", "ad"}, {"eventNum", needCoin_}});
  AddClamped(state.data.numCoin, needCoin_);
  --state.data.boxData.timesCoin.count;
  state.SetData();
}

void GetCoins::HandOverCoins() {
  EventManager::Instance().Emit(CConst::event_scale_coin, 0.0f, 0.0f);
  Hide();
  // Opened from the lives or the booster dialog, it has a level under it that must stay paused.
  if (!options_.isGoShop) return;
  EventManager::Instance().Emit(CConst::event_game_resume);
  JudgeType(options_.type);
}

// Leaves without a reward. In a level or a challenge the shop opens as a dialog and gets the same
// options; on other screens an event asks for the menu's shop.
void GetCoins::EventBtnExit() {
  PlayClick();
  Hide();
  if (!options_.isGoShop) return;
  EventManager::Instance().Emit(CConst::event_setmask_true);
  const StateGame screen = DataManager::Instance().stateCur;
  if (screen == StateGame::game || screen == StateGame::challenge) {
    PopupManager::Instance().Show(CConst::popup_path_gameShop, options_,
                                  {.mode = PopupCacheMode::Frequent, .isSoon = true});
  } else {
    EventManager::Instance().Emit(CConst::event_enter_menuShop);
  }
}

}  // namespace vq
