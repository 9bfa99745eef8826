#include "Popup/SpringHike/RaceRules.h"
#include "support/TestPlayer.h"
#include "support/TimeZones.h"

namespace vq {
namespace {

class LiveEventsTest : public ZonedTest {
 protected:
  LiveEventsTest() { SetClock(8 * kHour); }

  static SpringData& TheRace() { return Record().SpringData; }
  static TowerData& Tower() { return Record().towerData; }

  // The game opens on this level, with the player on that step of a race.
  void SaveRace(int level, int step, int players) {
    EditSave([=, this](Data& data) {
      data.boxData.level = level;
      data.boxData.first = true;
      data.SpringData = {.joinTime = world.clock.unix_milliseconds,
                         .joinBool = true,
                         .myLevel = step,
                         .playerNow = players,
                         .firstOpen = false};
    });
  }

  bool WaitForPlay() {
    return WaitFor([this] { return ShownBoard() && !ShownBoard()->IsPaused() && Dialog().empty(); });
  }
  bool WaitForPage() {
    return WaitFor([this] { return HasOverlay("mainSpring"); });
  }
  // Taps through the pages of what would be lost.
  void Confirm(const char* handler, const char* dialog) {
    for (int page = 0; page < 6 && Dialog() == dialog; ++page) {
      Tap(handler);
      Wait(0.8s);
    }
  }
  void AskToLeave(const char* handler) {
    ASSERT_TRUE(TapWhenReady("EventPauseBtnQuit"));
    Wait(0.8s);
    Confirm(handler, "SettingGame");
    ASSERT_TRUE(WaitForDialog("quit_spring"));
  }
  void OpenTower() {
    EventManager::Instance().Emit(CConst::event_init_towerType);
    Open(CConst::popup_path_tower, {}, {.mode = PopupCacheMode::Frequent});
  }
};

TEST(RaceRulesTest, ADropGrowsWithContinuesLeavesOnePlayerAndIsTakenOnce) {
  struct Case {
    int purchases, videos, least;
  };
  Random random(1);
  for (const Case c : {Case{0, 0, 6}, Case{0, 2, 8}, Case{1, 0, 10}, Case{1, 1, 12}}) {
    SpringData race{.myLevel = 6, .add = 1, .payNum = c.purchases, .adsNum = c.videos};
    const int drop = Race::BeginStep(race, random);
    EXPECT_TRUE(drop >= c.least && drop <= c.least + 3) << drop;
    Race::RewindStep(race);
    EXPECT_EQ(Race::BeginStep(race, random), drop);
    EXPECT_EQ(race.playerNow, 100 - drop);
  }
  SpringData few{.add = 1, .playerNow = 3, .exit = true};
  Race::BeginStep(few, random);
  EXPECT_EQ(few.playerNow, 1);
}

TEST_P(LiveEventsTest, MatchmakingEnrolsOnlyWhenItRunsToItsEnd) {
  LaunchBare();
  auto& heard = Hear({CConst::event_enter_springMain});
  for (const bool cancel : {true, false}) {
    Open(CConst::popup_path_SpringHike);
    ASSERT_TRUE(Tap("ClickPlay"));
    ASSERT_TRUE(WaitForDialog("match_spring"));
    Wait(1.3s);
    if (cancel) ASSERT_TRUE(Tap("Close"));
    Wait(2s);
    EXPECT_EQ(TheRace().joinBool, !cancel);
    EXPECT_EQ(heard.size(), cancel ? 0 : 1);
  }
}

TEST_P(LiveEventsTest, TheIntroIsLockedForHalfAnHour) {
  LaunchBare();
  TheRace().beginTime = State().LocalMsSinceYear1() - kHour / 2 + 3000;
  Open(CConst::popup_path_SpringHike);
  EXPECT_TRUE(Shows("0:02") && Shows("15:59:58"));
  EXPECT_FALSE(Tap("ClickPlay"));
  Wait(4s);
  EXPECT_TRUE(Tap("ClickPlay"));
  EXPECT_EQ(TheRace().beginTime, 0);
}

TEST_P(LiveEventsTest, AWonLevelClimbsAStepAndIsThenBooked) {
  SaveRace(2, 0, 100);
  Launch();
  ASSERT_TRUE(WaitForPlay());
  TestPlayer(*this).Play();
  ASSERT_TRUE(WaitForPage());
  ASSERT_TRUE(WaitForDialog("GameWin"));
  EXPECT_FALSE(HasOverlay("mainSpring"));

  LaunchBare();
  EXPECT_EQ(Record().boxData.level, 3);
  EXPECT_EQ(TheRace().myLevel, 1);
  EXPECT_TRUE(TheRace().playerNow >= 91 && TheRace().playerNow <= 94);
}

TEST_P(LiveEventsTest, ThePrizeAndTheLastLevelArePaidOnceWhereverTheAppEnds) {
  SaveRace(2, 6, 2);
  Launch();
  ASSERT_TRUE(WaitForPlay());
  TestPlayer(*this).Play();
  ASSERT_TRUE(WaitForDialog("springWin"));

  SetClock(32 * kHour);
  EditSave([](Data& data) { data.boxData.first = true; });
  Launch();
  ASSERT_TRUE(WaitForDialog("springWin"));
  EXPECT_EQ(Record().boxData.level, 3);
  EXPECT_TRUE(Shows("+3000") && Shows("Winners sharing the prize: 1"));
  const int coins = Record().numCoin;
  ASSERT_TRUE(Tap("ClickGet"));

  LaunchBare();
  EXPECT_EQ(Record().numCoin, coins + 3000);
  EXPECT_FALSE(TheRace().joinBool);
  EXPECT_EQ(TheRace().myLevel, 0);
}

TEST_P(LiveEventsTest, EveryWayOfGivingUpEndsTheRaceAndCostsOneLife) {
  for (const std::string road : {"EventQuitBtnQuit", "EventQuitBtnRestart", "EventBtnGiveUp"}) {
    SCOPED_TRACE(road);
    SaveRace(2, 3, 70);
    EditSave([](Data& data) { data.strength = {}; });
    Launch();
    ASSERT_TRUE(WaitForPlay());
    if (road == "EventBtnGiveUp") {
      ASSERT_TRUE(WaitForDialog("GameFail", 200s));
      Confirm("EventBtnGiveUp", "GameFail");
    } else {
      ASSERT_TRUE(TapWhenReady("EventBtnSetting"));
      AskToLeave(road.c_str());
      ASSERT_TRUE(Tap("ClickBackGame"));
      AskToLeave(road.c_str());
      ASSERT_TRUE(Tap("ClickExit"));
    }
    ASSERT_TRUE(WaitForPage());
    ASSERT_TRUE(WaitFor([this] { return Dialog() == "ActPass" || Dialog() == "Before"; }));
    EXPECT_FALSE(TheRace().joinBool || HasOverlay("mainSpring"));
    EXPECT_EQ(State().giveUpType_spring, "");
    EXPECT_EQ(Record().strength.count, 4);
  }
}

TEST_P(LiveEventsTest, TheRaceEndsAtTheLocalMidnight) {
  for (const int hour : {23, 25}) {
    SetClock(kHour);
    SaveRace(22, 3, 70);
    EditSave([](Data& data) { data.enterGame = false; });
    SetClock(hour * kHour);
    Launch();
    Wait(15s);
    EXPECT_EQ(TheRace().joinBool, hour == 23);
    EXPECT_FALSE(HasOverlay("mainSpring"));
  }
}

TEST_P(LiveEventsTest, ATowerGiftHoldsTheNextDayUntilItIsClaimed) {
  EditSave([](Data& data) { data.boxData.level = 8; });
  Launch();
  ASSERT_TRUE(WaitForPlay());
  EventManager::Instance().Emit(CConst::event_init_towerType);
  ASSERT_TRUE(Tower().joinBool);
  Tower().add = 2;
  State().InitTowerBoxType(2);
  const int coins = Record().numCoin;
  OpenTower();
  ASSERT_TRUE(TapWhenReady("ClickGetAll"));
  EXPECT_EQ(Record().numCoin, coins + 20);
  EXPECT_EQ(Tower().myLevel, 2);
  EXPECT_TRUE(Tower().joinBool && CanTap("ClickPlay"));
  ASSERT_TRUE(Tap("Close"));
  Wait(1s);

  Tower().add = 2;
  State().InitTowerBoxType(4);
  SetClock(32 * kHour);
  const int hammers = Record().prop[kPropHammer].count;
  OpenTower();
  EXPECT_FALSE(Tower().joinBool);
  EXPECT_EQ(AnalyticsEvents("dot_Ta_this_reward_otherDay"), 1);
  ASSERT_TRUE(TapWhenReady("ClickGetAll"));
  EXPECT_EQ(Record().numCoin, coins + 20);
  EXPECT_EQ(Record().prop[kPropHammer].count, hammers + 2);
  EXPECT_TRUE(Tower().joinBool);
  EXPECT_EQ(Tower().myLevel, 0);

  SetClock(47 * kHour + kHour / 2);
  EventManager::Instance().Emit(CConst::event_init_towerType);
  EXPECT_FALSE(Tower().joinBool);
  EXPECT_EQ(Tower().joinTime, 0);
}

INSTANTIATE_TEST_SUITE_P(Zones, LiveEventsTest, testing::ValuesIn(kZones),
                         [](const auto& zone) { return zone.param.name; });

}  // namespace
}  // namespace vq
