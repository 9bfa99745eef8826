/*
 * Checks how a level's entry becomes a board, and the rules that the board then follows. KindPool
 * gives the kinds a player may meet, PlanLevel turns the entry into a plan with a list of faults,
 * and Deal places the goods, which Redeal can shuffle again. ExpectLawful compares a board with
 * its plan and is shared by most of the dealing tests. The random source gets a fixed seed in each
 * test, and the last tests use hand-made goods and boards without dealing.
 */
#include "games/GameBox/Deal.h"

#include <ranges>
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

// Counts goods by kind and by row and compares the totals with the plan, not with the raw entry,
// so it also holds for a plan that was repaired. A slot that fails to enter the set is used twice.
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
  // The two front layers may be full, while a deeper one must keep at least one gap a shelf. The
  // key's second part is the layer.
  for (const auto& [row, count] : rows) EXPECT_LE(count, row.second < 2 ? 3 : 2);
  EXPECT_EQ(CountLocks(board, LockType::Planks), plan.lockBoxNotEmptyNum);
  EXPECT_EQ(CountLocks(board, LockType::Box), plan.lockBoxEmptyNum);

  int free = 0;
  for (const BoxParam& box : board.boxes) {
    if (box.isFrame) EXPECT_EQ(CountGoodsIn(board, box.index), plan.boxFrameGoodNum);
    if (box.locked == LockType::Box) EXPECT_EQ(CountGoodsIn(board, box.index), 0);
    // A shelf with an empty front row gets a zero entry here. That adds nothing but layer 0 keys,
    // so the search for back rows below is not affected.
    if (IsOpenShelf(box)) free += kColumns - rows[{box.index, 0}];
  }
  const bool has_back_row = std::ranges::any_of(rows, [](const auto& row) { return row.first.second > 0; });
  // With too few goods to fill the front, more slots than planned stay free. Two kinds on four
  // shelves are 6 goods in 12 slots, which leaves 6 free even if the plan says 2.
  if (has_back_row) EXPECT_EQ(free, plan.emptyNum);
  EXPECT_FALSE(IsStuck(board));
}

TEST_F(DealTest, EveryShippedEntryKeepsTheLimitsWithTheGoodsUnlockedByThen) {
  LaunchBare();
  const DataManager& state = DataManager::Instance();
  Random random(1);
  // Stands for the goods box of a player who clears one level after another. Its count rises by
  // one a pass and its level when the total is reached, so the pool is as small as it can be at
  // each level.
  BoxGood_dataManager box;
  for (int number = 1; number <= kMainLevels + kChallenges; ++number) {
    SCOPED_TRACE(number);
    // Numbers above 68 are challenges: 69 is played with rules level 69 but reads the data of
    // challenge 1.
    const DealRules rules{.level = number, .isChallenge = number > kMainLevels};
    const std::vector<int> pool = KindPool(box, rules.isChallenge);
    const LevelPlan plan = PlanLevel(rules.isChallenge ? state.GetChallengeLevelData(number - kMainLevels)
                                                       : state.GetCommonLevelData(number),
                                     static_cast<int>(pool.size()));
    EXPECT_EQ(plan.faults, std::vector<std::string>{});
    Board board = Deal(plan, pool, rules, random);
    ExpectLawful(board, plan);
    // Shuffling must keep to the same plan as the first deal, so the same check follows.
    Redeal(board, rules, random);
    ExpectLawful(board, plan);
    if (++box.count == ConfigUnlock::Data().at(box.level).total) box = {.level = box.level + 1};
  }
}

