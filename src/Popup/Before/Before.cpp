/*
 * Prepares the start of a level: draws the level number, the streak and two booster cells, then
 * sends the player on by the route that fits where the dialog was opened from. The boosters live
 * in the shared saved data, so a tap changes them there and ResetProp draws the cells again from
 * it. ShowBefore settles the booster states before drawing, and a tween then checks once a second
 * for boosters that have run out. While an advert is awaited, the play, add and exit buttons do
 * nothing.
 */
#include "Popup/Before/Before.h"

#include <fmt/core.h>

#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "config/flow/GameManager.h"
#include "config/state/DataManager.h"
#include "config/tables/LangChars.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"
#include "kit/manager/popupManager/PopupManager.h"
#include "widgets/Countdown.h"

namespace vq {
namespace {

constexpr float kScale = 1.1f;
constexpr float kUnreachedOpacity = 0.45f;  // of a step of the streak
constexpr int kCells = 2;
constexpr PopupParams kOverThis{.mode = PopupCacheMode::Frequent, .isSoon = true};

// Returns a reference into the saved data, so a change made through it takes effect at once but
// still needs SetData to be stored.
Prop& Booster(int cell) { return DataManager::Instance().data.prop[cell == 0 ? kPropMagnet : kPropClock]; }

bool IsLeaving() { return GameManager::Instance().IsAwaitingAdvert(); }

int CellOf(const Click& click) { return click.arg == "0" ? 0 : 1; }

// The state alone decides which nodes are visible. All the labels are filled in regardless, since
// the hidden ones do no harm.
void DrawCell(const Node& cell, const Prop& booster) {
  using enum BeforePropState;
  const BeforePropState state = booster.state;
  cell.At("backLock").SetActive(state == Lock);
  cell.At("backN").SetActive(state == noProp || state == unChoose);
  // An endless booster looks chosen, but its button is hidden below, so it cannot be tapped off.
  cell.At("backY").SetActive(state == choose || state == infinite);
  cell.At("icon").SetActive(state != Lock);
  cell.At("button").SetActive(state != Lock && state != infinite);
  cell.At("add").SetActive(state == noProp);
  cell.At("numBg").SetActive(state == unChoose);
  cell.At("right").SetActive(state == choose);
  cell.At("tInfinite").SetActive(state == infinite);

  DataManager& game = DataManager::Instance();
  cell.At("numBg/label").Get<Text>().SetNumber(booster.count);
  // tInfinite is the moment of expiry, not a duration: with 1000 stored and a clock at 940, the
  // label gets 60 seconds.
  cell.At("tInfinite/label").Get<Text>().SetText(FormatMinutes(booster.tInfinite - game.NowSeconds()));
  cell.At("backLock/label")
      .Get<Text>()
      .SetText(fmt::format("{} {}", game.GetString(LangChars::gameBefore_level), booster.unlock));
}

}  // namespace

void Before::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("nodeTitle", nodeTitle_);
  bind.Field("nodeWin", nodeWin_);
  bind.Field("nodeWinLocked", nodeWinLocked_);
  bind.Field("winProcess", winProcess_);
  bind.Field("arrNodeWin", arrNodeWin_);
  bind.Field("arrNodeProp", arrNodeProp_);
  bind.Field("nodePlay", nodePlay_);
  bind.Handler("EventBtnPropChose", this, &Before::EventBtnPropChose);
  bind.Handler("EventBtnPropAdd", this, &Before::EventBtnPropAdd);
  bind.Handler("EventBtnSure", this, &Before::EventBtnSure);
  bind.Handler("EventBtnExit", this, &Before::EventBtnExit);
}

void Before::ShowBefore(const std::any& options) {
  GetNode().SetScale(kScale);
  params_Before_ = OptionsAs<Options_getLives>(options);
  // The guide's events do the same as a tap on cell 0 or 1. HideAfter drops both on a suspension
  // too, so showing the dialog again does not subscribe twice.
  EventManager::Instance().On(CConst::event_guide_12, [this] { ToggleBooster(0); }, this);
  EventManager::Instance().On(CConst::event_guide_15, [this] { ToggleBooster(1); }, this);

  DataManager& state = DataManager::Instance();
  state.InitPropState();
  for (int cell = 0; cell < kCells; ++cell) {
    // A choice left from an earlier showing is undone, so each showing starts with no booster
    // picked. Endless boosters keep their state.
    if (Booster(cell).state == BeforePropState::choose) Booster(cell).state = BeforePropState::unChoose;
  }
  state.SetData();

  ResetLabel();
  ResetWins();
  ResetProp();
  visit_.Tween().Wait(1s).Call([this] { EndExpiredBoosters(); }).Loop();

  const std::optional<FromState> from = params_Before_.type;
  // With no known origin, from a challenge, or for a new player, the flag is left alone. Otherwise
  // it is false from the menu and true from the rest, such as after a fail.
  if (from && from != FromState::fromChallenge && !state.CheckNewPlayerBefore()) {
    state.hideActOrSpring = from != FromState::fromMenu;
  }
}

