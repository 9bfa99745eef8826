/*
 * Shared steps for selling something for coins or a rewarded video: showing the videos left,
 * playing one, taking coins and telling the guide which prop was used. The functions keep no state
 * of their own; coins are read and changed directly in DataManager's data.
 */
#include "widgets/CoinOffer.h"

#include <fmt/core.h>

#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "config/records/Options.h"
#include "config/state/DataManager.h"
#include "config/tables/LangChars.h"
#include "engine/ui/Button.h"
#include "kit/manager/EventManager.h"
#include "kit/manager/popupManager/PopupManager.h"

namespace vq {

void ShowVideoAllowance(const Times& allowance, Text& label, Node& button) {
  label.SetText(fmt::format("{}/{}{}", allowance.count, allowance.total,
                            DataManager::Instance().GetString(LangChars::addCoin_desc_0)));
  button.Get<Button>().SetInteractable(allowance.count > 0);
  button.SetOpacity(allowance.count > 0 ? 1 : 0.5f);
}

void OfferVideo(Actor& owner, std::string_view eventPoint, std::function<void()> pay,
                std::function<void()> proceed) {
  const auto apologise = [] { ShowNotice(LangChars::notice_adLoading); };
  // PlayVideo takes the two callbacks in the opposite order. They have the same type, so a swap
  // would still compile.
  DataManager::Instance().PlayVideo(owner, eventPoint, std::move(proceed), apologise, std::move(pay));
}

bool SpendOrOfferCoins(int price) {
  // A reference, so the subtraction changes the player's data itself. Exactly enough will do: 50
  // coins at a price of 50 leave 0.
  int& coins = DataManager::Instance().data.numCoin;
  if (coins >= price) {
    coins -= price;
    return true;
  }
  ShowNotice(LangChars::notice_noMoreGold);
  PopupManager::Instance().Show(CConst::popup_path_getCoins, Options_getCoins{},
                                {.mode = PopupCacheMode::Frequent, .isSoon = true});
  return false;
}

void JudgeType(PropType type) {
  EventManager& events = EventManager::Instance();
  if (type == PropType::tip) events.Emit(CConst::event_guide_3);
  if (type == PropType::refresh) events.Emit(CConst::event_guide_5, false);
  if (type == PropType::ice) events.Emit(CConst::event_guide_7);
  if (type == PropType::hammer) events.Emit(CConst::event_guide_9);
}

}  // namespace vq
