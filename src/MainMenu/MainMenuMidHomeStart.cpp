#include "MainMenu/HomeRules.h"
#include "MainMenu/MainMenuMidHome.h"
#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "config/state/DataManager.h"
#include "kit/manager/popupManager/PopupManager.h"

namespace vq {
namespace {

constexpr Seconds kPauseBeforeUnlock = 0.25s;

// The login calendar and the no-ads offer share one day stamp, which their dialogs write.
bool NoteNewDay(DataManager& state) {
  const bool new_day = DataManager::AreNotInSameDay(state.data.everyDayFirstLoginTime, state.NowMs());
  if (new_day) state.data.evenyDayFirstLogIn = true;
  return new_day;
}

}  // namespace

Task<> MainMenuMidHome::HomeStartCoroutine() {
  // The race page that start-up re-opened starts the sequence again when it closes.
  const DataManager& state = DataManager::Instance();
  if (state.reLoginSpringEndBool && state.openSpringMain) co_return SetIsLock(false);

  // Such a second run finds the page unlocked, and a level begun now would cut its boxes short.
  SetIsLock(true);
  NativeCall::Instance().JudgeNetwork();
  co_await NextFrame();
  NativeCall::Instance().GetCountry();

  co_await ResetBoxXingxingProcess();
  co_await ResetBoxLevelProcess();
  // The offers do not wait for their dialogs: the first opens, and the rest follow it newest first.
  co_await RestGiftPackCoroutine();
  co_await RestEveryDayLoginCoroutine();
  co_await RestNoAdsCoroutine();
  // The invitation to the race would open under the challenge's hint, so it waits for the next visit.
  const bool hinting = state.stateLast == StateGame::game && HomeRules::IsChallengeHintDue(state.data);
  co_await ResetChallenge();
  if (!hinting || state.data.SpringData.joinBool) co_await ResetSpring();
  co_await Delay(kPauseBeforeUnlock);
  SetIsLock(false);
}

Task<> MainMenuMidHome::RestGiftPackCoroutine() {
  DataManager& state = DataManager::Instance();
  Data& data = state.data;
  if (!HomeRules::IsGiftPackOfferDue(data, state.NowMs())) co_return;
  if (HomeRules::IsHintDue(data)) {
    if (data.backMenuNum == HomeRules::kGiftPackReturns) --data.backMenuNum;
    co_return state.SetData();
  }

  PopupManager::Instance().Show(CConst::popup_path_giftPack);
  co_await NextFrame();
  data.firstGiftPack = false;
  ++data.openGiftPackNum;
  data.backMenuNum = 0;
  state.SetData();
  co_await NextFrame();
}

Task<> MainMenuMidHome::RestEveryDayLoginCoroutine() {
  DataManager& state = DataManager::Instance();
  const bool new_day = NoteNewDay(state);
  if (state.data.boxData.level < HomeRules::kLoginLevel || state.HasClaimedLoginToday()) co_return;
  if (!new_day) {
    if (!std::exchange(state.data.firstOpeneveryDay, false)) co_return;
    state.SetData();
  }

  PopupManager::Instance().Show(CConst::popup_path_everyDayLogin,
                                RewardOptions(state.GetRewardEveryDayLogin()));
  co_await NextFrame();
}

Task<> MainMenuMidHome::RestNoAdsCoroutine() {
  DataManager& state = DataManager::Instance();
  Data& data = state.data;
  const bool gift_packs_turn =
      data.backMenuNum >= HomeRules::kGiftPackReturns && data.boxData.level >= HomeRules::kGiftPackLevel;
  if (!HomeRules::ShowsNoAdsButton(data) || gift_packs_turn) co_return;
  if (!data.firstNoads && !NoteNewDay(state)) co_return;

  PopupManager::Instance().Show(CConst::popup_path_noAds);
  co_await NextFrame();
  if (std::exchange(data.firstNoads, false)) state.SetData();
}

Params_openBox MainMenuMidHome::RewardOptions(const BoxRewardType& rewards) const {
  return {.pStrength = uiTop_strength_sign_->WorldPosition(),
          .pCoin = uiTop_coin_sign_->WorldPosition(),
          .pProp = home_bottom_button_->WorldPosition(),
          .rewards = rewards};
}

// Also sits out the pause between two dialogs, in which none is active.
WaitUntil MainMenuMidHome::DialogsClosed() {
  return WaitUntil([] { return PopupManager::Instance().IsIdle(); });
}

}  // namespace vq