void Before::ShowAfter() {
  if (DataManager::Instance().CheckNewPlayerBefore())
    EventManager::Instance().Emit(CConst::event_guide_before);
}

void Before::HideAfter(bool /*suspended*/) { EventManager::Instance().RemoveByTarget(this); }

void Before::ResetLabel() {
  DataManager& state = DataManager::Instance();
  nodeTitle_->SetText(
      fmt::format("{}  {}", state.GetString(LangChars::gameBefore_level), state.data.boxData.level));
  // A missing type equals neither value, so the button then says play and not restart.
  const bool again =
      params_Before_.type == FromState::fromFail || params_Before_.type == FromState::fromSetting;
  nodePlay_->SetKey(again ? LangChars::exit_confirm_restart : LangChars::gameBefore_play);
  for (int number = 1; const Ref<Node>& step : arrNodeWin_) {
    step->At("label").Get<Text>().SetText(state.GetString(LangChars::gameBefore_wins) +
                                          std::to_string(number++));
  }
}

void Before::ResetWins() {
  const Data& data = DataManager::Instance().data;
  const bool unlocked = data.wins.ShownAt(data.boxData.level);
  nodeWin_->SetActive(unlocked);
  nodeWinLocked_->SetActive(!unlocked);

  const int streak = data.wins.Streak();
  // The cast keeps the fraction; whole-number division would leave the bar empty until the streak
  // is full.
  winProcess_->SetFill(static_cast<float>(streak) / Wins::kMaxStreak);
  for (int number = 1; const Ref<Node>& step : arrNodeWin_) {
    // At a streak of 2, only step 2 is lit, steps 1 and 2 are opaque, and later steps are faded. A
    // streak of 0 lights none.
    step->At("light").SetActive(number == streak);
    step->At("reward").SetOpacity(number <= streak ? 1 : kUnreachedOpacity);
    ++number;
  }
}

void Before::ResetProp() {
  for (int cell = 0; cell < kCells; ++cell) DrawCell(*arrNodeProp_.at(cell), Booster(cell));
}

void Before::EndExpiredBoosters() {
  DataManager& state = DataManager::Instance();
  for (int cell = 0; cell < kCells; ++cell) {
    // A booster whose end equals the current second has already expired. Saving happens only for
    // an expired one, while the redraw after the loop runs each time to move the countdowns.
    if (Booster(cell).state != BeforePropState::infinite || Booster(cell).tInfinite > state.NowSeconds())
      continue;
    state.InitPropState();
    state.SetData();
  }
  ResetProp();
}

void Before::EventBtnPropChose(const Click& click) { ToggleBooster(CellOf(click)); }

void Before::ToggleBooster(int cell) {
  using enum BeforePropState;
  PlayClick();
  BeforePropState& state = Booster(cell).state;
  if (state == Lock) return;
  // Only a booster that is owned and limited flips. One with none left, or an endless one, passes
  // through unchanged.
  if (state == choose || state == unChoose) state = state == choose ? unChoose : choose;
  ResetProp();
  DataManager::Instance().SetData();
}

void Before::EventBtnPropAdd(const Click& click) {
  if (IsLeaving()) return;
  PlayClick();
  PopupManager::Instance().Show(CConst::popup_path_getProps, Options_GetProp{Booster(CellOf(click)).type},
                                kOverThis);
}

void Before::EventBtnSure() {
  DataManager& state = DataManager::Instance();
  state.hideActOrSpring = false;
  if (state.CheckNewPlayerBefore() || IsLeaving()) return;
  PlayClick();

  // Without a type this falls back to the challenge and EventBtnExit to the menu, and either way
  // the dialog just hides.
  const FromState from = params_Before_.type.value_or(FromState::fromChallenge);
  GameManager& routes = GameManager::Instance();
  if (from == FromState::fromChallenge) return Hide();
  // Leaves before the test for lives, so going on after a win does not depend on having any.
  if (from == FromState::fromWin) return routes.EnterGameFromWin(from);
  if (!state.RefreshStrength().CanPlay()) {
    // Passes on this dialog's own options, so the lives dialog receives the same origin.
    PopupManager::Instance().Show(CConst::popup_path_getLives, params_Before_, kOverThis);
  } else if (from == FromState::fromMenu) {
    Hide();
    routes.EnterGameFromMenu(from);
  } else {
    from == FromState::fromFail ? routes.EnterGameFromFail(from) : routes.EnterGameFromSetting(from);
  }
}

void Before::EventBtnExit() {
  if (IsLeaving()) return;
  DataManager::Instance().hideActOrSpring = false;
  PlayClick();
  const FromState from = params_Before_.type.value_or(FromState::fromMenu);
  // Only the menu lies directly behind this dialog; from any other origin the player has to be
  // taken back there.
  from == FromState::fromMenu ? Hide() : GameManager::Instance().BackMenuFromGame(from);
  NativeCall::Instance().CloseBanner();
}

}  // namespace vq
