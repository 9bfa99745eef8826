#pragma once

#include <optional>
#include <vector>

#include "config/records/BoxParam.h"
#include "engine/core/Random.h"

namespace vq {

inline constexpr int kColumns = 3;
inline constexpr int kMiddleColumn = 1;
inline constexpr int kGoodsPerKind = 3;

// A level in play. A good's slot is the only record of where it is: free slots, matches and the count of
// cleared goods are all worked out from it. A good that the player holds keeps its slot until it is dropped.
struct Board {
  std::vector<BoxParam> boxes;   // by index: the shelves, then the frame boxes
  std::vector<GoodParam> goods;  // those still in play
  int goodsTotal = 0;
  int emptyNum = 0;  // front slots that a deal leaves empty
};

// The goods cleared so far.
int GoodsCount(const Board& board);
int ShelfCount(const Board& board);
// Whether goods may be put on it.
bool IsOpenShelf(const BoxParam& box);

// None for a free slot.
const GoodParam* GoodAt(const Board& board, Slot slot);
int CountGoodsIn(const Board& board, int box);

// The kind that fills the whole front row of that shelf, if one does.
std::optional<int> TripleOn(const Board& board, int box);
// No open shelf has a free front slot.
bool IsStuck(const Board& board);

// The slot that takes the good from `from` when it is dropped on `aim`; none when that shelf is full.
std::optional<Slot> DropSlot(const Board& board, Slot from, Slot aim);
// Does nothing unless `from` holds a good and `to` is free.
void MoveGood(Board& board, Slot from, Slot to);

// Takes every good of a kind out of play, and gives them.
std::vector<GoodParam> RemoveKind(Board& board, int keyGood);
// Moves a box's rows forward over those that have become empty, the front one included.
void Refill(Board& board, int box);

// Up to `count` different kinds, drawn by picking among the shelves' front goods.
std::vector<int> DrawLitKinds(const Board& board, size_t count, Random& random);
// The kind that a tip takes from a board that still has goods.
int DrawTipKind(const Board& board, Random& random);

struct GoodMove {
  Slot from;
  Slot to;
};

// A move that makes a triple, on the last shelf that needs just one.
std::optional<GoodMove> FindMatchingMove(const Board& board);

// 1 to 3, by the share of the clock that is left.
int GetXingxingNum(int secondsLeft, int secondsTotal);

}  // namespace vq
