/*
 * Checks the rules that give and take lives, boosters, coins, boxes and goods. The first two tests
 * call the pure Economy functions with a fixed time in seconds. The others launch the game, change
 * the live record through Record(), call DataManager and read the same record again. Several also
 * relaunch in the middle, because a reward or a refill has to come out the same when the game was
 * closed in between.
 */
#include <gmock/gmock.h>

#include "support/GameTest.h"

namespace vq {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr int64_t kNow = 1'000'000;

TEST(LivesRule, TimeAddsWholeLivesAndRestartsThePeriod) {
  using enum LivesStatus::Mode;
  // A period lasts 900 seconds, the default tTotal. After 1000 seconds one life is added, the
  // other 100 seconds are lost and a new period of 900 begins. After 4000 seconds four lives are
  // due, but 2 + 4 is cut to the total of 5. A tCount of 0 means that no period runs, so it is
  // started and no life is given for the time since 0. Unlimited time suspends the refill, which
  // is why the count stays 0 in the last case.
  const struct {
    const char* name;
    Strength before;
    bool changed;
    int count;
    LivesStatus::Mode mode;
    int64_t seconds;
  } cases[] = {
      {"mid-period", {.count = 3, .tCount = kNow - 899}, false, 3, Refilling, 1},
      {"one life, the rest dropped", {.count = 3, .tCount = kNow - 1000}, true, 4, Refilling, 900},
      {"capped", {.count = 2, .tCount = kNow - 4000}, true, 5, Full, 0},
      {"no period yet", {.count = 0}, true, 0, Refilling, 900},
      {"full, stale period", {.count = 5, .tCount = 7}, true, 5, Full, 0},
      {"clock set back", {.count = 1, .tCount = kNow + 1000}, false, 1, Refilling, 1000},
      {"unlimited", {.count = 0, .tCount = 7, .tInfinite = kNow + 3725}, false, 0, Unlimited, 3725},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Strength lives = c.before;
    EXPECT_EQ(Economy::RefillLives(lives, kNow), c.changed);
    // The status is taken after the refill, so it shows the new count and the rest of the new
    // period.
    const LivesStatus status = Economy::StatusOf(lives, kNow);
    EXPECT_EQ(status.count, c.count);
    EXPECT_EQ(status.mode, c.mode);
    EXPECT_EQ(status.seconds, c.seconds);
    // A second call at the same moment must find nothing to do, or lives could be gained by asking
    // often.
    EXPECT_FALSE(Economy::RefillLives(lives, kNow));
  }
}

TEST(BoosterStateRule, TheirStateFollowsLevelCountAndUnlimitedTime) {
  using enum BeforePropState;
  // The level comes first: below the unlock level even running unlimited time leaves the booster
  // locked. Then unlimited time wins over the count, and it is over at the very second it ends, as
  // the last case shows. A chosen booster stays chosen while one is left.
  const struct {
    int level, count;
    int64_t ends;
    BeforePropState before, after;
  } cases[] = {
      {5, 3, kNow + 9, Lock, Lock}, {6, 3, 0, Lock, unChoose},        {6, 0, 0, choose, noProp},
      {6, 1, 0, choose, choose},    {6, 0, kNow + 1, Lock, infinite}, {6, 2, kNow, infinite, unChoose},
  };
  for (const auto& c : cases) {
    Prop magnet{.count = c.count, .unlock = 6, .tInfinite = c.ends, .state = c.before};
    Economy::UpdateBoosterState(magnet, c.level, kNow);
    EXPECT_EQ(magnet.state, c.after) << "case " << &c - cases;
  }
}

class EconomyTest : public GameTest {
 protected:
  void SetUp() override { LaunchBare(); }
  static DataManager& State() { return DataManager::Instance(); }
  // The screen has to be set first, since it decides which game the win is booked for.
  static void Win(StateGame screen, const WinParam& win = {}) {
    State().SetGameState(screen);
    State().RefreshDataAfterWin(win);
  }
};

TEST_F(EconomyTest, ASpentLifeComesBackAcrossARestartAndUnlimitedLivesSpendNone) {
  State().StrengthReduce();
  State().SetData();
  // The clock moves in milliseconds while lives count in seconds. 899 seconds after the loss the
  // life is still missing, and one more second completes the period of 900, although the game was
  // restarted within it.
  world.clock.Advance(899'000);
  LaunchBare();
  EXPECT_EQ(State().RefreshStrength().count, 4);
  world.clock.Advance(1000);
  EXPECT_EQ(State().RefreshStrength().count, 5);
  LaunchBare();
  EXPECT_EQ(Record().strength.count, 5);

  Record().strength.count = 0;
  State().StrengthReduce();
  EXPECT_FALSE(State().RefreshStrength().CanPlay());
  State().RefreshDataByReward({PropType::tStrengthInfinite, 60});
  EXPECT_TRUE(State().RefreshStrength().CanPlay());
  Record().strength.count = 2;
  State().StrengthReduce();
  EXPECT_EQ(Record().strength.count, 2);
}

TEST_F(EconomyTest, APropIsSpentOnlyWhenItCanBe) {
  Prop& magnet = Record().prop[kPropMagnet];
  magnet.count = 1;
  magnet.state = BeforePropState::unChoose;
  // UseProp returns how many are left, or -1 when it refuses. A booster must be chosen first, and
  // one on unlimited time is used without lowering the count.
  EXPECT_EQ(State().UseProp(PropType::magnet), -1);
  magnet.state = BeforePropState::infinite;
  EXPECT_EQ(State().UseProp(PropType::magnet), 1);
  magnet.state = BeforePropState::choose;
  EXPECT_EQ(State().UseProp(PropType::magnet), 0);
  EXPECT_EQ(State().UseProp(PropType::magnet), -1);
  EXPECT_EQ(State().UseProp(PropType::coin), -1);
  for (const int left : {2, 1, 0, -1}) EXPECT_EQ(State().UseProp(PropType::hammer), left);
  EXPECT_EQ(State().UseProp(PropType::tip), 2);
  // Spent are one magnet, three hammers and one tip. The use on unlimited time and the refused
  // calls add nothing.
  EXPECT_EQ(Record().usePropNum, 5);
  EXPECT_EQ(AnalyticsEvents("dot_daoju_consume"), 3);
}

TEST_F(EconomyTest, RewardsAreCreditedAndReportedByKind) {
  const int64_t now = State().NowSeconds();
  // One unlimited time is still running and the other ended 100 seconds ago. The first is extended
  // from its end, 100 + 1800 = 1900, while the second starts again from now and ends at 900.
  Record().strength.tInfinite = now + 100;
  Record().prop[kPropClock] = {.count = 0, .tInfinite = now - 100, .state = BeforePropState::noProp};
  State().RefreshDataByReward({PropType::coin, 80}, 2);
  State().RefreshDataByReward({PropType::tStrengthInfinite, 1800});
  State().RefreshDataByReward({PropType::tClockInfinite, 900});
  State().RefreshDataByReward({PropType::strength, 1});
  State().enterChallengeBool = true;
  Record().challengeData.level = 4;
  State().RefreshDataByReward({PropType::clock, 2});

  // The start value is 100, and 80 coins paid twice make 260. The extra life changes nothing
  // because the lives are full already.
  EXPECT_EQ(Record().numCoin, 260);
  EXPECT_EQ(Record().strength.count, 5);
  EXPECT_EQ(Record().strength.tInfinite, now + 1900);
  EXPECT_EQ(Record().prop[kPropClock].tInfinite, now + 900);
  EXPECT_EQ(Record().prop[kPropClock].count, 2);
  EXPECT_EQ(Record().prop[kPropClock].state, BeforePropState::unChoose);
  // Unlimited time sends no report. Value is the level of the game being played, so the last
  // report carries challenge level 4 instead of main level 1.
  EXPECT_THAT(world.http.urls,
              ElementsAre(EndsWith("=coinGet&Value=1&eventType=ad&eventNum=160&gameType=level"),
                          EndsWith("=daoju_free&Value=1&eventType=wxStrength&eventNum=1&gameType=level"),
                          EndsWith("=daoju_free&Value=4&eventType=addTime&eventNum=2&gameType=challenge")));
}

TEST_F(EconomyTest, TheLoginCalendarPaysOnceADayAndStartsAgainAfterAWeek) {
  for (int day = 0; day < 8; ++day) {
    EXPECT_NE(State().ClaimLoginDay(), OwedId::none);
    // The claim only owes the reward. The relaunch pays it, and the second claim shows that the
    // day stays used up after a restart.
    LaunchBare();
    EXPECT_EQ(State().ClaimLoginDay(), OwedId::none);
    world.clock.Advance(kMsPerDay);
  }
  // The eighth claim is day 1 of a new week. Its 20 coins come on top of the starting 100 and the
  // first week's 20 and 100.
  EXPECT_EQ(Record().loginDaysNum, 1);
  EXPECT_EQ(Record().numCoin, 100 + 20 + 100 + 20);
  EXPECT_EQ(Record().prop[kPropHammer].count, 5);
}

TEST_F(EconomyTest, TutorialsAreDueAtTheirOwnLevels) {
  State().SetGameState(StateGame::game);
  std::vector<int> on_board, before;
  // The loop variable is a reference into the record, so counting up moves the player's own level.
  for (int& level = Record().boxData.level; level <= 12; ++level) {
    if (State().CheckNewPlayerGame()) on_board.push_back(level);
    if (State().CheckNewPlayerBefore()) before.push_back(level);
  }
  EXPECT_THAT(on_board, ElementsAre(1, 3, 5, 7, 9));
  EXPECT_THAT(before, ElementsAre(6, 8));
  Record().boxData.level = 7;
  // A prop whose isGuide flag is cleared no longer asks for its tutorial, even at its unlock level
  // 7.
  Record().prop[kPropIce].isGuide = false;
  EXPECT_FALSE(State().CheckNewPlayerGame());
  Record().boxData.level = 1;
  State().SetGameState(StateGame::challenge);
  EXPECT_FALSE(State().CheckNewPlayerGame());
}

TEST_F(EconomyTest, AMainWinMovesTheLevelTheBoxesTheAreaAndTheStreak) {
  Win(StateGame::menu);
  EXPECT_EQ(Record().boxData.level, 1);
  Record().enterGame = true;
  // A negative gain such as -1 is ignored and does not lower the box.
  Win(StateGame::game, {.disBoxGood = 1, .disBoxLevel = -1, .disBoxXingxing = 3});
  EXPECT_EQ(Record().boxGood.add, 1);
  EXPECT_EQ(Record().boxLevel.add, 0);
  EXPECT_EQ(Record().boxXingxing.add, 3);
  EXPECT_FALSE(Record().enterGame);

  // Columns are the level won, the area and the streak after the win. The area follows the level
  // just won: 20 still gives area 1 although the player now stands on 21. Areas differ in length,
  // as 41 and 80 are both in area 3. The streak starts with level 8 and stops at 3.
  const int cases[][3] = {{7, 1, 0},  {8, 1, 1},  {20, 1, 2}, {21, 2, 3},
                          {41, 3, 3}, {80, 3, 3}, {81, 4, 3}, {600, 15, 3}};
  for (const auto& [level, area, streak] : cases) {
    Record().boxData.level = level;
    Win(StateGame::game);
    EXPECT_EQ(Record().boxData.level, level + 1);
    EXPECT_EQ(Record().boxAreas.newArea, area) << level;
    EXPECT_EQ(Record().wins.count, streak) << level;
  }
}

TEST_F(EconomyTest, AChallengeWinMarksItsDayAndLeavesTheMainGameAlone) {
  Record().challengeData.about = {2025, 5, 31, 20239};
  Win(StateGame::challenge, {.disBoxXingxing = 3});
  const ChallengeMonthParam& may = State().GetChallengeData(2025, 5);
  EXPECT_EQ(may.count, 1);
  // 31 May is marked now, so the search back from 11 June (20250) ends at 30 May, which is 20238.
  EXPECT_EQ(DataManager::GetDayTotalCur(may, 20250), 20238);
  EXPECT_EQ(Record().challengeData.level, 2);
  EXPECT_EQ(Record().boxData.level, 1);
  EXPECT_EQ(Record().boxXingxing.add, 0);
}

TEST_F(EconomyTest, BoxRowsLoopAndFollowTheCountryOfThisRun) {
  using Row = std::vector<PropRewardType>;
  using enum PropType;
  // The level boxes repeat 7 rows from row 6 on, so 13 comes back to row 6. The star boxes repeat
  // 7 rows from row 4 on, so 11 comes back to row 4.
  Record().boxLevel.level = 13;
  Record().boxXingxing.level = 11;
  Record().countryKey_data = "US";
  EXPECT_EQ(State().GetRewardBoxLevel().reward, (Row{{tip, 1}, {ice, 1}, {coin, 20}}));
  EXPECT_EQ(State().GetRewardBoxXinging().reward, (Row{{hammer, 1}, {refresh, 1}, {coin, 30}}));
  // The saved country stays US. Only the key of this run changes, and the rows follow it.
  State().countryKey = "AU";
  EXPECT_EQ(State().GetRewardBoxLevel().reward, (Row{{tip, 1}, {ice, 1}}));
  EXPECT_EQ(State().GetRewardBoxXinging().reward, (Row{{hammer, 1}, {refresh, 1}, {coin, 20}}));
}

TEST_F(EconomyTest, AGoodsBoxPastTheTableDrawsThreeLockedGoods) {
  Record().boxGood.level = 14;
  const std::vector<int> locked = State().GetArrGoodLock();
  EXPECT_EQ(locked.size(), 195u);
  const UnlockData box = State().GetRewardBoxGood();
  EXPECT_EQ(box.total, 10);
  EXPECT_EQ(box.goods.size(), 3u);
  // The three goods are drawn at random, so only their origin can be checked.
  EXPECT_THAT(box.goods, testing::IsSubsetOf(locked));
  State().RefreshDataAfterUnlockGood({.goods = {2005, 11002}});
  EXPECT_EQ(State().GetArrGoodLock().size(), 194u) << "only ids from 1000 to 7999 have a group";
}

TEST_F(EconomyTest, APoolHandsBackItsOldestLivingNodeAndDropsItsSurplus) {
  Node& root = Scene::Instance().Root();
  const Ref<Node> first = root.AddChild("a"), second = root.AddChild("b"), third = root.AddChild("c");
  ObjectPoolInfo pool{.max = 1};
  // With a max of 1 the pool keeps the first two nodes, and the third is the surplus that gets
  // destroyed.
  for (const Ref<Node>& node : {first, second, third}) DataManager::PoolPut(node, pool);
  first->Destroy();
  // Destroyed nodes live until the end of the frame, so the references are empty only after a
  // step. PoolGet then has to pass over the dead first node.
  Step();
  EXPECT_FALSE(third);
  EXPECT_EQ(&DataManager::PoolGet({}, pool), second.Get());
}

}  // namespace
}  // namespace vq
