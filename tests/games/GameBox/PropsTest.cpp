/*
 * Drives the in-level props through the buttons and events of a shown board, then checks stock,
 * coins, pause state and goods. A test enters a level with a given stock and purse, may mark
 * boosters and deal the level again, and lets game time run until the effects are over. Results
 * are read from the save record and the current board, so values written to the record must be
 * there before the deal that is to use them.
 */
#include "support/GoodsCheck.h"
#include "support/LevelTest.h"

namespace vq {
namespace {

constexpr int kLockLevel = 20;  // has planks and a box lock
constexpr int kUnits = 3;

class PropsTest : public LevelTest {
 protected:
  static GameBox& Game() { return *ShownBoard(); }
  static int Held(PropIndex prop) { return Record().prop[prop].count; }

  template <class... Values>
  static void Emit(const char* event, Values... values) {
    EventManager::Instance().Emit(event, values...);
  }

  // Deals the level again, so that the boosters act one second from now.
  static void DealWith(std::initializer_list<PropIndex> boosters) {
    // The marks must be in the record before the reload, because the new deal is what takes the
    // boosters up.
    for (const PropIndex booster : boosters) Record().prop[booster].state = BeforePropState::choose;
    Emit(CConst::event_game_reload);
    Emit(CConst::event_game_start);
  }

