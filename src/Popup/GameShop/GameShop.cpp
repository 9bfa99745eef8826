/*
 * Runs the shop inside a level and hands control back to the board when it closes. The exit button
 * and event_close_gameshop both end in Leave, and both are ignored while shopClickBool is set.
 */
#include "Popup/GameShop/GameShop.h"

#include "config/CConst.h"
#include "config/state/DataManager.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"
#include "widgets/CoinOffer.h"

namespace vq {

void GameShop::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("list", list_);
  bind.Field("labelCoin", labelCoin_);
  bind.Handler("EventBtnExit", this, &GameShop::EventBtnExit);
}

void GameShop::ShowBefore(const std::any& options) {
  DataManager& state = DataManager::Instance();
  // GameFail takes a leftover value on a fresh show as an order to go home. When resumed in a race
  // it writes the value again.
  state.giveUpType_spring.clear();
  GetNode().SetScale(1);
  options_gameshop_ = OptionsAs<Options_getCoins>(options);
  labelCoin_->SetNumber(state.data.numCoin);
  if (!IsResumed()) list_->ScrollToTop();
  EventManager::Instance().On(CConst::event_close_gameshop, &GameShop::BuyShop, this);
}

// Pairs with the On in ShowBefore; without it each further show would add another listener.
void GameShop::HideAfter(bool /*suspended*/) { EventManager::Instance().RemoveByTarget(this); }

void GameShop::EventBtnExit() {
  if (DataManager::Instance().shopClickBool) return;
  PlayClick();
  Leave();
  if (options_gameshop_.Refresh) EventManager::Instance().Emit(CConst::event_guide_refresh);
}

void GameShop::BuyShop() {
  if (DataManager::Instance().shopClickBool || !IsOpen()) return;
  Leave();
  // Runs after Leave, so the shop is already told to hide and the board to resume.
  JudgeType(options_gameshop_.type);
}

void GameShop::Leave() {
  EventManager::Instance().Emit(CConst::event_setmask_false);
  Hide();
  EventManager::Instance().Emit(CConst::event_game_resume);
}

}  // namespace vq
