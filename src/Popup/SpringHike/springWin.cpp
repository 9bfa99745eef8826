/*
 * Shows the player's winnings at the end of a race and pays them out on the claim. ShowBefore
 * takes the amount from the popup's options into count_, and ClickGet later moves it to the
 * player's coins, so a prize can be paid only after the page has been opened with it. SpringData
 * is read for the text on opening and is reset only on the claim.
 */
#include "Popup/SpringHike/springWin.h"

#include <fmt/core.h>

#include "Popup/SpringHike/RaceRules.h"
#include "Popup/SpringHike/RaceViews.h"
#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "config/records/Options.h"
#include "config/state/DataManager.h"
#include "config/tables/LangChars.h"
#include "engine/Engine.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"

namespace vq {

void springWin::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("winnerTip", winnerTip_);
  bind.Field("coinNum", coinNum_);
  bind.Field("playerNode", playerNode_);
  bind.Field("coinNumParent", coinNumParent_);
  bind.Handler("ClickGet", this, &springWin::ClickGet);
}

void springWin::ShowBefore(const std::any& options) {
  DataManager& state = DataManager::Instance();
  GetNode().SetScale(1);
  Race::ShowPool(*coinNumParent_);
  ChangeIndex();
  count_ = OptionsAs<Params_Swin>(options).count;
  coinNum_->SetText(fmt::format("+{}", count_));

  constexpr std::string_view kMark = "60";  // stands for the number of winners in every language
  const std::string winners = std::to_string(state.data.SpringData.playerNow);
  std::string tip = state.GetString(LangChars::winnerTips);
  // The search resumes behind the number just inserted. With 160 winners the new text itself
  // contains "60", and a search from the start of the insertion would replace it without end.
  for (size_t at = tip.find(kMark); at != std::string::npos; at = tip.find(kMark, at + winners.size())) {
    tip.replace(at, kMark.size(), winners);
  }
  winnerTip_->SetText(tip);
}

void springWin::ChangeIndex() {
  std::vector<Node*> winners = playerNode_->Children();
  // The vector holds its own copy of the pointers, so reordering the children does not disturb the
  // loop.
  Engine::Instance().Rng().Shuffle(winners);
  for (Node* winner : winners) winner->MoveToFront();
}

// One save holds both the coins and the end of the race, so the prize is paid once wherever the app ends.
void springWin::ClickGet() {
  DataManager& state = DataManager::Instance();
  NativeCall::Instance().LogEvent(ConfigDot::dot_tianti3_shengli, {{"Value", state.data.boxData.level}});
  // Taking the amount out of count_ as it is paid means that a second click while the page closes
  // adds 0.
  AddClamped(state.data.numCoin, std::exchange(count_, 0));
  Race::Reset(state.data.SpringData);
  state.SetData();

  PlayClick();
  EventManager& bus = EventManager::Instance();
  bus.Emit(CConst::event_close_spring);
  bus.Emit(CConst::event_refresh_coin);
  Hide();
  bus.Emit(CConst::event_jump_end, FinishType::win);
  state.openSpringMain = false;
}

}  // namespace vq
