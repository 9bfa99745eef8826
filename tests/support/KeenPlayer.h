#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/Harness.h"

namespace vq {

// Plays the whole game as an eager person does, by taps and drags alone: it follows the tutorials, takes
// every free reward, joins the events, buys nothing and heads for the next level.
class KeenPlayer {
 public:
  explicit KeenPlayer(Harness& game) : game_(game) {}

  // The handlers of buttons to tap once each, out of turn, as soon as a tap can reach them.
  std::vector<std::string> errands;

  // Plays the level that is running, or else taps once.
  void TakeTurn();
  // False when `goal` still does not hold after that much play.
  bool PlayUntil(const std::function<bool()>& goal, Seconds limit = 1200s);
  // Whether a level is running, with nothing over it.
  [[nodiscard]] bool IsAtTheBoard() const;

 private:
  bool RunErrand();
  void TapOnward();

  Harness& game_;
};

// The level, screen, dialog, overlays and buttons, for a failure's message.
std::string Whereabouts(const Harness& game);

}  // namespace vq
