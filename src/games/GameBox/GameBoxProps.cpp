/*
 * Handles the props a player can use: the tip removes one kind of good, the refresh deals the
 * board anew, the freeze holds the countdown and the hammer arms the locks for a tap. A handler
 * first checks whether the prop can be used, then pays through PayForProp, and only then changes
 * the game. Tip and refresh share one lock time, so using either holds back both.
 */
#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "config/records/Options.h"
#include "engine/Engine.h"
#include "engine/scene/Templates.h"
#include "games/GameBox/GameBox.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"
#include "kit/manager/popupManager/PopupManager.h"

namespace vq {
namespace {

constexpr const char* kTipEffectAddress = "prefabs/games/GameBox/res/prefab/TipEffect";
constexpr const char* kFreeRefresh = "buxiaohao";  // event_guide_5's payload after a revive
constexpr std::array kAnalyticsNames{"frozen", "tip", "reflash", "hammer"};  // by PropIndex
constexpr PopupParams kKept{.mode = PopupCacheMode::Frequent};
constexpr Seconds kTipLockTime = 1s;
constexpr Seconds kRedealFadeTime = 0.3s;
constexpr int kFreezeSeconds = 15;

void LogUse(PropIndex prop) { GameBox::LogEvent(ConfigDot::dot_daoju_consume, kAnalyticsNames.at(prop), 1); }

}  // namespace

void GameBox::ListenForProps() {
  EventManager& bus = EventManager::Instance();
  // The game resumes before the press is handled, because EventBtnTimeIce refuses to act under
  // isLock_.
  const auto resume_and = [this](void (GameBox::*press)()) {
    return [this, press] {
      GameResume();
      (this->*press)();
    };
  };
  bus.On(CConst::event_guide_3, resume_and(&GameBox::EventBtnTip), this);
  bus.On(CConst::event_guide_7, resume_and(&GameBox::EventBtnTimeIce), this);
  bus.On(CConst::event_guide_9, resume_and(&GameBox::EventBtnHammer), this);
  bus.On(CConst::event_guide_5, &GameBox::EventBackGuideRefresh, this);
}

bool GameBox::TakesProps() const { return !IsFinished() && !board_.goods.empty(); }

bool GameBox::IsTipLocked() const { return !HasElapsed(Now(), tipLockEnd_); }

// Takes the prop from the stock or buys it with coins. On false nothing has been paid and the
// caller must not apply the prop.
bool GameBox::PayForProp(PropIndex prop) {
  PlayClick();
  DataManager& state = DataManager::Instance();
  const PropType type = state.data.prop.at(prop).type;
  // A negative result leads to a purchase. Coins equal to the price are enough: 90 coins at a
  // price of 90 leave 0.
  if (state.UseProp(type) < 0) {
    const int price = PropPrice(state.data, prop);
    if (state.data.numCoin < price) {
      const bool stuck = prop == kPropRefresh && IsStuck(board_);
      PopupManager::Instance().Show(CConst::popup_path_getCoins,
                                    Options_getCoins{.isGoShop = true, .Refresh = stuck, .type = type},
                                    kKept);
      GamePause();
      return false;
    }
    state.data.numCoin -= price;
    ++state.data.usePropNum;
    LogEvent(ConfigDot::dot_daoju_buy, kAnalyticsNames.at(prop), 1);
    LogEvent(ConfigDot::dot_coinConsume, kAnalyticsNames.at(prop), price);
  }
  // One save covers both ways of paying.
  state.SetData();
  SetUIProp();
  return true;
}

void GameBox::EventBtnTip() {
  if (!TakesProps()) return;
  CloseOffers();
  LongTImeTip();
  // The lock is tested before the payment, so a second press within the lock time costs nothing.
  if (IsTipLocked() || !PayForProp(kPropTip)) return;
  tipLockEnd_ = Now() + kTipLockTime;

  // The held good goes back before the kind is drawn, so that no piece is still in hand when its
  // kind is removed.
  PutBackHeldGood();
  for (const Ref<ItemGood>& piece : TakeKind(DrawTipKind(board_, Engine::Instance().Rng()))) {
    ShowClearBurst(piece->WorldCentre());
    RecycleGood(piece);
  }
  SpineOnuseTip();
  SetUIProcess();
  // The planks first: a lock that is opening saves the board from counting as stuck.
  CrackPlanks();
  // The pass runs directly instead of through SchedulePass, so a board emptied by the tip wins the
  // level here.
  UpdateEmptyArr();
  Shake();
  LogUse(kPropTip);
}

void GameBox::SpineOnuseTip() {
  Node& effect = Instantiate(kTipEffectAddress, uiParticle_);
  effect.Get<ClipPlayer>().Play("animation", 1, [&effect] { effect.Destroy(); });
}

void GameBox::EventBackGuideRefresh(const EventArgs& args) {
  GameResume();
  // With no text, or with any other text, the refresh has to be paid for like a normal press.
  const auto* reason = args.Get<std::string>();
  Refresh(/*free=*/reason != nullptr && *reason == kFreeRefresh);
}

void GameBox::Refresh(bool free) {
  if (!TakesProps()) return;
  CloseOffers();
  LongTImeTip();
  // A free refresh skips both the lock and the payment, but it still starts a new lock time below.
  if (!free && (IsTipLocked() || !PayForProp(kPropRefresh))) return;
  tipLockEnd_ = Now() + kTipLockTime;

  PutBackHeldGood();
  Redeal(board_, Rules(), Engine::Instance().Rng());
  // Redeal changes only the board data, so each piece is moved to its new slot here. The fade
  // comes second, because ItemGood::Seat restores full opacity.
  for (const GoodParam& good : board_.goods) {
    SeatGood(good);
    Piece(good).FadeIn(kRedealFadeTime);
  }
  LogUse(kPropRefresh);
}

void GameBox::EventBtnTimeIce() {
  if (!TakesProps() || isLock_) return;
  LongTImeTip();
  if (!PayForProp(kPropIce)) return;
  SetIceShow();
  // Freezes add up: a second one with 5 seconds left gives 20. CycleTime uses these up before the
  // level's own time runs on.
  timeGame_.iceCount += kFreezeSeconds;
  LogUse(kPropIce);
}

void GameBox::EventBtnHammer() {
  if (!TakesProps()) return;
  LongTImeTip();
  // This is also true when there are no banners at all, so the hammer is not charged for then.
  const bool nothing_to_break = std::ranges::all_of(boxLockedBanner_, &locked::IsBreaking);
  if (isHammerLock_ || nothing_to_break || !PayForProp(kPropHammer)) return;
  SetHammerArmed(true);
}

void GameBox::EventBtnSetting() {
  if (isLock_ || !TakesProps()) return CloseOffers();
  PlayClick();
  GamePause();
  PopupManager::Instance().Show(CConst::popup_path_settingGame, {}, kKept);
}

}  // namespace vq
