/*
 * Handles the live entries of the home page: their taps, their look from frame to frame and their
 * part in the start sequence. ResetChallenge and ResetSpring go by stateLast, the state the player
 * came from, and by flags in the record, so an arrival may lead to a hint, a dialog, the race page
 * or nothing. ResetSpring stays out of the way when ResetChallenge has reopened its own dialog.
 */
#include "MainMenu/HomeRules.h"
#include "MainMenu/MainMenuMidHome.h"
#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "config/flow/GameManager.h"
#include "config/state/DataManager.h"
#include "config/tables/LangChars.h"
#include "engine/ui/Button.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/popupManager/PopupManager.h"
#include "widgets/Countdown.h"

namespace vq {
namespace {

constexpr Seconds kButtonRest = 0.5s;
constexpr Vec2 kHintHandOffset{220, 0};
constexpr PopupParams kKept{.mode = PopupCacheMode::Frequent};

void ShowRaceIntro() {
  // The exchange sets the flag and gives its old value, so the intro opens on the first call, and
  // later ones do nothing while the flag stays set.
  if (std::exchange(DataManager::Instance().openSpringMain, true)) return;
  PopupManager::Instance().Show(CConst::popup_path_SpringHike);
}

}  // namespace

void MainMenuMidHome::ClickSpringHike(const Click& click) {
  RestButton(click.button);
  PlayClick();
  if (DataManager::Instance().data.SpringData.joinBool) {
    GameManager::OpenRacePage();
  } else {
    ShowRaceIntro();
  }
}

void MainMenuMidHome::EventBtnHomeTower() {
  EventManager::Instance().Emit(CConst::event_init_towerType);
  PlayClick();
  PopupManager::Instance().Show(CConst::popup_path_tower, {}, kKept);
}

void MainMenuMidHome::ClickChessRunBtn(const Click& click) {
  RestButton(click.button);
  if (!DataManager::Instance().data.MultiData.netWorkBool) return ShowNotice(LangChars::notice_noNetwork);
  PlayClick();
  PopupManager::Instance().Show(CConst::popup_path_MultiPlayerAct);
}

void MainMenuMidHome::RestButton(Node& button) {
  const Ref<Button> resting = button.Get<Button>();
  resting->SetInteractable(false);
  // For half a second the button takes no further tap, so a double tap does not open its page
  // twice.
  After(kButtonRest, [resting] { resting->SetInteractable(true); });
}

void MainMenuMidHome::RefreshEventEntries() {
  const Data& data = DataManager::Instance().data;
  Text& caption = home_right_springHike_->At("caption/label").Get<Text>();
  if (data.SpringData.joinBool) {
    caption.SetText(TimeUntilEndOfDay(/*early_ms=*/1, GameManager::RaceDay()));
  } else if (caption.Key().empty()) {
    // This runs every frame, so the key is set only while there is none.
    caption.SetKey(LangChars::springTitle);
  }

  const bool gift_waiting = data.towerData.haveGiftpack;
  home_left_tower_->At("point").SetActive(gift_waiting);
  home_left_tower_->At("button/nodeBox").SetActive(gift_waiting);
}

Task<> MainMenuMidHome::ResetChallenge() {
  DataManager& state = DataManager::Instance();
  if (state.stateLast == StateGame::game && HomeRules::IsChallengeHintDue(state.data)) {
    co_await DialogsClosed();  // they would hide the entry that the hint points at
    // Cleared and saved before the hint goes out, so the next visit does not find it due again.
    state.data.challengeData.guide.isTouchChallenge = false;
    state.SetData();
    const Vec2 entry = home_left_challenge_->WorldPosition();
    // The hand stands 220 along x from the entry: for an entry at (100, 300), at (320, 300).
    const Params_gdCahllenge hint{
        .name = "challenge1", .itemPosition = entry, .handPosition = entry + kHintHandOffset};
    EventManager::Instance().Emit(CConst::event_guide_challenge, hint);
  } else if (state.stateLast == StateGame::challenge) {
    PopupManager::Instance().Show(CConst::popup_path_challenge, {}, kKept);
    co_await NextFrame();
  }
}

Task<> MainMenuMidHome::ResetSpring() {
  const DataManager& state = DataManager::Instance();
  const Data& data = state.data;
  if (state.stateLast == StateGame::challenge) co_return;

  if (data.boxData.level >= HomeRules::kRaceLevel && !data.SpringData.joinBool &&
      data.MultiData.isTouch_guide) {
    if (state.hideActOrSpring) {
      PopupManager::Instance().Show(CConst::popup_path_matching_spring, {}, kKept);
    } else {
      ShowRaceIntro();
    }
    // This also returns when ShowRaceIntro opened nothing, since it waits only for PopupManager to
    // be idle.
    co_await DialogsClosed();
  } else if (data.SpringData.add == 1) {
    GameManager::OpenRacePage();
  }
}

}  // namespace vq
