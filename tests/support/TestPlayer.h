#pragma once

#include <optional>

#include "games/GameBox/GameBox.h"
#include "support/Harness.h"

namespace vq {

// The board that is on screen; none outside a level.
GameBox* ShownBoard();

// Plays as a careful person does: it sees the lit goods and the dark row behind them, and nothing else, and
// moves goods with the pointer. It uses no prop and closes no dialog.
class TestPlayer {
 public:
  explicit TestPlayer(Harness& game) : game_(game) {}

  // The least time from one move to the next. The board itself allows about two a second.
  Seconds pace{};

  // Moves until the level ends, something covers the board, or it sees no move. Gives the moves made.
  int Play(int max_moves = 2000);
  // Waits for the board to come to rest and makes one move; false when it cannot.
  bool MakeMove();

 private:
  bool WaitForTurn();

  Harness& game_;
  std::optional<int> digging_;  // the shelf that it is emptying, to get at the row behind
};

}  // namespace vq
