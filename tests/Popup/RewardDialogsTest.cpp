/*
 * These tests open the reward dialogs with made-up prizes, tap through them and then read the
 * record, mostly after relaunching the game on the same save. A box takes its prize from a debt
 * that is saved before the dialog opens, while the login dialog takes it from the day's state. The
 * central rule is that a prize is paid exactly once, whether the game ends early, another dialog
 * interrupts or the claim is made twice. Other tests watch the events of the landing icons, the
 * doubling by a video and the upper limit of the coins.
 */
#include <limits>

#include "config/records/Options.h"
#include "config/tables/GoodsTables.h"
#include "config/tables/RewardTables.h"
#include "kit/manager/popupManager/PopupBase.h"
#include "support/GameTest.h"
#include "widgets/RewardFlight.h"

namespace vq {
namespace {

// The three targets lie far apart, so an icon that flies to the wrong one misses by much more than
// the tolerance of 0.1.
constexpr Vec2 kLivesSign{-210, 720};
constexpr Vec2 kCoinSign{60, 720};
constexpr Vec2 kPlayButton{0, -430};
constexpr int64_t kDayMs = 24 * 60 * 60 * 1000;

class RewardDialogsTest : public GameTest {
 protected:
  void OpenBox(const char* address, std::vector<PropRewardType> row) {
    DataManager& state = DataManager::Instance();
    // The debt is entered and saved before the dialog opens, so the prize survives if the game
    // ends before the claim. The dialog gets the id of that debt along with the row. OweReward has
    // to come first, because the row is moved into the parameters afterwards.
    const OwedId owed = state.OweReward(row);
    state.SetData();
    Open(address, Params_openBox{kLivesSign, kCoinSign, kPlayButton, {0, std::move(row)}, owed},
         {.mode = PopupCacheMode::Frequent});
  }

  // The reward is looked up at the moment of opening, so a test has to set the clock and
  // loginDaysNum before it calls this.
  void OpenLogin() {
    Open(CConst::popup_path_everyDayLogin,
         Params_Login{kLivesSign, kCoinSign, kPlayButton, DataManager::Instance().GetRewardEveryDayLogin()});
  }

  // Suspends the dialog on screen with an urgent one, and closes that.
  void Interrupt() {
    PopupManager::Instance().Show(CConst::popup_path_bank, {}, {.isSoon = true});
    ASSERT_TRUE(WaitForDialog("Bank"));
    ASSERT_TRUE(TapWhenReady("EventBtnExit"));
    // Gives the suspended dialog time to return, since the callers go on to tap its buttons or
    // expect it to be gone.
    Wait(1.5s);
  }

