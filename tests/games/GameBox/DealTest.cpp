#include "games/GameBox/Deal.h"

#include <set>

#include "support/GameTest.h"

namespace vq {
namespace {

using DealTest = GameTest;

constexpr int kMainLevels = 68;
constexpr int kChallenges = 28;

int CountLocks(const Board& board, LockType type) {
  return static_cast<int>(std::ranges::count(board.boxes, type, &BoxParam::locked));
}

void ExpectLawful(const Board& board, const LevelPlan& plan) {
  std::set<std::array<int, 3>> slots;
  std::map<int, int> kinds;
  std::map<std::pair<int, int>, int> rows;
  for (const auto& [index, kind, slot] : board.goods) {
    EXPECT_TRUE(slots.insert({slot.box, slot.column, slot.layer}).second);
    ++kinds[kind];
    ++rows[{slot.box, slot.layer}];
  }
  EXPECT_EQ(std::ssize(kinds), plan.goodKind);
  for (const auto& [kind, count] : kinds) EXPECT_EQ(count, 3);
  for (const auto& [row, count] : rows) EXPECT_LE(count, row.second < 2 ? 3 : 2);
  EXPECT_EQ(CountLocks(board, LockType::Planks), plan.lockBoxNotEmptyNum);
  EXPECT_EQ(CountLocks(board, LockType::Box), plan.lockBoxEmptyNum);

  int free = 0;
  for (const BoxParam& box : board.boxes) {
    if (box.isFrame) EXPECT_EQ(CountGoodsIn(board, box.index), plan.boxFrameGoodNum);
    if (box.locked == LockType::Box) EXPECT_EQ(CountGoodsIn(board, box.index), 0);
    if (IsOpenShelf(box)) free += kColumns - rows[{box.index, 0}];
  }
  const bool has_back_row = std::ranges::any_of(rows, [](const auto& row) { return row.first.second > 0; });
  if (has_back_row) EXPECT_EQ(free, plan.emptyNum);
  EXPECT_FALSE(IsStuck(board));
}

TEST_F(DealTest, EveryShippedEntryKeepsTheLimitsWithTheGoodsUnlockedByThen) {
  LaunchBare();
  const DataManager& state = DataManager::Instance();
  Random random(1);
  BoxGood_dataManager box;
  for (int number = 1; number <= kMainLevels + kChallenges; ++number) {
    SCOPED_TRACE(number);
    const DealRules rules{.level = number, .isChallenge = number > kMainLevels};
    const std::vector<int> pool = KindPool(box, rules.isChallenge);
    const LevelPlan plan = PlanLevel(rules.isChallenge ? state.GetChallengeLevelData(number - kMainLevels)
                                                       : state.GetCommonLevelData(number),
                                     static_cast<int>(pool.size()));
    EXPECT_EQ(plan.faults, std::vector<std::string>{});
    Board board = Deal(plan, pool, rules, random);
    ExpectLawful(board, plan);
    Redeal(board, rules, random);
    ExpectLawful(board, plan);
    if (++box.count == ConfigUnlock::Data().at(box.level).total) box = {.level = box.level + 1};
  }
}

TEST_F(DealTest, ABrokenEntryIsNamedAndStillGivesAPlayableBoard) {
  LaunchBare();
  const std::pair<const char*, void (*)(LevelParam&)> cases[] = {
      {"goodKind", [](LevelParam& level) { level.goodKind = 500; }},
      {"goodKind", [](LevelParam& level) { level.goodKind.reset(); }},
      {"emptyNum", [](LevelParam& level) { level.emptyNum = 99; }},
      {"emptyNum", [](LevelParam& level) { level.emptyNum = 0; }},
      {"lockBoxEmptyNum", [](LevelParam& level) { level.lockBoxEmptyNum = 99; }},
      {"the map must", [](LevelParam& level) { level.map.insert(level.map.begin(), {0, 546, 195, 90}); }},
      {"a shelf", [](LevelParam& level) { level.map[0].h = 120; }},
      {"the map needs", [](LevelParam& level) { level.map.clear(); }},
  };
  Random random(1);
  const std::vector<int> pool = KindPool({}, false);
  for (const auto& [fault, spoil] : cases) {
    SCOPED_TRACE(fault);
    LevelParam level = *DataManager::Instance().GetCommonLevelData(4);
    spoil(level);
    const LevelPlan plan = PlanLevel(&level, static_cast<int>(pool.size()));
    EXPECT_TRUE(plan.faults.at(0).starts_with(fault));
    ExpectLawful(Deal(plan, pool, {.level = 4}, random), plan);
  }
  const LevelPlan spare = PlanLevel(nullptr, static_cast<int>(pool.size()));
  EXPECT_EQ(spare.faults, std::vector<std::string>{"levelParam is null"});
  ExpectLawful(Deal(spare, pool, {.level = 4}, random), spare);
}

TEST(BoardRulesTest, ADropTakesItsColumnElseTheFirstFreeOneAndStaysPutOnItsOwnShelf) {
  Board board{.boxes = {{.index = 0}, {.index = 1}, {.index = 2}}};
  for (const Slot slot : {Slot{0, 0}, {0, 1}, {1, 2}, {1, 1, 1}, {2, 0}, {2, 1}, {2, 2}}) {
    board.goods.push_back({.slot = slot});
  }
  const Slot from{0, 1};
  EXPECT_EQ(DropSlot(board, from, {1, 1}), (Slot{1, 1}));
  EXPECT_EQ(DropSlot(board, from, {1, 2}), (Slot{1, 0}));
  EXPECT_EQ(DropSlot(board, from, {0, 2}), (Slot{0, 2}));
  EXPECT_EQ(DropSlot(board, from, {0, 0}), from);
  EXPECT_EQ(DropSlot(board, from, {2, 1}), std::nullopt);

  board.boxes[0].locked = LockType::Planks;
  EXPECT_FALSE(IsStuck(board));
  board.boxes[1].locked = LockType::Planks;
  EXPECT_TRUE(IsStuck(board));
}

TEST(BoardRulesTest, StarsFollowTheShareOfTheClockLeft) {
  for (const auto& [left, stars] : {std::pair{360, 3}, {45, 3}, {44, 2}, {16, 2}, {15, 1}, {0, 1}}) {
    EXPECT_EQ(GetXingxingNum(left, 300), stars) << left;
  }
}

}  // namespace
}  // namespace vq
