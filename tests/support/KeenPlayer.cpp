/*
 * Plays in turns until a goal holds. A turn plays the board when nothing covers it, or else taps a
 * waiting errand, or else the first fitting entry of an ordered table of habits. Each turn ends
 * with a wait, so time moves on even when there was nothing to tap.
 */
#include "support/KeenPlayer.h"

#include <fmt/format.h>

#include "support/TestPlayer.h"

namespace vq {
namespace {

constexpr Seconds kThinkingTime = 0.3s;
constexpr int64_t kBreakMs = 15 * 60 * 1000;  // long enough to earn a life

struct Habit {
  std::string_view handler;
  std::string_view dialog{};  // only there; anywhere when empty
};

// The first of these that a tap can reach is the way on.
constexpr Habit kHabits[] = {
    // Tutorials and rewards.
    {"Button"},
    {"EventBtnChallenge"},
    {"EventBtnGift"},
    {"EventBtnClaim"},
    {"ClickGet"},
    {"ClickGetAll"},
    // Towards a level.
    {"EventBtnNext"},
    {"EventBtnSure", "Before"},
    {"EventBtnSure", "BoxGood"},
    {"ClickPlay"},
    {"EventPauseBtnResume"},
    {"EventBtnGiveUp"},
    {"ClickExit"},
    // Out of whatever else is open.
    {"EventBtnExit"},
    {"EventQuitBtnExit"},
    {"EventLanguageBtnExit"},
    {"EventSettingBtnExit"},
    {"EventBtnHome"},
    {"EventBtnSure"},
    {"Close"},
    {"EventBtnHomeStart2"},
};

}  // namespace

bool KeenPlayer::PlayUntil(const std::function<bool()>& goal, Seconds limit) {
  // Goal and limit are checked only between turns, so play can pass the limit by up to one turn.
  for (const Seconds end = Now() + limit; !goal(); TakeTurn()) {
    if (Now() > end) return false;
  }
  return true;
}

bool KeenPlayer::IsAtTheBoard() const {
  const GameBox* board = ShownBoard();
  // An overlay is not a dialog, so the settings button must also be within reach.
  return board != nullptr && !board->IsFinished() && game_.Dialog().empty() &&
         game_.CanTap("EventBtnSetting");
}

void KeenPlayer::TakeTurn() {
  if (IsAtTheBoard()) {
    TestPlayer(game_).Play();
  } else if (!RunErrand()) {
    TapOnward();
  }
  game_.Wait(kThinkingTime);
}

bool KeenPlayer::RunErrand() {
  const auto errand =
      std::ranges::find_if(errands, [&](const auto& handler) { return game_.CanTap(handler); });
  if (errand == errands.end()) return false;
  game_.TapWhenReady(*errand);
  // The errand is dropped whether or not the tap clicked.
  errands.erase(errand);
  return true;
}

void KeenPlayer::TapOnward() {
  const std::string dialog = game_.Dialog();
  // Closing it would cancel the race.
  if (dialog == "match_spring") return;
  if (dialog == "GetLives") game_.world.clock.Advance(kBreakMs);

  const std::vector<Button*> buttons = game_.ReachableButtons();
  // The order of the table is the priority. In "Before", EventBtnSure matches ahead of ClickPlay;
  // in a dialog without a row of its own, it matches only near the end.
  for (const Habit& habit : kHabits) {
    if (!habit.dialog.empty() && habit.dialog != dialog) continue;
    // An event would lead away from the errands.
    if (habit.handler == "ClickPlay" && !errands.empty()) continue;
    if (std::ranges::count(buttons, habit.handler, &Button::HandlerName) == 0) continue;
    game_.TapWhenReady(habit.handler);
    return;
  }
  constexpr int kHomeTab = 1;
  // Reached when no habit applies. The index counts from zero, so this taps the second shown tab.
  if (game_.CanTap("EventBtnChoseMenu")) game_.Tap("EventBtnChoseMenu", kHomeTab);
}

std::string Whereabouts(const Harness& game) {
  std::vector<std::string> handlers;
  for (const Button* button : game.ReachableButtons()) handlers.push_back(button->HandlerName());
  return fmt::format("level {}, screen {}, dialog [{}], overlays [{}], buttons [{}]",
                     DataManager::Instance().data.boxData.level, game.Screen(), game.Dialog(),
                     fmt::join(game.Overlays(), " "), fmt::join(handlers, " "));
}

}  // namespace vq