TEST_F(DealTest, ABrokenEntryIsNamedAndStillGivesAPlayableBoard) {
  LaunchBare();
  // Each function spoils one field of a copy of level 4, and the text is how the first fault must
  // begin. The plan has to replace the bad value, since ExpectLawful then measures the board
  // against it.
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
    // A copy, so that the shared level data stays whole for the following cases.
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

// A limit of zero is replaced by 300 seconds but does not count as a fault, unlike the spoiled
// fields above.
TEST_F(DealTest, AnEntryWithoutATimeLimitGetsFiveMinutes) {
  LaunchBare();
  LevelParam level = *DataManager::Instance().GetCommonLevelData(4);
  level.levelTime = 0;
  const LevelPlan plan = PlanLevel(&level, 41);
  EXPECT_EQ(plan.faults, std::vector<std::string>{});
  EXPECT_EQ(plan.levelTime, 300);
}

// Four shelves in a square and the given frame boxes, with nothing locked.
LevelPlan SquarePlan(int goodKind, int emptyNum, int frames = 0, int boxFrameGoodNum = 0) {
  LevelPlan plan{
      .levelTime = 300, .goodKind = goodKind, .emptyNum = emptyNum, .boxFrameGoodNum = boxFrameGoodNum};
  // The pair at y 182 gets the indices 0 and 1, the pair at y 0 gets 2 and 3. Frame boxes follow,
  // so the first of them is box 4.
  for (const int y : {182, 0}) {
    for (const int x : {-115, 115}) plan.map.push_back({x, y, 230, 182});
  }
  for (int frame = 0; frame < frames; ++frame) plan.map.push_back({-200 + 200 * frame, 400, 195, 90});
  return plan;
}

int LayersOf(const Board& board) {
  // Layers count from zero, hence the one added. The board must hold at least one good, because an
  // empty range has no maximum.
  return std::ranges::max(board.goods, {}, [](const GoodParam& good) { return good.slot.layer; }).slot.layer +
         1;
}

std::vector<int> Kinds(const std::vector<GoodParam>& goods) {
  const auto kinds = goods | std::views::transform(&GoodParam::keyGood);
  return {kinds.begin(), kinds.end()};
}

// The first goods box gives the 41 starting kinds, and the second adds two sets at once. Levels
// past the last box stop at all 100, which a challenge has from the start. The set at the end
// shows that no kind is listed twice.
TEST_F(DealTest, ThePoolOfKindsGrowsWithTheGoodsBoxesAndAChallengeDrawsOnThemAll) {
  LaunchBare();
  const auto size = [](int level, bool challenge) {
    return std::ssize(KindPool({.level = level}, challenge));
  };
  const auto set = [](int number) { return std::ssize(ConfigUnlock::Data().at(number).goods); };
  EXPECT_EQ(size(1, false), 41);
  EXPECT_EQ(size(2, false), 41 + set(1) + set(2));
  EXPECT_EQ(size(kGoodsBoxCount + 5, false), 100);
  EXPECT_EQ(size(1, true), 100);
  const std::vector<int> pool = KindPool({.level = 1}, true);
  EXPECT_EQ(std::set(pool.begin(), pool.end()).size(), pool.size());
}

TEST_F(DealTest, TheFirstLevelLeavesItsOwnThreeSlotsFreeAndKeepsTheKindsInTheirOrder) {
  LaunchBare();
  const LevelPlan plan = SquarePlan(3, 1);
  Random random(3);
  for (int deal = 0; deal < 10; ++deal) {
    const Board board = Deal(plan, KindPool({}, false), {.level = 1}, random);
    for (int box = 0; box < 4; ++box) {
      for (int column = 0; column < kColumns; ++column) {
        // Nine goods on twelve front slots leave three free, always the same three, although the
        // plan asks for one.
        const bool spared = Slot{box, column} == Slot{0, 0} || Slot{box, column} == Slot{1, 2} ||
                            Slot{box, column} == Slot{3, 0};
        EXPECT_EQ(GoodAt(board, {box, column}) == nullptr, spared) << box << " " << column;
      }
    }
    const std::vector<int> kinds = Kinds(board.goods);
    const int a = kinds[0];
    const int b = kinds[2];
    const int c = kinds[6];
    // This is a, a, a, b, b, b, c, c, c after its first run has been broken up: the third a has
    // changed places with the first b. The run of c may stay because it ends the sequence.
    EXPECT_EQ(kinds, (std::vector{a, a, b, a, b, b, c, c, c}));
  }
}

TEST_F(DealTest, EachLayerBehindTheSecondHasOneGapAShelfSoTheKindsSetTheLayers) {
  LaunchBare();
  Random random(5);
  // Four open shelves with two empty slots: 10 goods in front, 12 behind, then 8 a layer.
  for (const auto& [kinds, layers] : {std::pair{2, 1}, {4, 2}, {6, 2}, {8, 3}, {12, 4}}) {
    const LevelPlan plan = SquarePlan(kinds, 2);
    const Board board = Deal(plan, KindPool({}, false), {.level = 30}, random);
    EXPECT_EQ(LayersOf(board), layers) << kinds;
    ExpectLawful(board, plan);
  }
}

TEST_F(DealTest, FrameBoxesTakeTheLastGoodsOfTheSequenceInStacksOfTheirSize) {
  LaunchBare();
  Random random(9);
  const LevelPlan plan = SquarePlan(6, 2, 2, 3);
  const Board board = Deal(plan, KindPool({}, false), {.level = 30}, random);
  ExpectLawful(board, plan);
  for (int i = 0; i < 6; ++i) {
    // Of the 18 goods the last six fill two stacks of three, from the front backwards: with i = 4
    // the good lies in box 5 at layer 1.
    const GoodParam& good = board.goods[board.goods.size() - 6 + i];
    EXPECT_EQ(good.slot, (Slot{4 + i / 3, kMiddleColumn, i % 3}));
  }
}

TEST(DealRulesTest, AdjustGoodArrBreaksEveryRunOfThreeButOneThatEndsInTheLastTwoPlaces) {
  // The third of a run changes places with the good after it, so 5, 5, 5, 7 becomes 5, 5, 7, 5.
  // The two cases that share the first nine goods show the end rule: followed by one more good the
  // run of 3 stays, followed by three it is broken.
  const std::pair<std::vector<int>, std::vector<int>> cases[] = {
      {{5, 5, 5, 7, 7, 7}, {5, 5, 7, 5, 7, 7}},
      {{1, 2, 3, 4, 4, 4}, {1, 2, 3, 4, 4, 4}},
      {{4, 4, 4, 1}, {4, 4, 4, 1}},
      {{1, 1, 1, 2, 2, 2, 3, 3, 3}, {1, 1, 2, 1, 2, 2, 3, 3, 3}},
      {{1, 1, 1, 2, 2, 2, 3, 3, 3, 4}, {1, 1, 2, 1, 2, 2, 3, 3, 3, 4}},
      {{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}, {1, 1, 2, 1, 2, 2, 3, 3, 4, 3, 4, 4}},
  };
  for (const auto& [before, after] : cases) {
    std::vector<GoodParam> goods;
    for (const int kind : before) goods.push_back({.index = static_cast<int>(goods.size()), .keyGood = kind});
    AdjustGoodArr(goods);
    EXPECT_EQ(Kinds(goods), after) << testing::PrintToString(before);
  }
}

TEST(BoardRulesTest, ADropTakesItsColumnElseTheFirstFreeOneAndStaysPutOnItsOwnShelf) {
  Board board{.boxes = {{.index = 0}, {.index = 1}, {.index = 2}}};
  // In front, shelf 0 has column 2 free, shelf 1 has columns 0 and 1 free, and shelf 2 is full.
  // The good at layer 1 lies behind column 1 of shelf 1 and must not block a drop there.
  for (const Slot slot : {Slot{0, 0}, {0, 1}, {1, 2}, {1, 1, 1}, {2, 0}, {2, 1}, {2, 2}}) {
    board.goods.push_back({.slot = slot});
  }
  const Slot from{0, 1};
  EXPECT_EQ(DropSlot(board, from, {1, 1}), (Slot{1, 1}));
  EXPECT_EQ(DropSlot(board, from, {1, 2}), (Slot{1, 0}));
  EXPECT_EQ(DropSlot(board, from, {0, 2}), (Slot{0, 2}));
  // On its own shelf a good does not look for another column: if the one under the pointer is
  // taken, it returns to where it came from.
  EXPECT_EQ(DropSlot(board, from, {0, 0}), from);
  EXPECT_EQ(DropSlot(board, from, {2, 1}), std::nullopt);

  board.boxes[0].locked = LockType::Planks;
  EXPECT_FALSE(IsStuck(board));
  // A locked shelf's gaps do not count. With shelves 0 and 1 locked, just the full shelf 2 is
  // left, and no move remains.
  board.boxes[1].locked = LockType::Planks;
  EXPECT_TRUE(IsStuck(board));
}

TEST(BoardRulesTest, StarsFollowTheShareOfTheClockLeft) {
  // Of 300 seconds, 45 are 15 per cent and still earn three stars, while 15 are 5 per cent and
  // earn one. The first case has more time left than the limit, which added seconds can bring
  // about.
  for (const auto& [left, stars] : {std::pair{360, 3}, {45, 3}, {44, 2}, {16, 2}, {15, 1}, {0, 1}}) {
    EXPECT_EQ(GetXingxingNum(left, 300), stars) << left;
  }
}

}  // namespace
}  // namespace vq