  // Presses a front good on an open shelf and leaves the finger down. The board must have such a
  // good when this is called.
  void PickUpAGood() {
    const auto good = std::ranges::find_if(Shelves().goods, [](const GoodParam& good) {
      return good.slot.layer == 0 && IsOpenShelf(Shelves().boxes[good.slot.box]);
    });
    Down(Game().WorldPoint(good->slot));
    ASSERT_EQ(PiecesUnder("nodeHeld"), 1);
  }
};

TEST_F(PropsTest, APropCostsAUnitThenCoinsAndThenOpensTheCoinsDialog) {
  struct Case {
    const char* handler;
    const char* country;
    int price;
  };
  // The two refresh rows differ in country alone and expect 20 and 90, so the price has to follow
  // the country.
  for (const Case& test : {Case{"EventBtnTip", "GB", 50},
                           {"EventBtnRefresh", "GB", 20},
                           {"EventBtnRefresh", "US", 90},
                           {"EventBtnTimeIce", "AU", 60}}) {
    SCOPED_TRACE(test.handler);
    const int price = test.price;
    EnterLevel(kLockLevel, 1, 2 * price - 1);
    Record().countryKey_data = test.country;
    world.analytics.events.clear();
    // At price 50 the purse starts at 99. The first tap spends the one unit and leaves 99, the
    // second pays 50 and leaves 49, and the third cannot pay, so the dialog opens with 49
    // untouched.
    for (const int coins : {2 * price - 1, price - 1, price - 1}) {
      EXPECT_FALSE(Game().IsPaused());
      ASSERT_TRUE(TapWhenReady(test.handler));
      EXPECT_EQ(Record().numCoin, coins);
      Wait(1.1s);
    }
    EXPECT_EQ(Dialog(), "GetCoins");
    EXPECT_TRUE(Game().IsPaused());
    EXPECT_EQ(AnalyticsEvents("dot_daoju_consume"), 2);
    EXPECT_EQ(AnalyticsEvents("dot_coinConsume"), 1);
    LaunchBare();
    EXPECT_EQ(Record().numCoin, price - 1);
  }
}

TEST_F(PropsTest, AHeldGoodGoesBackBeforeATipARefreshOrAMagnet) {
  EnterLevel(kLockLevel, kUnits, 0);
  for (const char* event : {CConst::event_guide_3, CConst::event_guide_5}) {
    PickUpAGood();
    Emit(event);
    EXPECT_EQ(PiecesUnder("nodeHeld"), 0);
    EXPECT_TRUE(WaitFor([] { return Game().TakesPress(); }, 1s)) << event;
    Up({});
    Wait(1.1s);
    EXPECT_TRUE(GoodsAreAsShown());
  }

  DealWith({kPropMagnet});
  PickUpAGood();
  Wait(1.1s);
  EXPECT_EQ(PiecesUnder("nodeHeld"), 0);
  // The tip finds other goods than those that ride on the magnet.
  Emit(CConst::event_guide_3);
  EXPECT_EQ(GoodsCount(Shelves()), 12);
  Wait(2s);
  EXPECT_EQ(Held(kPropMagnet), kUnits - 1);
  EXPECT_TRUE(GoodsAreAsShown());
}

TEST_F(PropsTest, OnlyARevivesRefreshPassesTheTipsLockAndAFinishedLevelTakesNoProp) {
  EnterLevel(kLockLevel, kUnits, 0);
  for (const char* handler : {"EventBtnTip", "EventBtnTip", "EventBtnRefresh"})
    ASSERT_TRUE(TapWhenReady(handler));
  EXPECT_EQ(GoodsCount(Shelves()), 3);

  Emit(CConst::event_game_fail);
  // Copied because the revive changes the board's own list. The two are compared with no wait
  // between, so the refresh must happen within the event itself.
  const std::vector<GoodParam> before = Shelves().goods;
  Emit(CConst::event_game_revive, FinishType::failSpace);
  EXPECT_FALSE(std::ranges::equal(before, Shelves().goods, {}, &GoodParam::index, &GoodParam::index));

  Emit(CConst::event_game_fail);
  Wait(2s);
  for (const char* event :
       {CConst::event_guide_3, CConst::event_guide_5, CConst::event_guide_7, CConst::event_guide_9})
    Emit(event);
  EXPECT_TRUE(Game().IsPaused());
  EXPECT_EQ(Record().usePropNum, 1);
}

TEST_F(PropsTest, AMagnetThatTakesTheLastGoodsWinsOnce) {
  for (const bool racing : {false, true}) {
    EnterLevel(2, kUnits, 0);
    // Set after entering and before the deal, so that the deal uses this level.
    Record().boxData.level = 1;  // three kinds
    Record().SpringData.joinBool = racing;
    Record().SpringData.firstOpen = false;
    world.analytics.events.clear();
    DealWith({kPropMagnet});
    const std::vector<std::string>& heard = Hear({CConst::event_enter_springMain});
    Wait(3s);
    EXPECT_TRUE(Game().IsFinished());
    // Outside a race the win is reported once and moves the level from 1 to 2. In a race the level
    // stays 1, no pass is reported, and the race page is asked for once.
    EXPECT_EQ(AnalyticsEvents("dot_levelPass"), racing ? 0 : 1);
    EXPECT_EQ(Record().boxData.level, racing ? 1 : 2);
    EXPECT_EQ(heard.size(), racing ? 1U : 0U);
    EXPECT_EQ(HasOverlay("mainSpring"), racing);
  }
}

TEST_F(PropsTest, AFreezeHoldsTheClockForFifteenSecondsOfPlay) {
  EnterLevel(kLockLevel, kUnits, 0);
  DealWith({});
  ASSERT_TRUE(Tap("EventBtnTimeIce"));
  ASSERT_TRUE(Tap("EventBtnSetting"));
  // These 20 seconds on pause must not use up the freeze. After 15.3 seconds of play the clock
  // still reads its total, and a second later it has lost one.
  Wait(20s);
  ASSERT_TRUE(Tap("EventPauseBtnResume"));
  Wait(15.3s);
  EXPECT_EQ(Game().Clock().count, Game().Clock().total);
  Wait(1s);
  EXPECT_EQ(Game().Clock().count, Game().Clock().total - 1);
}

TEST_F(PropsTest, EachHammerOpensOneShelfAndANewDealDisarmsIt) {
  const auto open_shelves = [] { return std::ranges::count_if(Shelves().boxes, IsOpenShelf); };
  EnterLevel(kLockLevel, 4, 0);
  EXPECT_FALSE(CanTap("EventBtn"));
  ASSERT_TRUE(TapWhenReady("EventBtnHammer"));
  DealWith({});
  EXPECT_FALSE(CanTap("EventBtn"));

  // Of the 4 units one went with the hammer that the new deal disarmed. Each round takes one more,
  // leaving 2 and then 1, so the second press on an armed hammer costs nothing.
  for (const int locks : {2, 1}) {
    EXPECT_EQ(open_shelves(), ShelfCount(Shelves()) - locks);
    for (int press = 0; press < 2; ++press) ASSERT_TRUE(Tap("EventBtnHammer"));
    ASSERT_TRUE(Tap("EventBtn"));
    EXPECT_FALSE(CanTap("EventBtn"));
    EXPECT_EQ(Held(kPropHammer), locks);
    Wait(3s);
  }
  EXPECT_EQ(open_shelves(), ShelfCount(Shelves()));
  // A unit is left, but with no lock to open the press is refused.
  EXPECT_FALSE(Tap("EventBtnHammer"));
}

TEST_F(PropsTest, ARefreshDoesNotRestartABoardThatWasPausedAfterIt) {
  EnterLevel(kLockLevel, kUnits, 0);
  for (const char* handler : {"EventBtnRefresh", "EventBtnSetting"}) ASSERT_TRUE(TapWhenReady(handler));
  // Long enough for the refresh to end, which must not lift the pause set meanwhile.
  Wait(2s);
  EXPECT_TRUE(Game().IsPaused());
}

TEST_F(PropsTest, TheStreaksClocksAddTheirTimeButDoNotRestartAPausedBoard) {
  EnterLevel(kLockLevel, kUnits, 0);
  Record().wins.count = Record().wins.start + 3;
  for (const bool paused : {false, true}) {
    DealWith({});
    Wait(0.7s);
    EXPECT_TRUE(Game().IsPaused());
    // The board is already paused here while the clocks are due, so this pause has to outlast that
    // one.
    if (paused) Emit(CConst::event_game_pause);
    Wait(1.8s);
    EXPECT_EQ(Game().IsPaused(), paused);
    // The clocks add 60 seconds, and the running board has since used one of them, hence 59.
    EXPECT_EQ(Game().Clock().count, Game().Clock().total + (paused ? 60 : 59));
  }
}

TEST_F(PropsTest, HastyPropsAndPausesConserveTheGoodsOnEveryFrame) {
  constexpr std::array kButtons{"EventBtnTip",    "EventBtnRefresh", "EventBtnTimeIce",
                                "EventBtnHammer", "EventBtn",        "EventBtnSetting"};
  Random random(11);
  const auto anywhere = [&] {
    return Game().WorldPoint(
        {random.Range(0, static_cast<int>(Shelves().boxes.size())), random.Range(0, kColumns)});
  };
  for (const int level : {16, 31}) {
    SCOPED_TRACE(level);
    EnterLevel(level, kUnits, 100'000);
    DealWith({kPropMagnet, kPropClock});
    on_frame = [] { ASSERT_TRUE(GoodsAreAsShown()); };
    // A failed ASSERT in on_frame returns from that lambda alone, so HasFailure is what ends the
    // turns. The cap of 400 stops a game that does not finish.
    for (int turn = 0; turn < 400 && !Game().IsFinished() && !HasFailure(); ++turn) {
      // Every fourth turn adds a deliberate move, so the level can be won despite the random
      // drags.
      if (turn % 4 == 3) TestPlayer(*this).MakeMove();
      Down(anywhere());
      Wait(random.Range(0, 20) * kFrameTime);
      // As a second finger would.
      if (turn % 5 == 0) Emit(turn % 3 != 0 ? CConst::event_guide_3 : CConst::event_guide_5);
      Up(anywhere());
      Wait(random.Range(0, 12) * kFrameTime);
      Tap(HasOverlay("GuideRefresh") ? "Button" : kButtons.at(random.Range(0, kButtons.size())));
      if (Game().IsPaused() && !Game().IsFinished()) TapWhenReady("EventPauseBtnResume", 0, 1s);
    }
    on_frame = {};
    EXPECT_TRUE(Game().IsFinished());
    EXPECT_TRUE(Shelves().goods.empty());
  }
}

}  // namespace
}  // namespace vq
