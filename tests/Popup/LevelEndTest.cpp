/*
 * Follows the end of a level through the win and loss dialogs and the curtain that leads on.
 * Begin() launches with a clean record, Win() or Lose() opens the dialog, and Interrupt() covers
 * it with another and waits for it to return. The tests then check that money, lives and events
 * are settled once, whatever interrupts or repeated taps occur. Hear() gives a list that grows
 * while the test runs.
 */
#include "Popup/GameWin/MultiplierArrow.h"
#include "config/records/Options.h"
#include "support/GameTest.h"

namespace vq {
namespace {

using Events = std::vector<std::string>;
using Outcome = ScriptedAdverts::Outcome;

// Used for the dialogs that have to survive a suspension by Interrupt().
constexpr PopupParams kKept{.mode = PopupCacheMode::Frequent};

// The dialogs at the end of a level and the curtain after them, with no board underneath.
class LevelEndTest : public GameTest {
 protected:
  void Begin(int level) {
    LaunchBare();
    // Wipes what an earlier round has saved, as many tests call Begin() in a loop.
    Record() = {};
    Record().boxData.level = level;
    Record().enterGame = true;
    DataManager::Instance().SetGameState(StateGame::game);
    Wait(0.5s);
  }

  void Win() { Open(CConst::popup_path_gameWin, WinParam{.tCount = 67, .disBoxXingxing = 3}, kKept); }
  void Lose(FailParam loss = {.numStrength = 1}) { Open(CConst::popup_path_gameFail, loss, kKept); }

