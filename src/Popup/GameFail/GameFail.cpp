/*
 * Handles the choice after a lost level: pay coins to go on, or accept the losses and leave.
 * ShowBefore tells apart a fresh loss, a return from suspension and the unseen second show after a
 * race was given up. giveUpType_spring in DataManager carries that last case from one show to the
 * next. decided_ turns true with the first final choice, and both buttons ignore presses from then
 * on.
 */
#include "Popup/GameFail/GameFail.h"

#include <fmt/core.h>

#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "config/flow/GameManager.h"
#include "config/state/DataManager.h"
#include "config/tables/LangChars.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"
#include "kit/manager/popupManager/PopupManager.h"

namespace vq {
namespace {

constexpr int kPrice = 60;
constexpr int kAlternativePrice = 90;

// Values of DataManager::giveUpType_spring.
constexpr std::string_view kLostOnTime = "noTime";
constexpr std::string_view kLostOnSpace = "fail";

// A count of 3 gives "x3"; zero or less gives an empty text.
std::string Amount(int count) { return count > 0 ? fmt::format("x{}", count) : ""; }

}  // namespace

void GameFail::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("itemLabelTitle", itemLabelTitle_);
  bind.Field("needCoinLab", needCoinLab_);
  bind.Field("nodeClock", nodeClock_);
  bind.Field("nodeGoods", nodeGoods_);
  bind.Field("losses", losses_);
  bind.Handler("EventBtnPlayOn", this, &GameFail::EventBtnPlayOn);
  bind.Handler("EventBtnGiveUp", this, &GameFail::EventBtnGiveUp);
}

void GameFail::ShowBefore(const std::any& options) {
  DataManager& state = DataManager::Instance();
  std::string& hand_over = state.giveUpType_spring;
  params_fail_ = OptionsAs<FailParam>(options);
  if (!IsResumed()) {
    decided_ = false;
    // On a fresh show either value means that the race was given up. It is cleared first, or the
    // next loss would also go straight home.
    if (hand_over == kLostOnTime || hand_over == kLostOnSpace) {
      hand_over.clear();
      return ExitBtn();
    }
    LogLevelOver();
  }

  // After a suspension the hand-over value is this dialog's own, and no reason to go unseen.
  GetNode().SetOpacity(decided_ ? 0 : 1);
  if (decided_) return;
  // GameShop clears this value when it opens, so a resumed dialog has to write it again.
  if (state.data.SpringData.joinBool) hand_over = IsTimeOut() ? kLostOnTime : kLostOnSpace;

  GetNode().SetScale(1);
  // Kept in a field, so the sum charged later is the one shown here.
  needCoin_ = DataManager::IsAlternativeCountry(state.data.countryKey_data) ? kAlternativePrice : kPrice;
  needCoinLab_->SetNumber(needCoin_);
  itemLabelTitle_->SetKey(IsTimeOut() ? LangChars::over_timeout_title : LangChars::over_nospace_title);
  nodeClock_->SetActive(IsTimeOut());
  nodeGoods_->SetActive(!IsTimeOut());
  ShowLosses();
  EventManager::Instance().Emit(CConst::event_game_pause);
}

void GameFail::ShowLosses() {
  const DataManager& state = DataManager::Instance();
  const Data& data = state.data;
  const SpringData& race = data.SpringData;
  // The race is listed only when all three conditions hold. Steps won but not yet counted are
  // included: myLevel 3 with add 1 reads "4/7".
  const bool racing =
      data.boxData.level >= CConst::levelRaceAtStake && data.actName == "spring" && race.joinBool;
  losses_->Show({
      .fragments = Amount(params_fail_.numSuipian),
      .life = Amount(params_fail_.numStrength),
      .streak = Amount(state.enterChallengeBool ? 0 : params_fail_.numClock),
      .race = racing ? fmt::format("{}/7", race.myLevel + race.add) : "",
  });
}

void GameFail::EventBtnPlayOn() {
  if (decided_) return;
  PlayClick();
  DataManager& state = DataManager::Instance();
  // decided_ stays false on this path, so the player can press again after the shop. Having
  // exactly the price is enough.
  if (state.data.numCoin < needCoin_) {
    PopupManager::Instance().Show(CConst::popup_path_getCoins, Options_getCoins{.isGoShop = true},
                                  {.mode = PopupCacheMode::Frequent, .isSoon = true});
    return;
  }

  // Set before the coins are taken, so a second press cannot charge twice.
  decided_ = true;
  LogLevelOver();
  state.data.numCoin -= needCoin_;
  NativeCall::Instance().LogEvent(ConfigDot::dot_coinConsume,
                                  {{"Value", state.data.boxData.level - 1}, {"eventType", "reflash"}});
  // The payment is saved before the board is told to revive the level.
  state.SetData();
  Hide();
  EventManager::Instance().Emit(CConst::event_game_revive, params_fail_.type);
}

void GameFail::EventBtnGiveUp() {
  if (decided_) return;
  PlayClick();
  // While Confirm returns false the dialog stays open and nothing is forfeited.
  if (!losses_->Confirm()) return;

  decided_ = true;
  if (DataManager::Instance().data.SpringData.joinBool) return GiveUpRace();
  GameManager::ForfeitLevel();
  GameManager::Instance().GameFail_giveUp(FromState::fromFail);
}

// The life and the streak go later, in ExitBtn.
void GameFail::GiveUpRace() {
  const DataManager& state = DataManager::Instance();
  NativeCall::Instance().LogEvent(ConfigDot::dot_huodong_over,
                                  {{"Value", state.data.boxData.level - 1}, {"eventType", "2"}});
  // giveUpType_spring is left set, because the next show recognises the given-up race by it.
  Hide();
  GameManager::LeaveRace();
}

void GameFail::ExitBtn() {
  // The unseen show gets here without a button press, so the flag has to be set here too.
  decided_ = true;
  GameManager::ForfeitLevel();
  ++DataManager::Instance().data.backMenuNum;
  GameManager::Instance().BackMenuFromGame(FromState::fromFail);
}

// Reads params_fail_, so ShowBefore must have filled that first.
void GameFail::LogLevelOver() const {
  const DataManager& state = DataManager::Instance();
  NativeCall::Instance().LogEvent(ConfigDot::dot_levelOver,
                                  {{"Value", state.CurrentLevel()},
                                   {"eventType", state.GameType()},
                                   {"eventPoint", IsTimeOut() ? "passtime" : "nospace"}});
}

}  // namespace vq
