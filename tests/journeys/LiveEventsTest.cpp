/*
 * Plays the race, the tower and the monthly challenge through the game's own screens, under a
 * clock that the tests set. A test writes a save, launches, taps by handler name and then compares
 * the live record, the dialogs on show and the analytics events. Hours given to SetClock count
 * from the local midnight that begins June 11, so 24 is the next midnight and 32 is eight on the
 * morning after. The save carries over from one launch to the next, so a test that launches again
 * checks what outlived the running game.
 */
#include <cmath>

#include "Popup/SpringHike/RaceRules.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/TestPlayer.h"
#include "support/TimeZones.h"

namespace vq {
namespace {

// Several helpers hold ASSERT macros, and a failed ASSERT returns from the helper only. A caller
// that must stop there too wraps the call in ASSERT_NO_FATAL_FAILURE.
class LiveEventsTest : public ZonedTest {
 protected:
  LiveEventsTest() { SetClock(8 * kHour); }

  // Both accessors return references into the live record, so a test can also write through them
  // while the game runs.
  static SpringData& TheRace() { return Record().SpringData; }
  static TowerData& Tower() { return Record().towerData; }

  // The game opens on this level, with the player on that step of a race.
  void SaveRace(int level, int step, int players) {
    // The join time comes from the clock at this moment, so SetClock has to run first when the day
    // of joining matters. Fields that the braces leave out, such as add and exit, go back to their
    // defaults, which clears what an earlier pass of a loop left in the race.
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

  // The game opens on the home page, with no offer due.
  void SaveHome(int level) {
    // Leaves SpringData alone, so a call after SaveRace moves the start to the home page and keeps
    // the race that was saved.
    EditSave([=, this](Data& data) {
      MakeReturningPlayer(data, level);
      data.boxGood.level = 2;  // levels deal more kinds than a new player has
      data.firstGiftPack = false;
    });
  }
  void DeclineInvitation() {
    ASSERT_TRUE(WaitForDialog("springHike"));
    ASSERT_TRUE(Tap("Close"));
  }
  void WinLevel() {
    ASSERT_TRUE(WaitForPlay());
    TestPlayer(*this).Play();
  }
  // The dialog can be up before its buttons can be reached, hence the second wait. The button is
  // found by its place in the list and tapped by position, not by handler name.
  void ReceivePurchase() {
    world.java.Post("BuySucc", "gold1");
    ASSERT_TRUE(WaitForDialog("OpenBoxShop"));
    ASSERT_TRUE(WaitFor([this] { return !ReachableButtons().empty(); }));
    TapAt(ReachableButtons().back()->GetNode().WorldPosition());
  }

  // The race page is an overlay and not a dialog, so Dialog() and WaitForDialog do not report it.
  bool WaitForPage() { return WaitForOverlay("mainSpring"); }
  // Taps through the pages of what would be lost.
  void Confirm(const char* handler, const char* dialog) {
    // Stops as soon as another dialog is in front. The bound of six keeps a dialog that never
    // closes from hanging the test; the caller's next wait then fails instead.
    for (int page = 0; page < 6 && Dialog() == dialog; ++page) {
      Tap(handler);
      Wait(0.8s);
    }
  }
  // Expects the settings dialog to be open in a level of a joined race, and ends on the question
  // whether to leave that race.
  void AskToLeave(const char* handler) {
    ASSERT_TRUE(TapWhenReady("EventPauseBtnQuit"));
    Wait(0.8s);
    Confirm(handler, "SettingGame");
    ASSERT_TRUE(WaitForDialog("quit_spring"));
  }
  void OpenTower() {
    ASSERT_TRUE(TapWhenReady("EventBtnHomeTower"));
    ASSERT_TRUE(WaitForDialog("ClimbTower"));
  }
  // From the tower's Play, and home again.
  void WinTwoFloors() {
    // Next leads from the first win straight to the dialog before the second floor, so the loop
    // can tap EventBtnSure again. Exit ends the second round.
    ASSERT_TRUE(TapWhenReady("ClickPlay"));
    for (const char* onward : {"EventBtnNext", "EventBtnExit"}) {
      ASSERT_TRUE(TapWhenReady("EventBtnSure"));
      WinLevel();
      ASSERT_TRUE(TapWhenReady(onward));
    }
  }
};

// For what does not depend on the time zone.
class OneZoneEventsTest : public LiveEventsTest {};

TEST(RaceRulesTest, ADropGrowsWithContinuesLeavesOnePlayerAndIsTakenOnce) {
  // The drop may exceed the least value by up to 3. Without continues it is 6 to 9, so a race of
  // 100 goes on with 91 to 94 players, a range that later tests rely on.
  struct Case {
    int purchases, videos, least;
  };
  // A fixed seed makes each run draw the same numbers.
  Random random(1);
  for (const Case c : {Case{0, 0, 6}, Case{0, 2, 8}, Case{1, 0, 10}, Case{1, 1, 12}}) {
    SpringData race{.myLevel = 6, .add = 1, .payNum = c.purchases, .adsNum = c.videos};
    const int drop = Race::BeginStep(race, random);
    EXPECT_TRUE(drop >= c.least && drop <= c.least + 3) << drop;
    // The generator has moved on by the second call, so an equal drop shows that the first one was
    // kept with the race and not drawn again. The player count must then be down by one drop, not
    // two.
    Race::RewindStep(race);
    EXPECT_EQ(Race::BeginStep(race, random), drop);
    EXPECT_EQ(race.playerNow, 100 - drop);
  }
  // Even the smallest drop of 6 would take 3 players below zero; the count stops at 1, which also
  // keeps the prize from being divided by nothing.
  SpringData few{.add = 1, .playerNow = 3, .exit = true};
  Race::BeginStep(few, random);
  EXPECT_EQ(few.playerNow, 1);
}

TEST_P(OneZoneEventsTest, MatchmakingEnrolsOnlyWhenItRunsToItsEnd) {
  LaunchBare();
  auto& heard = Hear({CConst::event_enter_springMain});
  // The cancelled pass comes first, while the player is still outside the race. The list of heard
  // events is held by reference and grows, so it must be empty after this pass and hold one entry
  // after the next.
  for (const bool cancel : {true, false}) {
    Open(CConst::popup_path_SpringHike);
    ASSERT_TRUE(Tap("ClickPlay"));
    ASSERT_TRUE(WaitForDialog("match_spring"));
    // Long enough for the matching to be under way, short enough that it has not finished.
    Wait(1.3s);
    if (cancel) {
      ASSERT_TRUE(Tap("Close"));
      // Another dialog takes the place of the cancelled one. If the matching went on unseen, its
      // end would fall within the next two seconds and either disturb this dialog or enrol the
      // player.
      PopupManager::Instance().Show(CConst::popup_path_springIntroduce);
    }
    Wait(2s);
    EXPECT_EQ(Dialog(), cancel ? "introduce_spring" : "");
    PopupManager::Instance().Hide();
    Wait(1s);
    EXPECT_EQ(TheRace().joinBool, !cancel);
    EXPECT_EQ(heard.size(), cancel ? 0 : 1);
  }
}

TEST_P(LiveEventsTest, TheIntroIsLockedForHalfAnHour) {
  LaunchBare();
  // Puts the start of the half hour 29 minutes and 57 seconds into the past, so 3 seconds of the
  // lock remain. The other countdown runs to local midnight, just under 16 hours away from eight
  // in the morning.
  TheRace().beginTime = State().LocalMsSinceYear1() - kHour / 2 + 3000;
  Open(CConst::popup_path_SpringHike);
  EXPECT_TRUE(Shows("0:02") && Shows("15:59:58"));
  // The reference is read again after the wait, so the dialog has to stay open until then.
  const Image& play = ShownButtons("ClickPlay").at(0)->GetNode().Get<Image>();
  EXPECT_EQ(play.Tint(), kGreyed);
  EXPECT_FALSE(Tap("ClickPlay"));
  Wait(4s);
  EXPECT_EQ(play.Tint(), Color{});
  EXPECT_TRUE(Tap("ClickPlay"));
  // An accepted tap clears the start of the lock.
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

  // The win is checked after a fresh launch, so both the level and the step have to be in the
  // save. One step without continues takes 6 to 9 of the 100 players.
  LaunchBare();
  EXPECT_EQ(Record().boxData.level, 3);
  EXPECT_EQ(TheRace().myLevel, 1);
  EXPECT_TRUE(TheRace().playerNow >= 91 && TheRace().playerNow <= 94);
}

TEST_P(LiveEventsTest, ThePrizeAndTheLastLevelArePaidOnceWhereverTheAppEnds) {
  // The seventh step is the last one. Its drop is larger than the 2 players left, so one winner
  // remains and gets the whole 3000.
  SaveRace(2, 6, 2);
  Launch();
  ASSERT_TRUE(WaitForPlay());
  TestPlayer(*this).Play();
  ASSERT_TRUE(WaitForDialog("springWin"));

  // The app ends with the prize unclaimed and starts again the next morning. The prize must still
  // be offered although the race's day is over, and the level must not be booked a second time.
  SetClock(32 * kHour);
  EditSave([](Data& data) { data.boxData.first = true; });
  Launch();
  ASSERT_TRUE(WaitForDialog("springWin"));
  EXPECT_EQ(Record().boxData.level, 3);
  EXPECT_TRUE(Shows("+3000") && Shows("Winners sharing the prize: 1"));
  // Read once the level is booked and before the claim, so the difference after the relaunch is
  // the prize alone.
  const int coins = Record().numCoin;
  ASSERT_TRUE(Tap("ClickGet"));

  LaunchBare();
  EXPECT_EQ(Record().numCoin, coins + 3000);
  EXPECT_FALSE(TheRace().joinBool);
  EXPECT_EQ(TheRace().myLevel, 0);
}

TEST_P(OneZoneEventsTest, EveryWayOfGivingUpEndsTheRaceAndCostsOneLife) {
  for (const std::string road : {"EventQuitBtnQuit", "EventQuitBtnRestart", "EventBtnGiveUp"}) {
    SCOPED_TRACE(road);
    SaveRace(2, 3, 70);
    // SaveRace does not touch the lives, so without this each road would start with what the one
    // before it left.
    EditSave([](Data& data) { data.strength = {}; });
    Launch();
    ASSERT_TRUE(WaitForPlay());
    if (road == "EventBtnGiveUp") {
      // Nobody plays, so the level has to be lost by itself, which needs the long timeout.
      ASSERT_TRUE(WaitForDialog("GameFail", 200s));
      Confirm("EventBtnGiveUp", "GameFail");
    } else {
      ASSERT_TRUE(TapWhenReady("EventBtnSetting"));
      // The first request is taken back, which must return to the settings with the race intact.
      // The second goes through, and the single life lost below shows that the first cost nothing.
      AskToLeave(road.c_str());
      ASSERT_TRUE(Tap("ClickBackGame"));
      ASSERT_TRUE(WaitForDialog("SettingGame"));
      EXPECT_TRUE(TheRace().joinBool && CanTap("EventPauseBtnResume"));
      AskToLeave(road.c_str());
      ASSERT_TRUE(Tap("ClickExit"));
    }
    ASSERT_TRUE(WaitForPage());
    // Which dialog passes by depends on the road, so either will do. Restarting ends in the game,
    // the other two roads on the menu.
    ASSERT_TRUE(WaitFor([this] { return Dialog() == "ActPass" || Dialog() == "Before"; }));
    EXPECT_FALSE(TheRace().joinBool || HasOverlay("mainSpring"));
    EXPECT_EQ(State().giveUpType_spring, "");
    EXPECT_EQ(Record().strength.count, 4);
    ASSERT_TRUE(WaitFor([this] { return Dialog().empty(); }));
    EXPECT_EQ(Screen(), road == "EventQuitBtnRestart" ? "game" : "menu");
  }
}

TEST_P(OneZoneEventsTest, APurchaseThatArrivesWhileGivingUpDoesNotStrandTheLevel) {
  SaveRace(2, 3, 70);
  Launch();
  ASSERT_TRUE(WaitForPlay());
  ASSERT_TRUE(TapWhenReady("EventBtnSetting"));
  // Going back comes first because it returns to the settings, from where the second round can ask
  // again. Each time the purchase dialog covers the question, which must still take its answer
  // afterwards.
  for (const char* answer : {"ClickBackGame", "ClickExit"}) {
    ASSERT_NO_FATAL_FAILURE(AskToLeave("EventQuitBtnQuit"));
    ReceivePurchase();
    ASSERT_TRUE(TapWhenReady(answer));
  }
  ASSERT_TRUE(WaitForPage());
  // This purchase lands while the race page plays the exit, and the way to the menu must still
  // complete.
  ReceivePurchase();
  EXPECT_TRUE(WaitFor([this] { return Screen() == "menu"; }));
}

TEST_P(OneZoneEventsTest, AStepCutShortDropsItsRivalsOnce) {
  // The two lengths cut the page off right after it appears and well into its run.
  for (const Seconds played : {0.1s, 1.5s}) {
    SaveRace(16, 2, 80);
    SaveHome(16);
    // One step is won but not yet climbed, which makes the launch open the race page.
    EditSave([](Data& data) { data.SpringData.add = 1; });
    Launch();
    ASSERT_TRUE(WaitForPage());
    Wait(played);
    Launch();
    ASSERT_TRUE(WaitForPage());
    ASSERT_TRUE(WaitFor([this] { return !HasOverlay("mainSpring"); }));
    EXPECT_EQ(TheRace().myLevel, 3);
    // One drop of 6 to 9 leaves 71 to 74 of the 80 players. A second drop would leave 68 at most.
    EXPECT_TRUE(TheRace().playerNow >= 71 && TheRace().playerNow <= 74) << TheRace().playerNow;
  }
}

TEST_P(OneZoneEventsTest, DirectMatchmakingCanBeLeftOrLeadsToThePage) {
  SaveHome(15);
  // Cancelling leaves the player outside the race, so the second launch can match again. The flag
  // is set on the running state after each launch and must be used up either way.
  for (const bool cancel : {true, false}) {
    Launch();
    State().hideActOrSpring = true;
    ASSERT_TRUE(WaitForDialog("match_spring"));
    if (cancel) {
      ASSERT_TRUE(Tap("Close"));
      DeclineInvitation();
      EXPECT_TRUE(WaitFor([this] { return CanTap("EventBtnHomeStart2"); }));
    } else {
      EXPECT_TRUE(WaitForPage());
    }
    EXPECT_EQ(TheRace().joinBool, !cancel);
    EXPECT_FALSE(State().hideActOrSpring);
  }
}

TEST_P(OneZoneEventsTest, ARaceRunsFromTheHomePageToThePrize) {
  SaveHome(15);
  Launch();
  DeclineInvitation();
  ASSERT_TRUE(TapWhenReady("ClickSpringHike"));
  ASSERT_TRUE(TapWhenReady("ClickPlay"));
  ASSERT_TRUE(WaitForDialog("introduce_spring"));
  ASSERT_TRUE(TapWhenReady("Close"));
  ASSERT_TRUE(WaitFor([this] { return CanTap("ClickIntroduce"); }));
  ASSERT_TRUE(Tap("Close"));

  // The rules come unasked only once.
  ASSERT_TRUE(TapWhenReady("ClickSpringHike"));
  ASSERT_TRUE(TapWhenReady("ClickPlay"));
  // The first level starts from the race page and the later ones from the win dialog before them.
  // The last step brings the prize dialog first and the win dialog only after the claim.
  for (int step = 1; step <= Race::kTopStep; ++step) {
    SCOPED_TRACE(step);
    if (step > 1) ASSERT_TRUE(TapWhenReady("EventBtnNext"));
    ASSERT_TRUE(WaitForDialog("Before"));
    ASSERT_TRUE(TapWhenReady("EventBtnSure"));
    WinLevel();
    ASSERT_TRUE(WaitForDialog(step < Race::kTopStep ? "GameWin" : "springWin"));
    EXPECT_EQ(TheRace().myLevel, step);
  }

  const int winners = TheRace().playerNow;
  // Seven drops of 6 to 9 leave 37 to 58 winners. Shares are rounded up, so 37 winners get 82
  // coins each, as 3000 / 37 is about 81.08.
  EXPECT_TRUE(winners >= 100 - 7 * 9 && winners <= 100 - 7 * 6) << winners;
  const int coins = Record().numCoin;
  ASSERT_TRUE(Tap("ClickGet"));
  EXPECT_EQ(Record().numCoin, coins + static_cast<int>(std::ceil(3000.0 / winners)));
  ASSERT_TRUE(WaitForDialog("GameWin"));
  Wait(1s);
  EXPECT_FALSE(TheRace().joinBool || HasOverlay("mainSpring"));
  // Levels 15 to 21 were won, one for each step.
  EXPECT_EQ(Record().boxData.level, 22);
  EXPECT_EQ(AnalyticsEvents("dot_huodong_start"), 1);
  EXPECT_EQ(AnalyticsEvents("dot_tianti3_shengli"), 1);
}

TEST_P(OneZoneEventsTest, TheChallengeIsFreeTodayAndCostsAVideoForYesterday) {
  SaveHome(21);
  Launch();
  DeclineInvitation();
  ASSERT_TRUE(TapWhenReady("EventBtnHomeChallenge"));
  ASSERT_TRUE(TapWhenReady("EventBtnGift"));
  const auto videos = [this] { return std::ranges::count(world.adverts.shown, AdvertKind::Rewarded); };
  // Wins the day named by the caption and returns to the challenge dialog, where the next day can
  // be chosen.
  const auto win_day = [this](const char* caption) {
    ASSERT_TRUE(WaitFor([&] { return Shows(caption); }));
    ASSERT_TRUE(TapWhenReady("EventBtnPlay"));
    WinLevel();
    ASSERT_TRUE(TapWhenReady("EventBtnExit"));
    ASSERT_TRUE(WaitForDialog("Challenge"));
  };

  ASSERT_NO_FATAL_FAILURE(win_day("Play June 11"));
  EXPECT_EQ(videos(), 0);
  // Taken as soon as the dialog is back; three seconds later the top bar must show 80 more.
  const int coins = Record().numCoin;
  Wait(3s);
  EXPECT_TRUE(Shows(std::to_string(coins + 80))) << "the top bar";
  EXPECT_GT(Record().strength.tInfinite, State().NowSeconds());

  // A video closed early gives no entry, so the dialog stays. It still counts as shown, which is
  // why two videos are expected after the one that is watched to its end.
  world.adverts.outcome = ScriptedAdverts::Outcome::Close;
  ASSERT_TRUE(Tap("EventBtnPlay"));
  Wait(3s);
  EXPECT_EQ(Dialog(), "Challenge");
  world.adverts.outcome = ScriptedAdverts::Outcome::Complete;
  ASSERT_NO_FATAL_FAILURE(win_day("Play June 10"));
  EXPECT_EQ(videos(), 2);
  EXPECT_TRUE(Shows("Play June 9"));

  LaunchBare();
  // Both days are booked in June, while the ordinary level has not moved.
  EXPECT_EQ(State().GetChallengeData(2025, 6).count, 2);
  EXPECT_EQ(Record().boxData.level, 21);
}

TEST_P(OneZoneEventsTest, TheChallengeIsTaughtOnComingHomeAndAsksForALife) {
  SaveHome(20);
  EditSave([](Data& data) { data.boxData.first = true; });
  Launch();
  WinLevel();
  ASSERT_TRUE(TapWhenReady("EventBtnExit"));
  ASSERT_TRUE(TapWhenReady("EventBtnChallenge"));
  ASSERT_TRUE(TapWhenReady("EventBtnGift"));
  EXPECT_EQ(Dialog(), "Challenge");

  // Leaves one life and spends it through the game's own method, so Play has to ask for lives.
  // Closing that dialog must lead back to the challenge.
  Record().strength.count = 1;
  State().StrengthReduce();
  ASSERT_TRUE(TapWhenReady("EventBtnPlay"));
  ASSERT_TRUE(WaitForDialog("GetLives"));
  ASSERT_TRUE(TapWhenReady("EventBtnExit"));
  ASSERT_TRUE(WaitForDialog("Challenge"));
  Wait(1s);
  EXPECT_TRUE(Overlays().empty());
}

TEST_P(LiveEventsTest, TheRaceEndsAtTheLocalMidnight) {
  // The player joins at one in the morning. At 23 the day is the same; at 25 it is one o'clock on
  // the next day. The zones differ in where UTC midnight falls, so a count by UTC days would show
  // up here.
  for (const int hour : {23, 25}) {
    SetClock(kHour);
    SaveRace(22, 3, 70);
    EditSave([](Data& data) { data.enterGame = false; });
    SetClock(hour * kHour);
    Launch();
    Wait(15s);
    EXPECT_EQ(TheRace().joinBool, hour == 23);
    EXPECT_FALSE(HasOverlay("mainSpring"));
    EXPECT_EQ(AnalyticsEvents("dot_tianti3_chaoshi"), hour == 23 ? 0 : 1);
  }
}

// While the game runs through midnight, the countdowns stop at zero and the race then ends as a launch
// would end it, on the home page and on the race page alike.
TEST_P(LiveEventsTest, TheRaceEndsAtMidnightWhileTheGameRuns) {
  for (const bool on_page : {false, true}) {
    SCOPED_TRACE(on_page);
    SetClock(24 * kHour - 40'000);
    SaveRace(22, 3, 70);
    SaveHome(22);
    Launch();
    ASSERT_TRUE(WaitFor([this] { return CanTap("ClickSpringHike"); }));
    if (on_page) {
      ASSERT_TRUE(Tap("ClickSpringHike"));
      ASSERT_TRUE(WaitForPage());
    }
    // Guards the check below: the way here must leave over 10 seconds before midnight, or the
    // countdowns might already have run out.
    ASSERT_LT(world.clock.unix_milliseconds, Local(24 * kHour - 10'000));
    EXPECT_TRUE(
        std::ranges::any_of(Texts(), [](const std::string& text) { return text.starts_with("00:00:"); }));

    bool wrapped = false;
    // Looks at each frame for a countdown that jumped from zero to nearly a full day.
    on_frame = [&] {
      wrapped =
          wrapped || std::ranges::any_of(Texts(), [](const auto& text) { return text.starts_with("23:5"); });
    };
    ASSERT_TRUE(WaitFor([this] { return TheRace().exit && HasOverlay("mainSpring"); }, 60s));
    EXPECT_GE(world.clock.unix_milliseconds, Local(24 * kHour));
    EXPECT_TRUE(WaitFor([this] { return !HasOverlay("mainSpring"); }));
    // The hook refers to a local variable of this pass, and the invitation to the new race may
    // rightly show nearly 24 hours, so it is removed before either matters.
    on_frame = {};
    EXPECT_FALSE(wrapped);
    EXPECT_FALSE(TheRace().joinBool);
    EXPECT_EQ(AnalyticsEvents("dot_tianti3_chaoshi"), 1);
    // The count above is exact, so the second pass has to start without the first one's events.
    world.analytics.events.clear();
    // The page then starts the home page's day again, which invites the player to today's race.
    EXPECT_TRUE(WaitForDialog("springHike"));
  }
}

// A level that is being played at midnight is played out. Its win climbs no step of the race that ended
// with the day, and the race's end is shown when the player comes home.
TEST_P(LiveEventsTest, ALevelWonAfterMidnightClimbsNoStep) {
  SetClock(24 * kHour - 20'000);
  SaveRace(22, 3, 70);
  Launch();
  ASSERT_TRUE(WaitForPlay());
  ASSERT_TRUE(WaitFor([this] { return world.clock.unix_milliseconds > Local(24 * kHour); }));
  EXPECT_FALSE(HasOverlay("mainSpring"));
  TestPlayer(*this).Play();
  ASSERT_TRUE(WaitForDialog("GameWin"));
  EXPECT_FALSE(HasOverlay("mainSpring"));
  // A won step waits in add until the page moves it to myLevel. The sum stays at 3 only if the win
  // was counted in neither.
  EXPECT_EQ(TheRace().myLevel + TheRace().add, 3);
  EXPECT_EQ(Record().boxData.level, 23);

  ASSERT_TRUE(TapWhenReady("EventBtnExit"));
  ASSERT_TRUE(WaitForPage());
  EXPECT_TRUE(TheRace().exit);
  ASSERT_TRUE(WaitFor([this] { return !HasOverlay("mainSpring"); }));
  EXPECT_FALSE(TheRace().joinBool);
  EXPECT_EQ(TheRace().myLevel, 0);
  EXPECT_EQ(AnalyticsEvents("dot_tianti3_chaoshi"), 1);
  LaunchBare();
  EXPECT_EQ(Record().boxData.level, 23);
}

// The day turns on the home page: the next win is a floor of today's attempt, or of none while yesterday's
// gift waits to be claimed.
TEST_P(LiveEventsTest, ATowerFloorCountsOnTheDayItIsWon) {
  for (const int floors : {1, 2}) {
    SCOPED_TRACE(floors);
    // The pass before this one left the clock a day ahead.
    SetClock(8 * kHour);
    SaveHome(11);
    Launch();
    OpenTower();
    ASSERT_TRUE(TapWhenReady("ClickPlay"));
    for (int floor = 1; floor <= floors; ++floor) {
      ASSERT_TRUE(TapWhenReady("EventBtnSure"));
      WinLevel();
      ASSERT_EQ(Tower().myLevel + Tower().add, floor);
      ASSERT_TRUE(TapWhenReady(floor < floors ? "EventBtnNext" : "EventBtnExit"));
    }
    ASSERT_TRUE(WaitFor([this] { return Screen() == "menu" && Dialog().empty(); }));
    ArriveHome();

    // The day passes without a relaunch, so the running game has to notice it by the next win.
    world.clock.unix_milliseconds += kMsPerDay;
    ASSERT_TRUE(TapWhenReady("EventBtnHomeStart2"));
    ASSERT_TRUE(TapWhenReady("EventBtnSure"));
    WinLevel();
    ASSERT_TRUE(WaitForDialog("GameWin"));
    // One floor earns no gift, so yesterday's attempt gives way and the new win is floor 1, not 2.
    // Two floors leave a gift waiting, so the win adds nothing and the sum stays at 2.
    if (floors == 1) {
      EXPECT_TRUE(State().IsSameDay(Tower().joinTime));
      EXPECT_TRUE(Tower().joinBool);
      EXPECT_EQ(Tower().myLevel + Tower().add, 1);
    } else {
      EXPECT_FALSE(Tower().joinBool);
      EXPECT_TRUE(Tower().haveGiftpack);
      EXPECT_EQ(Tower().myLevel + Tower().add, 2);
      EXPECT_EQ(AnalyticsEvents("dot_Ta_this_reward_otherDay"), 1);
    }
  }
}

// A challenge level that is being played at midnight is won for the day that was chosen. The day's free
// videos come back at once; the challenge's today moves on once the player is home.
TEST_P(LiveEventsTest, ADayTurnsWhileAChallengeLevelIsPlayed) {
  SetClock(24 * kHour - 60'000);
  SaveHome(21);
  // Both start at zero so that their return to 20 at midnight can be seen.
  EditSave([](Data& data) { data.boxData.timesCoin.count = data.boxData.timesLive.count = 0; });
  Launch();
  DeclineInvitation();
  ASSERT_TRUE(TapWhenReady("EventBtnHomeChallenge"));
  ASSERT_TRUE(TapWhenReady("EventBtnGift"));
  ASSERT_TRUE(WaitFor([this] { return Shows("Play June 11"); }));
  ASSERT_TRUE(TapWhenReady("EventBtnPlay"));
  ASSERT_TRUE(WaitForPlay());
  ASSERT_TRUE(WaitFor([this] { return world.clock.unix_milliseconds > Local(24 * kHour); }, 60s));
  EXPECT_EQ(Record().boxData.timesCoin.count, 20);
  EXPECT_EQ(Record().boxData.timesLive.count, 20);
  // The videos are back, but the challenge still holds June 11, so the win below is booked for
  // that day and June 12 stays unplayed.
  EXPECT_EQ(Record().challengeData.about.dayMonth, 11);

  TestPlayer(*this).Play();
  ASSERT_TRUE(TapWhenReady("EventBtnExit"));
  ASSERT_TRUE(WaitForDialog("Challenge"));
  EXPECT_EQ(State().GetChallengeData(2025, 6).objDay.at(11).state, ChallengeState::already);
  EXPECT_EQ(State().GetChallengeData(2025, 6).objDay.at(12).state, ChallengeState::notplay);
  EXPECT_TRUE(Shows("Play June 12"));
  PopupManager::Instance().Hide();
  ASSERT_TRUE(WaitFor([] { return Record().challengeData.about.dayMonth == 12; }));
  EXPECT_EQ(Record().challengeData.about.dayTotal, kJune11 + 1);
}

TEST_P(LiveEventsTest, ATowerGiftHoldsTheNextDayUntilItIsClaimed) {
  SaveHome(11);
  Launch();
  OpenTower();
  ASSERT_NO_FATAL_FAILURE(WinTwoFloors());
  OpenTower();
  const int coins = Record().numCoin;
  ASSERT_TRUE(TapWhenReady("ClickGetAll"));
  EXPECT_EQ(Record().numCoin, coins + 20);
  EXPECT_EQ(Tower().myLevel, 2);
  EXPECT_TRUE(Tower().joinBool && CanTap("ClickPlay"));
  ASSERT_TRUE(Tap("Close"));
  Wait(1s);

  // Sets two more floors as won, on top of the two already climbed, without playing them. The box
  // state is set up for floor 4 to match.
  Tower().add = 2;
  State().InitTowerBoxType(4);
  SetClock(32 * kHour);
  const int hammers = Record().prop[kPropHammer].count;
  OpenTower();
  EXPECT_FALSE(Tower().joinBool);
  EXPECT_EQ(AnalyticsEvents("dot_Ta_this_reward_otherDay"), 1);
  ASSERT_TRUE(TapWhenReady("ClickGetAll"));
  // This gift holds two hammers and no coins, so the coins stay where the first claim left them.
  // Claiming it also opens the new day's attempt at floor 0.
  EXPECT_EQ(Record().numCoin, coins + 20);
  EXPECT_EQ(Record().prop[kPropHammer].count, hammers + 2);
  EXPECT_TRUE(Tower().joinBool);
  EXPECT_EQ(Tower().myLevel, 0);
  ASSERT_TRUE(Tap("Close"));

  // At night the tower is shut, but a gift that was reached can still be claimed.
  Tower().add = 2;
  State().InitTowerBoxType(2);
  // Half past eleven on the second evening, after closing time. The claim pays another 20 coins
  // but, unlike the one in the morning, starts no new attempt.
  SetClock(47 * kHour + kHour / 2);
  OpenTower();
  EXPECT_TRUE(Shows("Open daily 07:00-23:00"));
  ASSERT_TRUE(Tap("ClickGetAll"));
  LaunchBare();
  EXPECT_EQ(Record().numCoin, coins + 40);
  EXPECT_FALSE(Tower().joinBool || Tower().haveGiftpack);
  EXPECT_EQ(Tower().joinTime, 0);
}

// These tests depend on local midnight and run in every listed zone; the suite below runs in the
// first zone only.
INSTANTIATE_TEST_SUITE_P(Zones, LiveEventsTest, testing::ValuesIn(kZones),
                         [](const auto& zone) { return zone.param.name; });
INSTANTIATE_TEST_SUITE_P(Tokyo, OneZoneEventsTest, testing::Values(kZones[0]),
                         [](const auto& zone) { return zone.param.name; });

}  // namespace
}  // namespace vq