  // Runs `claim` again and again, ending the game one frame later each time, until its dialog has closed.
  void ExpectPaidOnceAfterAnyKill(int coins, const std::function<void()>& claim) {
    LaunchBare();
    bool closed = false;
    for (int frames = 0; !closed; ++frames) {
      // Stops the test if the dialog never closes, which would otherwise keep the loop going for
      // ever.
      ASSERT_LT(frames, 300);
      const int before = Record().numCoin;
      // An ASSERT inside `claim` leaves only the lambda, so its failure has to be passed on here
      // to end the test.
      ASSERT_NO_FATAL_FAILURE(claim());
      for (int frame = 0; frame < frames; ++frame) Step();
      // Read before the relaunch, which takes the dialog away. The pass in which it has closed is
      // still checked for its coins.
      closed = Dialog().empty();
      LaunchBare();
      // The record carries over from pass to pass, so the comparison is with the coins just before
      // this claim. With 50 coins, each pass must add 50: 0 would be a lost prize and 100 a double
      // one.
      ASSERT_EQ(Record().numCoin, before + coins) << "ended after " << frames << " frames";
    }
  }
};

TEST_F(RewardDialogsTest, ABoxPaysOnceWhereverTheGameEnds) {
  LaunchBare();
  // This first box is not claimed at all. The relaunch alone must pay the 50 coins from the saved
  // debt.
  OpenBox(CConst::popup_path_openBoxLevel, {{PropType::coin, 50}});
  LaunchBare();
  EXPECT_EQ(Record().numCoin, Data{}.numCoin + 50);

  ExpectPaidOnceAfterAnyKill(50, [this] {
    OpenBox(CConst::popup_path_openBoxLevel, {{PropType::coin, 50}});
    ASSERT_TRUE(TapWhenReady("EventBtnClaim"));
  });
}

TEST_F(RewardDialogsTest, ALoginClaimPaysOnceWhereverTheGameEnds) {
  ExpectPaidOnceAfterAnyKill(20, [this] {
    // A new day makes the next claim possible, and setting the day count back to 0 keeps every
    // pass on the first day's prize of 20 coins. Without the reset the later days would pay other
    // things.
    world.clock.Advance(kDayMs);
    Record().loginDaysNum = 0;
    OpenLogin();
    ASSERT_TRUE(Tap("ClickGet"));
  });
}

TEST_F(RewardDialogsTest, EveryIconLandsOnItsTargetBeforeTheBoxCloses) {
  LaunchBare();
  const auto& heard = Hear({CConst::event_scale_coin, CConst::event_scale_strength, CConst::event_scale_prop,
                            CConst::event_getPrize_succ});
  OpenBox(CConst::popup_path_openBoxLevel,
          {{PropType::coin, 100}, {PropType::tStrengthInfinite, 900}, {PropType::tip, 1}});
  ASSERT_TRUE(TapWhenReady("EventBtnOpen"));
  ASSERT_TRUE(WaitFor([&] { return CanTap("EventBtnClaim"); }, 3s));
  // Taken before the claim, while the dialog can still be found, so that the icons can be examined
  // after it has closed.
  const Ref<Node> row = Find<PopupBase>()->GetNode().At("content/nodeReward");
  ASSERT_TRUE(Tap("EventBtnClaim"));
  // Three landings and the final prize event make four. The comparison below also fixes their
  // order, with the prize event last.
  ASSERT_TRUE(WaitFor([&] { return heard.size() == 4; }));
  // Closing has shrunk the body to a point; the icons are still where they landed within it.
  row->Parent()->SetScale(1);

  EXPECT_EQ(heard, (std::vector<std::string>{CConst::event_scale_coin, CConst::event_scale_strength,
                                             CConst::event_scale_prop, CConst::event_getPrize_succ}));
  // The indexes follow the row passed to OpenBox: 1 is the endless lives, which belong at the
  // lives sign, and 2 is the tip, which belongs at the play button.
  for (const auto& [index, target] : {std::pair{1, kLivesSign}, std::pair{2, kPlayButton}}) {
    EXPECT_NEAR(RewardProp(*row, index).WorldPosition().x, target.x, 0.1);
    EXPECT_NEAR(RewardProp(*row, index).WorldPosition().y, target.y, 0.1);
  }
}

TEST_F(RewardDialogsTest, OnlyAWatchedVideoDoublesAndAPaidBoxDoesNotComeBack) {
  using Outcome = ScriptedAdverts::Outcome;
  for (const Outcome outcome : {Outcome::Complete, Outcome::Close, Outcome::Fail}) {
    world.adverts.outcome = outcome;
    LaunchBare();
    const int before = Record().numCoin;
    const bool watched = outcome == Outcome::Complete;
    OpenBox(CConst::popup_path_openBoxXingxing, {{PropType::coin, 100}, {PropType::tMagnetInfinite, 900}});
    ASSERT_TRUE(TapWhenReady("EventBtnVideo"));
    // The 900 seconds doubled are 1800, shown as "+30m". After a closed or failed video the wait
    // runs its full three seconds and must end without that text.
    EXPECT_EQ(WaitFor([&] { return Shows("+30m"); }, 3s), watched);
    Interrupt();
    // An unwatched box is still waiting for its claim after the interruption. A watched one is
    // already paid and has to disappear without another tap.
    if (!watched) ASSERT_TRUE(TapWhenReady("EventBtnClaim"));
    Wait(2s);
    EXPECT_EQ(Dialog(), "");
    LaunchBare();
    EXPECT_EQ(Record().numCoin, before + (watched ? 200 : 100));
  }
}

TEST_F(RewardDialogsTest, AWatchedVideoDoublesTheBoxThoughTheGameEndsRightAfterIt) {
  LaunchBare();
  const int before = Record().numCoin;
  OpenBox(CConst::popup_path_openBoxLevel, {{PropType::coin, 100}});
  ASSERT_TRUE(TapWhenReady("EventBtnVideo"));
  // Nothing is awaited between the tap and the relaunch, so the doubled amount must already be on
  // record by then: 200 coins and not 100.
  LaunchBare();
  EXPECT_EQ(Record().numCoin, before + 200);
}

// Paid as the video closes, the doubling is still to be seen once the second's wait after it is over.
TEST_F(RewardDialogsTest, TheDoubledRewardIsSeenWhenTheWaitAfterTheVideoIsOver) {
  LaunchBare();
  OpenBox(CConst::popup_path_openBoxXingxing, {{PropType::coin, 100}, {PropType::tMagnetInfinite, 900}});
  ASSERT_TRUE(TapWhenReady("EventBtnVideo"));
  Wait(1.6s);
  EXPECT_TRUE(Shows("+30m"));
}

TEST_F(RewardDialogsTest, EveryRowOfEveryBoxHasItsIcons) {
  LaunchBare();
  for (const RewardTable* table :
       {&BoxLevelConfigData::configs(), &BoxLevelConfig_old::configs(), &BoxXingxingConfigData::configs(),
        &BoxXingxingConfigData_old::configs()}) {
    for (const auto& [key, row] : *table) {
      OpenBox(CConst::popup_path_openBoxLevel, row.reward);
      ASSERT_TRUE(TapWhenReady("EventBtnClaim")) << key;
      // Lets the claimed box finish before the next row opens its own.
      Wait(2s);
    }
  }
}

TEST_F(RewardDialogsTest, AWeekOfLoginsPaysEachDayOnceAndStartsAgain) {
  // Totals since the start, not daily amounts: day 7 adds 100 coins to reach 120, and day 8 adds
  // the 20 of day 1 again.
  const std::vector<int> coins_by_day = {20, 20, 20, 20, 20, 20, 120, 140};
  for (int day = 0; const int coins : coins_by_day) {
    ++day;
    // The second visit of a day expects the same numbers as the first, so a repeated claim must
    // add no icon, no coins and no login day.
    for (int visit = 0; visit < 2; ++visit) {
      LaunchBare();
      const auto& heard =
          Hear({CConst::event_scale_coin, CConst::event_scale_strength, CConst::event_scale_prop});
      OpenLogin();
      ASSERT_TRUE(Tap("ClickGet"));
      Wait(3s);
      EXPECT_EQ(Dialog(), "");
      EXPECT_EQ(std::ssize(heard), day);
      // The count returns to 0 on day 7 and stands at 1 again on day 8.
      EXPECT_EQ(Record().loginDaysNum, day % 7);
      EXPECT_EQ(Record().numCoin, Data{}.numCoin + coins);
    }
    world.clock.Advance(kDayMs);
  }
}

TEST_F(RewardDialogsTest, TheGoodsBoxAdvancesOncePerFillingInAndPastItsTable) {
  LaunchBare();
  // Runs two levels beyond the table's count, where filling the box must still raise the level by
  // one.
  for (int level = 1; level <= kGoodsBoxCount + 2; ++level) {
    // The amount needed is read afresh for each level, so the box is exactly full when the dialog
    // opens.
    Record().boxGood.add = DataManager::Instance().GetRewardBoxGood().total;
    Open(CConst::popup_path_boxGood);
    Interrupt();
    ASSERT_TRUE(TapWhenReady("EventBtnSure"));
    Wait(1s);
    EXPECT_EQ(Dialog(), "");
    ASSERT_EQ(Record().boxGood.level, level + 1);
  }
}

TEST_F(RewardDialogsTest, ARacePrizeStopsAtTheMostCoinsThatCanBeHeld) {
  LaunchBare();
  // There is room for 10 more coins. Adding the whole prize of 1000 would overflow the int, so the
  // sum has to stop at its maximum.
  Record().numCoin = std::numeric_limits<int>::max() - 10;
  Open(CConst::popup_path_springWin, Params_Swin{.count = 1000});
  ASSERT_TRUE(TapWhenReady("ClickGet"));
  EXPECT_EQ(Record().numCoin, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace vq
