/*
 * Plays the dialogs around a level as a player would: boosters, coins, lives, quitting, settings
 * and challenges. Each test edits the record, opens a dialog, taps handlers by name and then
 * checks the record, the events or the scripted services. Several relaunch before the last checks,
 * so that these read what was saved.
 */
#include "Popup/Challenge/Challenge.h"
#include "config/records/Options.h"
#include "kit/manager/AudioManager.h"
#include "support/GameTest.h"

namespace vq {
namespace {

using Events = std::vector<std::string>;

class LevelDialogsTest : public GameTest {
 protected:
  // Tests that need another state change the record after this, before they open their dialog.
  void SetUp() override {
    LaunchBare();
    Record().boxData.level = 12;
    Wait(0.2s);  // the adverts load
  }

  static DataManager& State() { return DataManager::Instance(); }
};

// The first tap on buy cannot be paid for and leads to the video. The video's coins make the
// second one succeed, and the buyer ends up back at the "Before" dialog.
TEST_F(LevelDialogsTest, ABoosterIsBoughtAfterAVideoAndThenChosen) {
  Record().prop[kPropClock].count = 0;
  // One coin short of the price of 180. The video adds 60, so 59 remain after the purchase.
  Record().numCoin = 179;
  Open(CConst::popup_path_before, Options_getLives{.type = FromState::fromMenu});
  ASSERT_TRUE(Tap("EventBtnPropAdd"));
  ASSERT_TRUE(TapWhenReady("EventBtnBuy"));
  ASSERT_TRUE(TapWhenReady("EventBtnFree"));
  ASSERT_TRUE(TapWhenReady("EventBtnBuy"));
  ASSERT_TRUE(WaitForDialog("Before"));
  ASSERT_TRUE(Tap("EventBtnPropChose", 1));
  EXPECT_EQ(Record().prop[kPropClock].state, BeforePropState::choose);

  LaunchBare();
  EXPECT_EQ(Record().numCoin, 179 + 60 - 180);
  EXPECT_EQ(Record().prop[kPropClock].count, 3);
  EXPECT_EQ(Record().boxData.timesCoin.count, 19);
}

TEST_F(LevelDialogsTest, AnUnlimitedBoosterCountsDownAndEnds) {
  // 3725 seconds are 62 minutes and 5 seconds; the label keeps counting minutes past 60 and shows
  // no hours.
  Record().prop[kPropClock].tInfinite = State().NowSeconds() + 3725;
  Open(CConst::popup_path_before, Options_getLives{.type = FromState::fromMenu});
  EXPECT_TRUE(Shows("62:05"));
  // The clock jumps the whole 3725 seconds in milliseconds, and the wait gives the dialog frames
  // in which to notice.
  world.clock.Advance(3'725'000);
  Wait(1s);
  EXPECT_EQ(Record().prop[kPropClock].state, BeforePropState::unChoose);
}

TEST_F(LevelDialogsTest, CoinsFromAVideoPressThePropAgain) {
  Record().countryKey_data = "US";
  const int coins = Record().numCoin;
  // The list is held by reference and goes on filling as events arrive. The final comparison
  // therefore also proves that the closed advert emitted neither event.
  const Events& heard = Hear({CConst::event_game_resume, CConst::event_guide_3});
  Open(CConst::popup_path_getCoins, Options_getCoins{.isGoShop = true, .type = PropType::tip});
  // An advert closed early pays nothing and leaves the dialog open for another try.
  world.adverts.outcome = ScriptedAdverts::Outcome::Close;
  ASSERT_TRUE(Tap("EventBtnFree"));
  Wait(3s);
  EXPECT_EQ(Record().numCoin, coins);
  world.adverts.outcome = ScriptedAdverts::Outcome::Complete;
  ASSERT_TRUE(Tap("EventBtnFree"));
  Wait(3s);
  EXPECT_EQ(Record().numCoin, coins + 50);
  EXPECT_EQ(heard, (Events{CConst::event_game_resume, CConst::event_guide_3}));
}

TEST_F(LevelDialogsTest, TheLivesCountdownGivesItsLifeAndNoneIsSoldToTheFull) {
  // With 898 seconds gone and "00:02" on the label, a life takes 900 seconds. The three-second
  // wait passes that point, and the fifth life fills the player up.
  Record().strength = {.count = 4, .tCount = State().NowSeconds() - 898};
  Record().numCoin = 100;
  Open(CConst::popup_path_getLives);
  EXPECT_TRUE(Shows("00:02"));
  Wait(3s);
  EXPECT_TRUE(Shows("Max"));
  // The button still takes the tap, but at full lives it must cost no coins.
  ASSERT_TRUE(Tap("EventBtnRefill"));
  EXPECT_EQ(Record().strength.count, 5);
  EXPECT_EQ(Record().numCoin, 100);
}

TEST_F(LevelDialogsTest, DecliningLivesAfterAFailureGoesHomeBehindOneCurtain) {
  Record().strength.count = 0;
  const Events& heard = Hear({CConst::event_enter_menu, CConst::event_menu_start});
  Open(CConst::popup_path_before, Options_getLives{.type = FromState::fromFail});
  ASSERT_TRUE(Tap("EventBtnSure"));
  ASSERT_TRUE(WaitForDialog("GetLives"));
  // Set only now, because "Before" was rightly open until "GetLives" replaced it. From here on it
  // must not come back for even one frame.
  on_frame = [this] { ASSERT_NE(Dialog(), "Before"); };
  ASSERT_TRUE(TapWhenReady("EventBtnExit"));
  Wait(10s);
  EXPECT_EQ(heard, (Events{CConst::event_enter_menu, CConst::event_menu_start}));
  EXPECT_TRUE(PopupManager::Instance().IsIdle());
}

TEST_F(LevelDialogsTest, QuittingShowsEachLossAndIgnoresTapsDuringASlide) {
  // A winning streak adds a second page to the losses.
  Record().wins.count = 2;
  Open(CConst::popup_path_settingGame);
  ASSERT_TRUE(Tap("EventPauseBtnQuit"));
  ASSERT_TRUE(Tap("EventQuitBtnQuit"));
  // The tap before started the slide to the second page, so this one falls within it and must not
  // count. Were it taken, the life would already be gone at the check below.
  ASSERT_TRUE(Tap("EventQuitBtnQuit"));
  Wait(0.3s);
  EXPECT_EQ(Record().strength.count, 5);
  ASSERT_TRUE(Tap("EventQuitBtnQuit"));
  EXPECT_TRUE(WaitForDialog("ActPass"));
  // Leaving reports the end of the level once, in spite of the extra tap.
  EXPECT_EQ(AnalyticsEvents("dot_levelOver"), 1);

  LaunchBare();
  EXPECT_EQ(Record().strength.count, 4);
  EXPECT_EQ(Record().wins.count, 0);
}

TEST_F(LevelDialogsTest, SettingsSwitchTheMusicAndTheLanguage) {
  Open(CConst::popup_path_settingHome);
  ASSERT_TRUE(Tap("EventSettingBtnMusic"));
  // The first check reads the setting and the one after the second tap reads the audio device, so
  // both sides of the switch are covered.
  EXPECT_FALSE(AudioManager::Instance().Config().isPlayMusic);
  ASSERT_TRUE(Tap("EventSettingBtnMusic"));
  EXPECT_TRUE(world.audio.music);
  ASSERT_TRUE(Tap("EventBtnPolicy"));
  EXPECT_EQ(world.java.calls.back().argument, "https://site.test/Policy.html");
  ASSERT_TRUE(Tap("EventSettingBtnLanguage"));
  ASSERT_TRUE(Tap("EventLanguageBtnJP"));
  // The open dialog changes its language at once; the relaunch below checks that the choice was
  // saved.
  EXPECT_TRUE(Shows("言語"));

  LaunchBare();
  EXPECT_EQ(Record().langCur, LangFile::jp);
}

TEST_F(LevelDialogsTest, TheTermsAndPrivacyButtonsTakeTapsOnlyInABuildThatKnowsTheSite) {
  for (const std::string site : {"", "https://site.test"}) {
    SCOPED_TRACE(site);
    // The address is set before the launch, so that the game starts with it.
    world.config.site_address = site;
    LaunchBare();
    Open(CConst::popup_path_settingHome);
    for (const char* handler : {"EventBtnService", "EventBtnPolicy"}) {
      // CanTap() and Tap() must agree: a button without a site is not just idle but takes no tap.
      EXPECT_EQ(CanTap(handler), !site.empty()) << handler;
      EXPECT_EQ(Tap(handler), !site.empty()) << handler;
    }
    EXPECT_EQ(JavaCalls("openURL"), site.empty() ? 0 : 2);
  }
  for (const char* page : {"/Service.html", "/Policy.html"}) {
    EXPECT_THAT(world.java.calls,
                testing::Contains(ScriptedJava::Call{"openURL", "https://site.test" + std::string(page)}));
  }
}

// Five finished days earn 80 coins and 5 tips. The reward must arrive exactly once whether the
// game is killed during the flight, the dialog is closed early or the icons land.
TEST_F(LevelDialogsTest, ChallengeChestsArePaidOnceHoweverTheirFlightEnds) {
  enum Ending { kKilled, kClosed, kLanded };
  for (const Ending ending : {kKilled, kClosed, kLanded}) {
    SCOPED_TRACE(ending);
    // The reference stays bound to the stored month, and the assignment gives each round a month
    // with nothing claimed.
    ChallengeMonthParam& month = State().GetChallengeData(2025, 6) = Calendar::NewChallengeMonth(2025, 6);
    // The count is raised inside the index, so days 1 to 5 are marked and the count ends at 5.
    for (month.count = 0; month.count < 5;) month.objDay[++month.count].state = ChallengeState::already;
    const int coins = Record().numCoin;
    const int tips = Record().prop[kPropTip].count;
    Open(CConst::popup_path_challenge);
    if (ending == kClosed) ASSERT_TRUE(Tap("EventBtnHome"));
    Wait(ending == kLanded ? 5s : 1s);
    // One second in, a flight that is still running has not paid yet, while closing the dialog
    // pays straight away.
    EXPECT_EQ(Record().numCoin, coins + (ending == kKilled ? 0 : 80));

    LaunchBare();
    Open(CConst::popup_path_challenge);
    // Long enough for a reward left unpaid by the kill to fly again. For the other endings nothing
    // more may be added.
    Wait(5s);
    EXPECT_EQ(Record().numCoin, coins + 80);
    EXPECT_EQ(Record().prop[kPropTip].count, tips + 5);
    LaunchBare();
  }
  EXPECT_FLOAT_EQ(ChallengeBarFill(10), 0.4875f);
  EXPECT_FLOAT_EQ(ChallengeBarFill(31), 1);
}

TEST_F(LevelDialogsTest, APastChallengeDayCostsAVideo) {
  Open(CConst::popup_path_challenge);
  EXPECT_TRUE(Shows("Play June 11") && Shows("June 2025"));
  // The calendar opens on the current month, and there is no later one to go to.
  EXPECT_FALSE(CanTap("EventBtnRight"));
  ASSERT_TRUE(Tap("EventBtnLeft"));
  ASSERT_TRUE(Tap("EventBtnPlay"));
  ASSERT_TRUE(WaitForDialog("ActPass"));
  EXPECT_EQ(world.adverts.shown, std::vector{AdvertKind::Rewarded});
  // One step left from June is May, and the day played is its last, the 31st.
  EXPECT_EQ(Record().challengeData.about.month, 5);
  EXPECT_EQ(Record().challengeData.about.dayMonth, 31);
  EXPECT_EQ(Record().challengeData.level, 2);
}

}  // namespace
}  // namespace vq
