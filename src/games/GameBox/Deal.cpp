/*
 * Turns a level's entry into a board, and can deal a board in play again. PlanLevel comes first:
 * it brings the entry's numbers into range and notes the faults, so that Deal can build on them.
 * Deal lines the goods up by kind, shuffles slices of that sequence and lays it over the shelves
 * from front to back, with the tail going onto the frame boxes. Redeal sends the remaining goods
 * down the same path. Locks are drawn before slots, because the choice of slots depends on them.
 */
#include "games/GameBox/Deal.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/tables/ConfigDifficulty.h"

namespace vq {
namespace {

using MapItem = LevelParam::MapItem;

constexpr int kDefaultTime = 300;  // seconds
constexpr int kMaxTime = 99 * 60;  // the most that the clock can show
constexpr int kFrameBelowHeight = 100;
constexpr int kShelfAboveHeight = 150;
constexpr int kShelfWidth = 230;
constexpr int kShelfHeight = 182;
constexpr int kMinOpenShelves = 2;
constexpr int kFirstGappedLayer = 2;  // from here on, each row of a shelf has a gap

// Where the slices of the goods' sequence end, in goods per shelf. A last slice takes the rest.
constexpr int kMainCuts[] = {3, 6, 12, 18};
constexpr int kChallengeCuts[] = {3, 6, 9, 12};
constexpr int kChallengeRedealCuts[] = {3};

constexpr Slot kTutorialEmptySlots[] = {{0, 0}, {1, 2}, {3, 0}};

bool IsFrame(const MapItem& item) { return item.h < kFrameBelowHeight; }

// Stands in for an entry that is missing or has no use.
LevelParam SpareLevel() {
  // With the nine shelves below this makes 12 * 3 = 36 goods, with no locks and no stacks.
  LevelParam level{.levelTime = 0, .emptyNum = 5, .goodKind = 12, .lockBoxEmptyNum = 0, .boxFrameGoodNum = 0};
  for (int row = 2; row >= 0; --row) {
    for (int column = -1; column <= 1; ++column) {
      level.map.push_back({column * kShelfWidth, row * kShelfHeight, kShelfWidth, kShelfHeight});
    }
  }
  return level;
}

void MendMap(LevelPlan& plan) {
  const auto is_shelf = std::not_fn(IsFrame);
  if (!std::ranges::is_partitioned(plan.map, is_shelf)) {
    plan.faults.emplace_back("the map must list its shelves before its frame boxes");
    // DrawLocks uses a shelf's place among the shelves as its box index, so they must come first.
    // The stable form keeps their order.
    std::ranges::stable_partition(plan.map, is_shelf);
  }
  for (MapItem& item : plan.map) {
    // A shelf from 100 to 150 high, or one without width, gets the standard size where it stands.
    // It is still a shelf afterwards, so the number that PlanLevel has counted holds.
    if (IsFrame(item) || (item.h > kShelfAboveHeight && item.w > 0)) continue;
    plan.faults.push_back(fmt::format("a shelf must be wide, and more than {} high", kShelfAboveHeight));
    item = {item.x, item.y, kShelfWidth, kShelfHeight};
  }
}

std::vector<BoxParam> MakeBoxes(const LevelPlan& plan) {
  std::vector<BoxParam> boxes;
  boxes.reserve(plan.map.size());
  for (const MapItem& item : plan.map) {
    boxes.push_back({.index = static_cast<int>(boxes.size()),
                     .position = {static_cast<float>(item.x), static_cast<float>(item.y)},
                     .size = {static_cast<float>(item.w), static_cast<float>(item.h)},
                     .isFrame = IsFrame(item)});
  }
  return boxes;
}

void DrawLocks(Board& board, const LevelPlan& plan, Random& random) {
  std::vector<LockType> locks(plan.lockBoxNotEmptyNum, LockType::Planks);
  locks.insert(locks.end(), plan.lockBoxEmptyNum, LockType::Box);
  // The remaining shelves stay open: with 9 shelves, 2 plank locks and 1 box lock, this adds 6
  // entries of None.
  locks.resize(ShelfCount(board), LockType::None);
  random.Shuffle(locks);
  for (size_t shelf = 0; shelf < locks.size(); ++shelf) board.boxes[shelf].locked = locks[shelf];
}

// One column is spared on every shelf, so that none starts with an empty front.
std::vector<Slot> DrawEmptySlots(const Board& board, Random& random) {
  const int spared = random.Range(0, kColumns);
  std::vector<Slot> slots;
  for (const BoxParam& box : board.boxes) {
    for (int column = 0; column < kColumns; ++column) {
      if (IsOpenShelf(box) && column != spared) slots.push_back({box.index, column});
    }
  }
  random.Shuffle(slots);
  slots.resize(std::min<size_t>(slots.size(), board.emptyNum));
  return slots;
}

// A slice that keeps its order keeps the goods of a kind close together, which makes a level easier.
void ShuffleSlices(Board& board, std::span<const int> cuts, DealRules rules, Random& random) {
  const std::vector<int>& kept =
      ConfigDifficulty::configDifficulty().at(ServerData::DifficultyOf(rules.level));
  const int count = static_cast<int>(board.goods.size());
  int start = 0;
  // Runs once more than there are cuts, for the slice that takes the rest. With 9 shelves and 36
  // goods the main cuts make slices of 27 and 9, and the later ones are empty.
  for (int number = 0; number <= std::ssize(cuts); ++number) {
    const int end = number < std::ssize(cuts) ? std::min(cuts[number] * ShelfCount(board), count) : count;
    std::span slice = std::span(board.goods).subspan(start, end - start);
    if (rules.isChallenge || std::ranges::count(kept, number) == 0) random.Shuffle(slice);
    start = end;
  }
}

// At least `count` slots, layer by layer and shelf by shelf. Some shelf is always without a box lock.
std::vector<Slot> ShelfSlots(const Board& board, size_t count, std::span<const Slot> empty, Random& random) {
  std::vector<Slot> slots;
  // Adds whole layers, so it may give more slots than asked for. With 9 open shelves and 5 empty
  // slots, 36 goods take the 22 in front and 14 of the 27 behind them.
  for (int layer = 0; slots.size() < count; ++layer) {
    for (const BoxParam& box : board.boxes) {
      if (box.isFrame || box.locked == LockType::Box) continue;
      // No column is -1, so the first two layers get no gap here.
      const int gap = layer >= kFirstGappedLayer ? random.Range(0, kColumns) : -1;
      for (int column = 0; column < kColumns; ++column) {
        const Slot slot{box.index, column, layer};
        if (column != gap && std::ranges::count(empty, slot) == 0) slots.push_back(slot);
      }
    }
  }
  return slots;
}

// Fills the shelves with the goods in their order; the last ones go into `stacks`.
void LayOut(Board& board, std::span<const Slot> empty, std::span<const Slot> stacks, Random& random) {
  // Must come before the slots are given out: neighbours in the sequence become neighbours on a
  // shelf, where three of a kind could be a triple from the start.
  AdjustGoodArr(board.goods);
  const size_t on_shelves = board.goods.size() - stacks.size();
  const std::vector<Slot> slots = ShelfSlots(board, on_shelves, empty, random);
  for (size_t i = 0; i < board.goods.size(); ++i) {
    board.goods[i].slot = i < on_shelves ? slots[i] : stacks[i - on_shelves];
  }
}

template <class Height>
std::vector<Slot> StackSlots(const Board& board, Height height) {
  std::vector<Slot> slots;
  for (const BoxParam& box : board.boxes) {
    if (!box.isFrame) continue;
    for (int layer = 0; layer < height(box.index); ++layer)
      slots.push_back({box.index, kMiddleColumn, layer});
  }
  return slots;
}

}  // namespace

std::vector<int> KindPool(const BoxGood_dataManager& boxGood, bool isChallenge) {
  std::vector<int> pool;
  for (const auto& [group, goods] : ConfigGood::startingGoods())
    pool.insert(pool.end(), goods.begin(), goods.end());
  const int reached = isChallenge ? boxGood.max : std::min(boxGood.level, boxGood.max);
  for (const auto& [number, set] : ConfigUnlock::Data()) {
    // A reach of 1 means the starting goods alone, even if a set has the number 1.
    if (reached > 1 && number <= reached) pool.insert(pool.end(), set.goods.begin(), set.goods.end());
  }
  return pool;
}

LevelPlan PlanLevel(const LevelParam* entry, int poolSize) {
  const int shelves = entry ? static_cast<int>(std::ranges::count_if(entry->map, std::not_fn(IsFrame))) : 0;
  if (shelves < kMinOpenShelves) {
    const LevelParam spare = SpareLevel();
    // The spare level has nine shelves, so this goes only one call deep.
    LevelPlan plan = PlanLevel(&spare, poolSize);
    plan.faults.emplace_back(entry ? "the map needs at least two shelves" : "levelParam is null");
    return plan;
  }

  LevelPlan plan{.map = entry->map};
  MendMap(plan);
  // A missing value is a fault and becomes the minimum; one out of range is a fault and moves to
  // the nearer end.
  const auto limit = [&plan](const char* name, std::optional<int> value, int min, int max) {
    if (!value || *value < min || *value > max) {
      plan.faults.push_back(fmt::format("{} must be from {} to {}", name, min, max));
    }
    return std::clamp(value.value_or(min), min, max);
  };
  plan.levelTime = limit("levelTime", entry->levelTime, 0, kMaxTime);
  // 0 is no fault, but asks for the default time.
  if (plan.levelTime == 0) plan.levelTime = kDefaultTime;
  plan.goodKind = limit("goodKind", entry->goodKind, 1, poolSize);

  // Two shelves must stay open, so of 9 at most 7 are locked. If the entry asks for 5 plank locks
  // and 4 box locks, the plan takes 5 and 2.
  const int lockable = shelves - kMinOpenShelves;
  plan.lockBoxNotEmptyNum = limit("lockBoxNotEmptyNum", entry->lockBoxNotEmptyNum.value_or(0), 0, lockable);
  plan.lockBoxEmptyNum =
      limit("lockBoxEmptyNum", entry->lockBoxEmptyNum, 0, lockable - plan.lockBoxNotEmptyNum);
  const int open = shelves - plan.lockBoxNotEmptyNum - plan.lockBoxEmptyNum;
  // DrawEmptySlots spares one column, so each open shelf can give two slots: 2 open shelves allow
  // at most 4.
  plan.emptyNum = limit("emptyNum", entry->emptyNum, 1, open * (kColumns - 1));

  // At least 1, because it divides below. With 36 goods, 2 frame boxes may take 18 each, so the
  // stacks never need more goods than there are.
  const int frames = std::max(static_cast<int>(plan.map.size()) - shelves, 1);
  plan.boxFrameGoodNum =
      limit("boxFrameGoodNum", entry->boxFrameGoodNum, 0, plan.goodKind * kGoodsPerKind / frames);
  return plan;
}

Board Deal(const LevelPlan& plan, std::vector<int> pool, DealRules rules, Random& random) {
  Board board{
      .boxes = MakeBoxes(plan), .goodsTotal = plan.goodKind * kGoodsPerKind, .emptyNum = plan.emptyNum};
  DrawLocks(board, plan, random);
  random.Shuffle(pool);
  // Goods 0 to 2 get the first kind of the shuffled pool, 3 to 5 the second. The pool must hold at
  // least goodKind entries, or at() throws.
  for (int i = 0; i < board.goodsTotal; ++i) board.goods.push_back({i, pool.at(i / kGoodsPerKind)});

  const std::vector<Slot> stacks = StackSlots(board, [&plan](int) { return plan.boxFrameGoodNum; });
  if (rules.IsTutorial()) {
    // The sequence is not shuffled here, so kinds stay together except where AdjustGoodArr swaps
    // two goods.
    LayOut(board, kTutorialEmptySlots, stacks, random);
  } else {
    ShuffleSlices(board, rules.isChallenge ? kChallengeCuts : kMainCuts, rules, random);
    LayOut(board, DrawEmptySlots(board, random), stacks, random);
  }
  return board;
}

void Redeal(Board& board, DealRules rules, Random& random) {
  // Counted before LayOut gives out new slots, so that each stack keeps its height.
  const std::vector<Slot> stacks = StackSlots(board, [&board](int box) { return CountGoodsIn(board, box); });
  // Brings each kind together again, which is the order that Deal also hands to ShuffleSlices.
  std::ranges::stable_sort(board.goods, {}, &GoodParam::keyGood);
  using Cuts = std::span<const int>;
  // The two arrays differ in length, so each becomes a span first to give both branches one type.
  ShuffleSlices(board, rules.isChallenge ? Cuts(kChallengeRedealCuts) : Cuts(kMainCuts), rules, random);
  LayOut(board, DrawEmptySlots(board, random), stacks, random);
}

// One sweep is enough: with three goods of each kind, no swap can make a new run.
void AdjustGoodArr(std::span<GoodParam> goods) {
  for (size_t i = 2; i + 2 < goods.size(); ++i) {
    const int kind = goods[i].keyGood;
    // The third of a run changes places with the good after it: A A A B C becomes A A B A C.
    if (kind == goods[i - 1].keyGood && kind == goods[i - 2].keyGood) std::swap(goods[i], goods[i + 1]);
  }
}

}  // namespace vq
