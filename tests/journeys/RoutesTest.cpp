/*
 * Follows the routes between the home page, its dialogs and a level, and checks what they cost in
 * lives, coins and win streak. A test writes a save and launches, then starts from the home page
 * or from a level's quit dialog. It goes on by taps, or calls GameManager directly where a tap
 * would come too late, and judges the route by dialogs, events and the record. Several tests ask
 * twice, since a route must run once however often it is requested.
 */
#include "config/flow/GameManager.h"
#include "support/GameTest.h"
#include "support/TestPlayer.h"

namespace vq {
namespace {

using Events = std::vector<std::string>;

// The ways into and out of a level, over the real home screen and board.
class RoutesTest : public GameTest {
 protected:
  void StartAtHome(int level, int lives) {
    EditSave([&](Data& data) {
      data = {};
      MakeReturningPlayer(data, level);
      // Lives grow back by the time since tCount. Setting it to now keeps the launch from adding
      // any to those given here.
      data.strength = {.count = lives, .tCount = DataManager::Instance().NowSeconds()};
    });
    Launch();
    Wait(6s);
  }

  void StartPaused(int level, int lives) {
    EditSave([&](Data& data) {
      data = {};
      data.boxData.level = level;
      data.strength = {.count = lives, .tCount = DataManager::Instance().NowSeconds()};
    });
    Launch();
    Wait(5s);
    // Set in the running game, so that restarting or quitting has a streak to take away.
    Record().wins.count = 1;
    ASSERT_TRUE(Tap("EventBtnSetting"));
    ASSERT_TRUE(TapWhenReady("EventPauseBtnQuit"));
  }