  // Suspends the current dialog, as a purchase that arrives does, and lets it come back.
  void Interrupt() {
    // The rating dialog stands in for any dialog that cuts in. It is closed again, and the wait
    // leaves time for the suspended one to come back.
    Open(CConst::popup_path_evaluate, {}, {.isSoon = true});
    ASSERT_TRUE(TapWhenReady("EventBtnExit"));
    Wait(1s);
  }
};

TEST_F(LevelEndTest, CurtainEmitsEachEventOnceWheneverItIsSuspended) {
  Begin(2);
  Events& heard = Hear({CConst::event_enter_menu, CConst::event_menu_start});
  // The moments are spread over the curtain's run, so that it is interrupted before, between and
  // after its events.
  for (const Seconds moment : {0.1s, 1.0s, 1.8s, 2.2s, 2.6s}) {
    heard.clear();
    PopupManager::Instance().Show(
        CConst::popup_path_actPass,
        ActPassParamImpl{.eventStart = CConst::event_enter_menu, .eventFinish = CConst::event_menu_start},
        kKept);
    // The suspension comes at the chosen moment, and the four seconds after it let the curtain
    // finish.
    Wait(moment);
    Interrupt();
    Wait(4s);
    EXPECT_EQ(heard, (Events{CConst::event_enter_menu, CConst::event_menu_start})) << moment.count();
    EXPECT_EQ(Dialog(), "");
  }
}

TEST_F(LevelEndTest, WinPaysOnceAndTakesOneWayOutAcrossSuspensions) {
  Begin(2);
  Record().boxGood.add = 1;
  const Events& heard = Hear({CConst::event_game_load, CConst::event_enter_menu, CConst::event_game_start});
  Win();
  EXPECT_TRUE(Shows("01:07"));
  EXPECT_FALSE(CanTap("EventBtnVideo"));
  Interrupt();
  ASSERT_TRUE(Tap("EventBtnNext"));
  // The result is not checked, since the button may or may not still take taps. What matters is
  // that event_enter_menu is missing from the list below.
  Tap("EventBtnExit");
  Interrupt();
  Wait(8s);

  EXPECT_EQ(heard, (Events{CConst::event_game_load, CConst::event_game_start}));
  EXPECT_EQ(AnalyticsEvents("dot_coinGet"), 1);
  LaunchBare();
  // A clean record holds 100 coins and the win pays 10. A second payment after either suspension
  // would show here.
  EXPECT_EQ(Record().numCoin, 110);
  EXPECT_EQ(Record().boxGood.count, 1);
  EXPECT_EQ(Record().backMenuNum, 0);
}

TEST_F(LevelEndTest, WinLeadsHomeWhenSomethingWaitsThere) {
  // Each reason gives the home screen something to present. They run after Begin(), which would
  // wipe them.
  const std::function<void()> reasons[] = {
      [] { DataManager::Instance().SetGameState(StateGame::challenge); },
      [] { Record().boxLevel.add = DataManager::Instance().GetRewardBoxLevel().total; },
      [] { Record().boxXingxing.add = DataManager::Instance().GetRewardBoxXinging().total; },
      [] { Record().towerData.add = 2; },
  };
  for (const auto& reason : reasons) {
    Begin(3);
    reason();
    Win();
    EXPECT_TRUE(Shows("Continue"));
    ASSERT_TRUE(Tap("EventBtnNext"));
    // The label reaches the new total of 110 before the curtain falls.
    EXPECT_TRUE(WaitFor([this] { return Shows("110"); }));
    ASSERT_TRUE(WaitForDialog("ActPass"));
    EXPECT_EQ(Record().backMenuNum, 1);
  }
}

TEST_F(LevelEndTest, OnlyACompletedVideoMultipliesTheCoins) {
  for (const Outcome outcome : {Outcome::Complete, Outcome::Close, Outcome::Fail, Outcome::None}) {
    world.adverts.outcome = outcome;
    Begin(7);
    Win();
    // The arrow is caught at four times the win of 10. A completed video then brings 100 + 40 =
    // 140, and any other outcome leaves 110.
    ASSERT_TRUE(WaitFor([this] { return Shows("40"); }));
    ASSERT_TRUE(Tap("EventBtnVideo"));
    Wait(0.2s);
    EXPECT_EQ(Record().numCoin, outcome == Outcome::Complete ? 140 : 110);
    Wait(1.5s);
    EXPECT_EQ(CanTap("EventBtnNext"), outcome != Outcome::Complete);
    // "20" appears only if the arrow sweeps on to another multiplier. It must stand still once the
    // video has paid.
    const bool arrow_runs = WaitFor([this] { return Shows("20"); }, 3s);
    EXPECT_EQ(arrow_runs, outcome != Outcome::Complete);
  }
}

TEST_F(LevelEndTest, AWinJustAfterTheRaceHasEndedGoesHomeByItself) {
  Begin(25);
  Record().SpringData.beginTime = DataManager::Instance().LocalMsSinceYear1();
  const Events& heard = Hear({CConst::event_game_load, CConst::event_enter_menu});
  Win();
  // No button is tapped: the dialog has to leave by itself within this time.
  Wait(5s);
  EXPECT_EQ(heard, Events{CConst::event_enter_menu});
  EXPECT_EQ(Record().numCoin, 110);
  EXPECT_EQ(Record().backMenuNum, 1);
}

TEST(MultiplierArrowTest, SweepsEveryMultiplierAndTurnsAtBothEnds) {
  MultiplierArrow arrow;
  std::vector<int> seen{arrow.Multiplier()};
  // The step comes before the test of the position, so a start at the left end does not stop the
  // sweep at once.
  do {
    arrow.Step();
    ASSERT_LE(arrow.X(), 165);
    if (arrow.Multiplier() != seen.back()) seen.push_back(arrow.Multiplier());
  } while (arrow.X() > -90);
  // Each multiplier is noted when it changes, so 5 appears once although the arrow passes it on
  // the way out and back.
  EXPECT_EQ(seen, (std::vector{2, 3, 4, 5, 4, 3, 2}));
  EXPECT_EQ(arrow.X(), -90);
}

TEST_F(LevelEndTest, PlayOnCostsTheCountrysPrice) {
  for (const auto& [country, price] : {std::pair{"GB", 60}, {"US", 90}}) {
    Begin(3);
    Record().countryKey_data = country;
    // Exactly the price, so one coin too many would make the purchase fail and one too few would
    // leave a remainder.
    Record().numCoin = price;
    Events& heard = Hear({CConst::event_game_revive});
    // Only this country's revival may count towards the size checked below.
    heard.clear();
    Lose();
    ASSERT_TRUE(Tap("EventBtnPlayOn"));
    EXPECT_EQ(heard.size(), 1);
    LaunchBare();
    EXPECT_EQ(Record().numCoin, 0);
    EXPECT_EQ(Record().strength.count, 5);
  }
}

TEST_F(LevelEndTest, GiveUpWalksThePagesAndIgnoresTapsDuringASlide) {
  Begin(5);
  Record().wins.count = 2;
  // With the streak this loss fills three pages, so two taps slide and the third gives up.
  Lose({.numStrength = 1, .numSuipian = 3, .numClock = 2});
  for (int page = 0; page < 2; ++page) {
    ASSERT_TRUE(Tap("EventBtnGiveUp"));
    Wait(0.1s);
    // Falls within the slide that the tap before began. If it counted, the player would leave a
    // page early and the life would be gone too soon.
    Tap("EventBtnGiveUp");
    Wait(1s);
    EXPECT_EQ(Record().strength.count, 5);
  }
  ASSERT_TRUE(Tap("EventBtnGiveUp"));
  ASSERT_TRUE(WaitForDialog("ActPass"));

  LaunchBare();
  EXPECT_EQ(Record().strength.count, 4);
  EXPECT_EQ(Record().wins.count, 0);
  EXPECT_EQ(Record().backMenuNum, 1);
  // The level is over in the saved record too, so a relaunch does not take it for one in progress.
  EXPECT_FALSE(Record().enterGame);
}

TEST_F(LevelEndTest, RaceLossStaysOpenAfterASuspensionAndCostsALifeOnlyOnItsUnseenReturn) {
  Begin(25);
  Record().actName = "spring";
  Record().SpringData.joinBool = true;
  const Events& heard = Hear({CConst::event_enter_springMain, CConst::event_enter_menu});
  Lose();
  // A suspension must not pass for a return from the race, which would close the dialog and charge
  // the life.
  Interrupt();
  ASSERT_EQ(Dialog(), "GameFail");
  EXPECT_TRUE(Shows("Time's Up!"));
  for (int page = 0; page < 2; ++page) {
    ASSERT_TRUE(Tap("EventBtnGiveUp"));
    Wait(1s);
  }
  EXPECT_TRUE(Record().SpringData.exit);
  // Giving up the race leads to its own screen first; the life is not taken yet.
  EXPECT_EQ(Record().strength.count, 5);
  EXPECT_EQ(DataManager::Instance().giveUpType_spring, "noTime");

  // The race record is emptied, but giveUpType_spring still holds "noTime" when the dialog opens
  // again. This time it goes home without a tap, takes the life and clears that mark.
  Record().SpringData = {};
  Lose();
  Wait(5s);
  EXPECT_EQ(heard, (Events{CConst::event_enter_springMain, CConst::event_enter_menu}));
  EXPECT_EQ(Record().strength.count, 4);
  EXPECT_EQ(DataManager::Instance().giveUpType_spring, "");
}

}  // namespace
}  // namespace vq
