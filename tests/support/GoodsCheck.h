#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>

#include "support/TestPlayer.h"

namespace vq {

// The parent of the pieces in that box of the shown board.
inline Node& PiecesOf(int box) {
  return ShownBoard()->GetNode().At("nodeMain/box_" + std::to_string(box) + "/main");
}

// The lit piece that is drawn in that slot of the shown board, if any.
inline Node* PieceAt(Slot slot) {
  for (Node* piece : PiecesOf(slot.box).Children()) {
    const bool lit = piece->Get<ItemGood>().GetLook() == ItemGood::Look::Lit;
    if (lit && piece->At("body/icon").WorldBounds().Contains(ShownBoard()->WorldPoint(slot))) return piece;
  }
  return nullptr;
}

// The pieces of goods under that part of the shown board, hidden ones included.
inline int PiecesUnder(std::string_view part) {
  int pieces = 0;
  for (const Node* node : ShownBoard()->GetNode().At(part).Subtree()) {
    if (node->TryGet<ItemGood>() != nullptr) ++pieces;
  }
  return pieces;
}

// On the shown board no slot holds two goods, and goods have left play only as whole kinds. It holds on every
// frame, also outside a level.
inline testing::AssertionResult GoodsAreWhole() {
  const GameBox* game = ShownBoard();
  if (game == nullptr) return testing::AssertionSuccess();
  std::set<std::array<int, 3>> slots;
  std::map<int, int> kinds;
  for (const auto& [index, kind, slot] : game->GetBoard().goods) {
    if (!slots.insert({slot.box, slot.column, slot.layer}).second) {
      return testing::AssertionFailure() << "two goods share a slot of box " << slot.box;
    }
    ++kinds[kind];
  }
  for (const auto& [kind, count] : kinds) {
    if (count != kGoodsPerKind) return testing::AssertionFailure() << count << " goods of kind " << kind;
  }
  return testing::AssertionSuccess();
}

// The goods are whole, every good in play keeps its piece on the shelves or in the hand, and a board at rest
// shows exactly what it holds.
inline testing::AssertionResult GoodsAreAsShown() {
  const GameBox* game = ShownBoard();
  const testing::AssertionResult whole = GoodsAreWhole();
  if (!whole || game == nullptr) return whole;
  const Board& board = game->GetBoard();
  if (PiecesUnder("nodeMain") + PiecesUnder("nodeHeld") < std::ssize(board.goods)) {
    return testing::AssertionFailure() << "a good in play has no piece";
  }
  if (!game->IsSettled()) return whole;
  if (PiecesUnder("nodeHeld") != 0) return testing::AssertionFailure() << "a piece is left in the hand";
  for (const BoxParam& box : board.boxes) {
    if (PiecesOf(box.index).ChildCount() != CountGoodsIn(board, box.index)) {
      return testing::AssertionFailure() << "box " << box.index << " has a piece too many or too few";
    }
    for (int column = 0; column < kColumns && !box.isFrame; ++column) {
      const Slot slot{box.index, column};
      if ((PieceAt(slot) != nullptr) != (GoodAt(board, slot) != nullptr)) {
        return testing::AssertionFailure() << "a slot of box " << box.index << " is not as it looks";
      }
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace vq