  void TapTwiceBeforeTheAdvert(std::string_view handler) {
    // While the advert is held, the route waits for it, and the second tap meets the first still
    // under way. Letting go of it allows the route to finish.
    world.adverts.held = true;
    ASSERT_TRUE(Tap(handler));
    ASSERT_TRUE(Tap(handler));
    world.adverts.held = false;
  }
};

TEST_F(RoutesTest, PlayLeadsOnByLevelAndLives) {
  struct Case {
    int level;
    int lives;
    int64_t seconds_later;
    const char* dialog;
  };
  // At level 4 a life leads into the level and no life to GetLives, but 900 seconds later one has
  // grown back. At level 7 the Before dialog comes first, even without a life.
  for (const Case& c : {Case{4, 1, 0, "ActPass"}, Case{4, 0, 0, "GetLives"}, Case{4, 0, 900, "ActPass"},
                        Case{7, 0, 0, "Before"}}) {
    StartAtHome(c.level, c.lives);
    world.clock.Advance(c.seconds_later * 1000);
    GameManager::Instance().mainMenu_startGame(FromState::fromMenu);
    EXPECT_TRUE(WaitForDialog(c.dialog, 1s)) << c.level << ' ' << c.lives;
  }
}

TEST_F(RoutesTest, PlayPressedAgainBeforeTheCurtainStartsOneLevel) {
  StartAtHome(7, 5);
  const Events& heard = Hear({CConst::event_game_start});
  ASSERT_TRUE(TapWhenReady("EventBtnHomeStart2"));
  ASSERT_TRUE(TapWhenReady("EventBtnSure"));
  ASSERT_TRUE(WaitFor([this] { return Dialog().empty(); }));
  // The dialog is gone but the curtain is not there yet. A second start in this gap must add
  // neither a dialog nor another start event.
  GameManager::Instance().mainMenu_startGame(FromState::fromMenu);
  Wait(5s);
  EXPECT_EQ(Dialog(), "");
  EXPECT_EQ(heard.size(), 1);
}

TEST_F(RoutesTest, NothingAtHomeAnswersBetweenADialogLeftForALevelAndItsCurtain) {
  for (const auto& [entry, play] : {std::pair{"EventBtnHomeChallenge", "EventBtnPlay"},
                                    std::pair{"EventBtnHomeStart2", "EventBtnSure"}}) {
    SCOPED_TRACE(entry);
    EditSave([this](Data& data) {
      data = {};
      MakeReturningPlayer(data, 30);
      data.challengeData.guide = {false, false};
    });
    Launch();
    ArriveHome();
    ASSERT_TRUE(TapWhenReady(entry));
    ASSERT_TRUE(TapWhenReady(play));
    // A tap there would open a dialog before the curtain, and its Play a second route.
    EXPECT_TRUE(WaitFor([this] {
      // Checked inside the polled condition, so it holds at every poll of the gap and not just at
      // its end.
      EXPECT_EQ(ReachableButtons().size(), 0) << Dialog();
      return Dialog() == "ActPass";
    }));
  }
}

TEST_F(RoutesTest, RestartCostsALifeAndTheStreakAndCountsLivesEarnedInTheLevel) {
  StartPaused(12, 1);
  // Long enough to earn a life during the level: 1 + 1, less the one for the restart, leaves 1.
  world.clock.Advance(900'000);
  ASSERT_TRUE(Tap("EventQuitBtnRestart"));
  ASSERT_TRUE(WaitForDialog("Before"));
  EXPECT_EQ(Record().strength.count, 1);
  EXPECT_EQ(Record().wins.count, 0);
  EXPECT_FALSE(Record().enterGame);

  const Events& heard = Hear({CConst::event_game_reload, CConst::event_game_start});
  TapTwiceBeforeTheAdvert("EventBtnSure");
  Wait(8s);
  // Two taps, yet one reload followed by one start.
  EXPECT_EQ(heard, (Events{CConst::event_game_reload, CConst::event_game_start}));
  EXPECT_FALSE(ShownBoard()->IsPaused());
}

TEST_F(RoutesTest, CoinsFetchedForALifeLeaveTheLevelPaused) {
  StartPaused(12, 1);
  // The video's 60 coins raise these 40 to 100, the price of a life. That leaves 0 coins and 2
  // lives, and the streak stays because the restart itself never happened.
  Record().numCoin = 40;
  for (const char* button : {"EventQuitBtnRestart", "EventBtnRefill"}) ASSERT_TRUE(TapWhenReady(button));
  ASSERT_TRUE(WaitForDialog("GetCoins"));
  ASSERT_TRUE(Tap("EventBtnFree"));
  ASSERT_TRUE(TapWhenReady("EventBtnRefill"));
  ASSERT_TRUE(WaitForDialog("SettingGame"));
  EXPECT_TRUE(ShownBoard()->IsPaused());
  EXPECT_EQ(Record().strength.count, 2);
  EXPECT_EQ(Record().numCoin, 0);
  EXPECT_EQ(Record().wins.count, 1);
}

TEST_F(RoutesTest, QuitTappedTwiceBeforeItsAdvertCostsOneLife) {
  StartPaused(12, 5);
  ASSERT_TRUE(Tap("EventQuitBtnQuit"));
  Wait(0.4s);
  TapTwiceBeforeTheAdvert("EventQuitBtnQuit");
  ASSERT_TRUE(WaitFor([this] { return Screen() == "menu"; }));
  EXPECT_EQ(world.adverts.shown, std::vector{AdvertKind::Interstitial});
  LaunchBare();
  EXPECT_EQ(Record().strength.count, 4);
  EXPECT_FALSE(Record().enterGame);
}

TEST_F(RoutesTest, AVideoIsPaidAsItClosesAndNoTapGetsThroughThePauseAfterIt) {
  for (const char* counter : {"EventBtnAddCoin", "EventBtnAddStrength"}) {
    SCOPED_TRACE(counter);
    StartAtHome(4, 1);
    ASSERT_TRUE(TapWhenReady(counter));
    ASSERT_TRUE(TapWhenReady("EventBtnFree"));
    Wait(0.3s);
    EXPECT_TRUE(ReachableButtons().empty());
    EXPECT_FALSE(Tap("EventBtnFree"));

    // The relaunch comes during the pause after the video, so the reward must already have been
    // saved by then.
    LaunchBare();
    // Compared as text: two char pointers would be compared by address.
    const bool coins = counter == std::string_view("EventBtnAddCoin");
    // The video is worth 60 coins on top of 100, or 4 lives on top of 1.
    EXPECT_EQ(Record().numCoin, coins ? 160 : 100);
    EXPECT_EQ(Record().strength.count, coins ? 1 : 5);
  }
}

}  // namespace
}  // namespace vq
