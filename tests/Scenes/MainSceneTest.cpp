/*
 * These tests run the full start-up, mostly from a prepared save, and check which screen it leads
 * to and what it changes in the record on the way. Several stop in the very frame in which the
 * first screen is entered, and step on from there to time what follows. The rest cover a pending
 * win, a race left over from an earlier session, and the handling of notices and country codes.
 */
#include "support/GameTest.h"

namespace vq {
namespace {

class MainSceneTest : public GameTest {
 protected:
  // Stops in the frame in which the first screen is entered, before that screen has done anything.
  void LaunchToFirstScreen() {
    Launch();
    // WaitFor returns as soon as the state has passed loading, so the caller sees the screen
    // before its own delays have run.
    ASSERT_TRUE(WaitFor([] { return DataManager::Instance().stateCur > StateGame::loading; }));
  }
};

TEST_F(MainSceneTest, OnlyTheFirstLaunchGoesStraightIntoALevel) {
  LaunchToFirstScreen();
  EXPECT_EQ(Screen(), "game");
  EXPECT_TRUE(Shows("Loading  100%"));
  const auto& heard = Hear({CConst::event_game_start});
  Wait(0.9s);
  // The start event has to fall between 0.9 and 1.1 seconds after the screen is entered, and the
  // loading text must be gone by then.
  EXPECT_TRUE(heard.empty());
  Wait(0.2s);
  EXPECT_EQ(heard.size(), 1);
  EXPECT_FALSE(Shows("Loading  100%"));

  // The same save is launched again, and this time the game has to open the menu.
  LaunchToFirstScreen();
  EXPECT_EQ(Screen(), "menu");
}

TEST_F(MainSceneTest, TheLoadingScreenLeavesTheTweensOfOthersRunning) {
  LaunchToFirstScreen();
  // The tween belongs to an actor that has nothing to do with the loading screen. If leaving that
  // screen stopped it as well, the node would come to rest short of 100.
  Actor other("another screen");
  const Ref<Node> node = Scene::Instance().Root().AddChild("sliding");
  other.Tween(node).MoveX(100, 2s);
  Wait(2.1s);
  EXPECT_EQ(node->Position().x, 100);
}

TEST_F(MainSceneTest, APendingWinIsBookedAtOneStartOnly) {
  EditSave([](Data& data) { data.springParam.tCount = 30; });
  // The win is booked in the first start, and the second must leave the level alone; a repeated
  // booking would show as 3.
  for (int start = 0; start < 2; ++start) {
    Launch();
    Wait(0.5s);
    EXPECT_EQ(Record().boxData.level, 2);
  }
}

TEST_F(MainSceneTest, StartUpEndsARaceWhoseLevelWasAbandonedOrWhoseDayIsOver) {
  // `days_ago` sets how long ago the race was joined, `abandoned` is stored as enterGame and
  // `steps` as myLevel. The last two fields are the expected results.
  struct Case {
    int level;
    int days_ago;
    bool abandoned;
    int steps;
    bool opens;
    bool eliminated;
  };
  // The cases differ in one or two values each. At level 21 nothing opens even though the day is
  // over, while at level 22 it does. On an ended day 6 steps mean elimination and 7 do not. With 7
  // steps the race opens on the day of joining too, and an abandoned level eliminates at once.
  for (const Case& c : {Case{21, 1, false, 3, false, false}, Case{22, 0, false, 3, false, false},
                        Case{22, 1, false, 6, true, true}, Case{22, 0, true, 3, true, true},
                        Case{22, 1, false, 7, true, false}, Case{22, 0, false, 7, true, false}}) {
    EditSave([&](Data& data) {
      data.boxData.first = false;
      data.boxData.level = c.level;
      data.enterGame = c.abandoned;
      // The whole struct is replaced, so fields not named here, such as `exit`, start from their
      // defaults.
      data.SpringData = {.joinTime = world.clock.unix_milliseconds - c.days_ago * kMsPerDay,
                         .joinBool = true,
                         .myLevel = c.steps};
    });
    LaunchToFirstScreen();
    EXPECT_EQ(DataManager::Instance().openSpringMain, c.opens);
    EXPECT_EQ(Record().SpringData.exit, c.eliminated);
    // The mark of an unfinished level must be cleared in every case, or the next start would find
    // it again.
    EXPECT_FALSE(Record().enterGame);
  }
}

TEST_F(MainSceneTest, ShowsNoticesForAMomentAndKeepsTheFirstCountry) {
  Launch();
  Wait(0.5s);
  EventManager& bus = EventManager::Instance();
  bus.Emit(CConst::event_notice, "notice_noMoreGold");
  Wait(0.5s);
  EXPECT_TRUE(Shows("Not enough coins!"));

  // The first code is kept in the record, while countryKey follows the latest one. "KR" leaves
  // hidOrOpen_shop false and "ID" turns it on.
  bus.Emit(CConst::event_getCountry_succ, "KR");
  EXPECT_FALSE(DataManager::Instance().hidOrOpen_shop);
  bus.Emit(CConst::event_getCountry_succ, "ID");
  EXPECT_TRUE(DataManager::Instance().hidOrOpen_shop);
  EXPECT_EQ(DataManager::Instance().countryKey, "ID");
  EXPECT_EQ(Record().countryKey_data, "KR");

  Wait(2s);
  EXPECT_FALSE(Shows("Not enough coins!"));
}

}  // namespace
}  // namespace vq
