/*
 * Answers the rules' questions about a board by searching its list of goods, and changes the board
 * by rewriting that list. A triple is cleared in steps: TripleOn gives the kind, RemoveKind takes
 * it out of play, and Refill then brings forward the rows behind. Between the last two a shelf may
 * have goods but no front row.
 */
#include "games/GameBox/Board.h"

#include <algorithm>
#include <ranges>
#include <set>

namespace vq {
namespace {

constexpr float kThreeStarPercent = 15;
constexpr float kTwoStarPercent = 5;

std::optional<Slot> FirstFreeSlot(const Board& board, int box) {
  for (int column = 0; column < kColumns; ++column) {
    if (GoodAt(board, {box, column}) == nullptr) return Slot{box, column};
  }
  return std::nullopt;
}

int CountInFront(const Board& board, int box, int keyGood) {
  return static_cast<int>(std::ranges::count_if(board.goods, [&](const GoodParam& good) {
    return good.keyGood == keyGood && good.slot.box == box && good.slot.layer == 0;
  }));
}

}  // namespace

int GoodsCount(const Board& board) { return board.goodsTotal - static_cast<int>(board.goods.size()); }

int ShelfCount(const Board& board) {
  return static_cast<int>(std::ranges::count(board.boxes, false, &BoxParam::isFrame));
}

bool IsOpenShelf(const BoxParam& box) { return !box.isFrame && box.locked == LockType::None; }

const GoodParam* GoodAt(const Board& board, Slot slot) {
  // The pointer leads into board.goods, so it must not be kept across a call that removes goods.
  const auto good = std::ranges::find(board.goods, slot, &GoodParam::slot);
  return good == board.goods.end() ? nullptr : &*good;
}

int CountGoodsIn(const Board& board, int box) {
  return static_cast<int>(
      std::ranges::count_if(board.goods, [box](const GoodParam& good) { return good.slot.box == box; }));
}

std::optional<int> TripleOn(const Board& board, int box) {
  // A front row can only be full if its left slot is, so that good's kind is the one to count.
  const GoodParam* left = GoodAt(board, {box, 0});
  if (left == nullptr || CountInFront(board, box, left->keyGood) < kColumns) return std::nullopt;
  return left->keyGood;
}

bool IsStuck(const Board& board) {
  return std::ranges::none_of(
      board.boxes, [&](const BoxParam& box) { return IsOpenShelf(box) && FirstFreeSlot(board, box.index); });
}

std::optional<Slot> DropSlot(const Board& board, Slot from, Slot aim) {
  if (GoodAt(board, aim) == nullptr) return aim;
  // A taken slot on the good's own shelf sends it back. This covers a drop on the slot it came
  // from, which it still holds.
  return aim.box == from.box ? from : FirstFreeSlot(board, aim.box);
}

void MoveGood(Board& board, Slot from, Slot to) {
  const auto good = std::ranges::find(board.goods, from, &GoodParam::slot);
  if (good != board.goods.end() && GoodAt(board, to) == nullptr) good->slot = to;
}

std::vector<GoodParam> RemoveKind(Board& board, int keyGood) {
  const auto is_of_kind = [keyGood](const GoodParam& good) { return good.keyGood == keyGood; };
  std::vector<GoodParam> removed;
  std::ranges::copy_if(board.goods, std::back_inserter(removed), is_of_kind);
  std::erase_if(board.goods, is_of_kind);
  return removed;
}

// Gives each good the rank of its layer among the box's layers that still have goods: if only 1
// and 3 do, they become 0 and 1. A row with a single good left still counts, so nothing moves past
// it.
void Refill(Board& board, int box) {
  std::set<int> stocked_layers;
  for (const GoodParam& good : board.goods) {
    if (good.slot.box == box) stocked_layers.insert(good.slot.layer);
  }
  for (GoodParam& good : board.goods) {
    if (good.slot.box != box) continue;
    good.slot.layer =
        static_cast<int>(std::distance(stocked_layers.begin(), stocked_layers.find(good.slot.layer)));
  }
}

std::vector<int> DrawLitKinds(const Board& board, size_t count, Random& random) {
  std::vector<int> lit;
  for (const GoodParam& good : board.goods) {
    // Every front good goes in, so a kind with two in front has two chances to come first in the
    // shuffle.
    if (good.slot.layer == 0 && !board.boxes.at(good.slot.box).isFrame) lit.push_back(good.keyGood);
  }
  random.Shuffle(lit);
  std::vector<int> kinds;
  for (const int kind : lit) {
    if (kinds.size() < count && std::ranges::count(kinds, kind) == 0) kinds.push_back(kind);
  }
  return kinds;
}

int DrawTipKind(const Board& board, Random& random) {
  const std::vector<int> lit = DrawLitKinds(board, 1, random);
  if (!lit.empty()) return lit.front();
  // With no good at the front of a shelf, the lowest layer decides, and the lower box index breaks
  // a tie.
  const auto depth = [](const GoodParam& good) { return std::pair(good.slot.layer, good.slot.box); };
  return std::ranges::min(board.goods, {}, depth).keyGood;
}

std::optional<GoodMove> FindMatchingMove(const Board& board) {
  for (const BoxParam& box : std::views::reverse(board.boxes)) {
    const std::optional<Slot> gap = FirstFreeSlot(board, box.index);
    if (!IsOpenShelf(box) || !gap) continue;
    // The good must come from another box, or one of the pair itself would pass the test. A pair
    // and a gap account for all three columns, so the move fills the row.
    const auto third = std::ranges::find_if(board.goods, [&](const GoodParam& good) {
      return good.slot.layer == 0 && good.slot.box != box.index &&
             CountInFront(board, box.index, good.keyGood) == kColumns - 1;
    });
    if (third != board.goods.end()) return GoodMove{third->slot, *gap};
  }
  return std::nullopt;
}

int GetXingxingNum(int secondsLeft, int secondsTotal) {
  // In single precision, 45 of 300 seconds are just enough for three stars.
  const float percent = static_cast<float>(secondsLeft) / static_cast<float>(secondsTotal) * 100;
  // Of 300 seconds, 48 left are 16 percent and give three stars, 30 are 10 percent and give two,
  // and 12 are 4 percent and give one.
  if (percent > kThreeStarPercent) return 3;
  return percent > kTwoStarPercent ? 2 : 1;
}

}  // namespace vq
