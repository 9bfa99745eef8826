/*
 * Sets up the home page on each arrival, answers its buttons and keeps its tap mask right. Awake
 * registers the event listeners; OnEnable then runs Init, which locks the page and draws its
 * entries from the saved record. event_menu_start hands over to the start sequence, whose end
 * lifts the lock. Meanwhile Update checks each frame whether a dialog or an advert also calls for
 * the mask. The buttons that just open a dialog share OpenDialog, while Play goes to GameManager.
 */
#include "MainMenu/MainMenuMidHome.h"

#include "MainMenu/HomeRules.h"
#include "config/CConst.h"
#include "config/flow/GameManager.h"
#include "config/state/DataManager.h"
#include "engine/core/Log.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/popupManager/PopupManager.h"

namespace vq {
namespace {

// Play's answer to a prop that lands on it.
constexpr float kPulseScale = 1.2f;
constexpr Seconds kPulseStep = 0.25s;

// Callers that name no mode get Frequent; the no-ads and gift-pack offers ask for Normal.
void OpenDialog(const char* address, PopupCacheMode mode = PopupCacheMode::Frequent) {
  PlayClick();
  PopupManager::Instance().Show(address, {}, {.mode = mode});
}

}  // namespace

void MainMenuMidHome::Bind(Binder& bind) {
  bind.Field("uiTop_coin_sign", uiTop_coin_sign_);
  bind.Field("uiTop_strength_sign", uiTop_strength_sign_);
  bind.Field("home_bottom_button", home_bottom_button_);
  bind.Field("home_bottom_btnSign", home_bottom_btnSign_);
  bind.Field("level_number", level_number_);
  bind.Field("home_left_boxXing_sign", home_left_boxXing_sign_);
  bind.Field("home_left_boxXing", home_left_boxXing_);
  bind.Field("home_right_boxLevel", home_right_boxLevel_);
  bind.Field("home_left_challenge", home_left_challenge_);
  bind.Field("home_left_tower", home_left_tower_);
  bind.Field("home_right_springHike", home_right_springHike_);
  bind.Field("home_right_noads_icon", home_right_noads_icon_);
  bind.Field("home_right_giftPack", home_right_giftPack_);
  bind.Field("menu_mask_bottom", menu_mask_bottom_);
  bind.Handler("EventBtnHomeStart2", this, &MainMenuMidHome::EventBtnHomeStart);
  bind.Handler("EventBtnHomeBoxXing", this, &MainMenuMidHome::EventBtnHomeBoxXing);
  bind.Handler("EventBtnHomeBoxLevel", this, &MainMenuMidHome::EventBtnHomeBoxLevel);
  bind.Handler("EventBtnHomeChallenge", this, &MainMenuMidHome::EventBtnHomeChallenge);
  bind.Handler("EventBtnHomeBank", this, &MainMenuMidHome::EventBtnHomeBank);
  bind.Handler("ClickNoAdsBtn", this, &MainMenuMidHome::ClickNoAdsBtn);
  bind.Handler("ClickgiftPack", this, &MainMenuMidHome::ClickgiftPack);
  bind.Handler("ClickSpringHike", this, &MainMenuMidHome::ClickSpringHike);
  bind.Handler("EventBtnHomeTower", this, &MainMenuMidHome::EventBtnHomeTower);
  bind.Handler("ClickChessRunBtn", this, &MainMenuMidHome::ClickChessRunBtn);
}

void MainMenuMidHome::ListenerRegist() {
  EventManager& bus = EventManager::Instance();
  bus.On(CConst::event_menu_start, &MainMenuMidHome::HomeStart, this);
  bus.On(CConst::event_scale_prop, &MainMenuMidHome::PlayAniScaleBtnstart, this);
  bus.On(CConst::event_getCountry_succ, &MainMenuMidHome::GetCountrySucc, this);
  // Runs the same handler as the Play button, click sound included.
  bus.On(CConst::event_act_beginGame, &MainMenuMidHome::EventBtnHomeStart, this);
  bus.On(CConst::event_goumai_giftPackend, &MainMenuMidHome::RestGiftPackBtn, this);
  // A product that has just been bought, wherever that was, must not stay on offer.
  bus.On(CConst::event_refresh_shop, &MainMenuMidHome::RestGiftPackBtn, this);
  bus.On(CConst::event_refresh_shop, &MainMenuMidHome::RestNoAds, this);
}

void MainMenuMidHome::Update() {
  RefreshEventEntries();
  RefreshLock();
}

// Redraws the mask at once instead of at the next Update, so a lock just set holds off taps from
// that moment.
void MainMenuMidHome::SetIsLock(bool isLock) {
  isLock_ = isLock;
  RefreshLock();
}

// Between one dialog's closing and the next one's opening, such as the curtain of a route that has just
// begun, a tap would open a dialog before it, or start a second route.
void MainMenuMidHome::RefreshLock() {
  const bool busy = !PopupManager::Instance().IsIdle() || GameManager::Instance().IsAwaitingAdvert();
  // Either reason is enough, so a dialog that closes in the middle of the start sequence does not
  // open the page to taps.
  menu_mask_bottom_->SetActive(isLock_ || busy);
}

void MainMenuMidHome::Init() {
  // Taken before anything is drawn and not released here: the page stays masked until
  // event_menu_start has set off HomeStartCoroutine and that has called SetIsLock(false).
  SetIsLock(true);
  DataManager& state = DataManager::Instance();
  state.data.actName = "spring";
  state.SetData();

  // At level 16, for example, the tower (8) and the race (15) show, while the challenge (21) stays
  // hidden.
  const int level = state.data.boxData.level;
  level_number_->SetNumber(level);
  home_left_tower_->SetActive(level >= HomeRules::kTowerLevel);
  ResetHard();
  // Both boxes are drawn without their pending gain, which the start sequence later adds and
  // animates from the count shown here.
  ResetBoxXingxing();
  ResetBoxLevel();
  ResetCalendar();
  RestNoAds();
  RestSpringBtn();
  RestGiftPackBtn();
}

void MainMenuMidHome::ResetHard() {
  const DataManager& state = DataManager::Instance();
  const LevelParam* level = state.GetCommonLevelData(state.data.boxData.level);
  // A level without data counts as easy, so exactly one of the two looks of the button is active.
  const bool hard = level != nullptr && level->difficulty == 1;
  home_bottom_button_->At("hard").SetActive(hard);
  home_bottom_button_->At("easy").SetActive(!hard);
  home_bottom_btnSign_->SetActive(hard);
}

void MainMenuMidHome::ResetCalendar() {
  home_left_challenge_->SetActive(DataManager::Instance().data.boxData.level >= HomeRules::kChallengeLevel);
}

void MainMenuMidHome::RestSpringBtn() {
  home_right_springHike_->SetActive(DataManager::Instance().data.boxData.level >= HomeRules::kRaceLevel);
}

void MainMenuMidHome::RestNoAds() {
  home_right_noads_icon_->SetActive(HomeRules::ShowsNoAdsButton(DataManager::Instance().data));
}

void MainMenuMidHome::RestGiftPackBtn() {
  const DataManager& state = DataManager::Instance();
  home_right_giftPack_->SetActive(HomeRules::ShowsGiftPackButton(state.data, state.NowMs()));
}

void MainMenuMidHome::PlayAniScaleBtnstart() {
  // A prop may land while the pulse for the one before still runs. Stopping that and going back to
  // 1 makes each pulse start from the same size; two running together would pull the scale both
  // ways.
  home_bottom_button_->KillTweens();
  home_bottom_button_->SetScale(1);
  Tween(home_bottom_button_)
      .Scale(kPulseScale, kPulseStep)
      .Ease(Ease::OutQuad)
      .Scale(1, kPulseStep)
      .Ease(Ease::OutQuad);
}

void MainMenuMidHome::GetCountrySucc(const EventArgs& args) {
  const auto* code = args.Get<std::string>();
  // Null means that the event brought no string; the record then stays as it was.
  if (code == nullptr) return Log::Error("Invalid arguments passed to GetCountrySucc");
  // The flags are only raised here: a country that fails this test leaves them as they are rather
  // than clearing them.
  if (!DataManager::IsAlwaysOnlineCountry(*code)) return;
  DataManager& state = DataManager::Instance();
  state.data.MultiData.netWorkBool = true;
  state.data.SpringData.netWorkBool = true;
  state.SetData();
}

void MainMenuMidHome::EventBtnHomeStart() {
  PlayClick();
  GameManager::Instance().mainMenu_startGame(FromState::fromMenu);
}

void MainMenuMidHome::EventBtnHomeBoxXing() { OpenDialog(CConst::popup_path_boxXingxing); }

void MainMenuMidHome::EventBtnHomeBoxLevel() { OpenDialog(CConst::popup_path_boxLevel); }

void MainMenuMidHome::EventBtnHomeChallenge() { OpenDialog(CConst::popup_path_challenge); }

void MainMenuMidHome::EventBtnHomeBank() { OpenDialog(CConst::popup_path_bank); }

void MainMenuMidHome::ClickNoAdsBtn() { OpenDialog(CConst::popup_path_noAds, PopupCacheMode::Normal); }

void MainMenuMidHome::ClickgiftPack() { OpenDialog(CConst::popup_path_giftPack, PopupCacheMode::Normal); }

}  // namespace vq
