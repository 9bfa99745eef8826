/*
 * Tests the home page: the dialogs that follow an arrival, the rewards they pay, the entries and
 * tabs, and the refill of lives. A test edits the save first, then launches, and compares the
 * dialogs met on the way home with the expected names in order. A second launch without a change
 * of clock stands for a return on the same day. Moving the clock before a launch stands for a
 * later visit.
 */
#include "MainMenu/MainMenu.h"
#include "kit/manager/popupManager/PopupBase.h"
#include "support/GameTest.h"
#include "support/TestPlayer.h"
#include "widgets/RewardFlight.h"

namespace vq {
namespace {

using Names = std::vector<std::string>;

class HomeTest : public GameTest {
 protected:
  // A returning player who has seen today's offers.
  void Prepare(int level, const std::function<void(Data&)>& edit = [](Data&) {}) {
    // The edit runs last, so a test can override what the returning player was given.
    EditSave([&](Data& data) {
      MakeReturningPlayer(data, level);
      edit(data);
    });
  }

  void ClaimBox(std::string_view dialog) {
    ASSERT_TRUE(WaitForDialog(dialog));
    ASSERT_TRUE(TapWhenReady("EventBtnClaim"));
  }

  // Leaves both boxes one short of full.
  static void NearlyFillBoxes(Data& data) {
    data.boxXingxing.count = DataManager::Instance().GetRewardBoxXinging().total - 1;
    data.boxLevel.count = DataManager::Instance().GetRewardBoxLevel().total - 1;
  }

  // Coins, props and unlimited time together: any reward raises it.
  static int64_t Wealth() {
    // Unlimited time counts as the seconds still to run, and as 0 once it is over: at 1000, an end
    // at 1600 adds 600 and an end at 900 adds nothing.
    const int64_t now = DataManager::Instance().NowSeconds();
    int64_t sum = Record().numCoin + std::max<int64_t>(Record().strength.tInfinite - now, 0);
    for (const Prop& prop : Record().prop) sum += prop.count + std::max<int64_t>(prop.tInfinite - now, 0);
    return sum;
  }
};

TEST_F(HomeTest, AWonLevelOpensBothBoxesAndAsksForARating) {
  Prepare(2, NearlyFillBoxes);
  Launch();
  EXPECT_EQ(ArriveHome(), Names{});
  ASSERT_TRUE(Tap("EventBtnHomeStart2"));
  ASSERT_TRUE(WaitForPlay());
  TestPlayer(*this).Play();
  ASSERT_TRUE(WaitForDialog("GameWin"));
  ASSERT_TRUE(TapWhenReady("EventBtnExit"));
  ASSERT_TRUE(WaitFor([this] { return Screen() == "menu"; }));
  EXPECT_TRUE(Shows(std::to_string(Record().numCoin)));

  // Checked on every frame, so the start button may not come free even for a moment between the
  // two boxes. The hook must be cleared before the last dialog is closed, as the button is due
  // back then.
  on_frame = [this] { EXPECT_FALSE(CanTap("EventBtnHomeStart2")); };
  ClaimBox("OpenBoxXingxing");
  ClaimBox("OpenBoxLevel");
  ASSERT_TRUE(WaitForDialog("Evaluate"));
  on_frame = {};
  EXPECT_EQ(ArriveHome(), Names{"Evaluate"});
  EXPECT_TRUE(Record().owed.empty());
  EXPECT_EQ(Record().boxXingxing.level, 2);
  EXPECT_EQ(Record().boxLevel.level, 2);
  EXPECT_TRUE(Shows("0/" + std::to_string(DataManager::Instance().GetRewardBoxLevel().total)));
  EXPECT_TRUE(Shows(std::to_string(Record().numCoin)));
}

TEST_F(HomeTest, AFilledBoxIsPaidOnceThoughTheGameEndsAtItsDialog) {
  Prepare(4, [](Data& data) {
    NearlyFillBoxes(data);
    // The count is one short of full and this pending unit makes up the difference, so the box is
    // due at launch.
    data.boxXingxing.add = 1;
  });
  Launch();
  ASSERT_TRUE(WaitForDialog("OpenBoxXingxing"));
  const int64_t before = Wealth();
  // Ends the game with the dialog still unclaimed. This start has to pay the reward, and the next
  // one must find nothing left to pay.
  LaunchBare();
  const int64_t paid = Wealth();
  EXPECT_GT(paid, before);
  LaunchBare();
  EXPECT_EQ(Wealth(), paid);
  Launch();
  EXPECT_EQ(ArriveHome(), Names{});
}

TEST_F(HomeTest, OffersDueTogetherComeInTheirOrder) {
  Prepare(16, [](Data& data) {
    data.backMenuNum = 2;
    data.everyDayFirstLoginTime = 0;
  });
  Launch();
  EXPECT_EQ(ArriveHome(), (Names{"giftPack", "springHike", "noAds", "everyDayLogin"}));
  Launch();
  // On the same day the other three stay away and the race offer alone comes back.
  EXPECT_EQ(ArriveHome(), Names{"springHike"});
  EXPECT_EQ(Record().openGiftPackNum, 1);
}

TEST_F(HomeTest, TheLoginCalendarComesOnceADay) {
  // After two returns at this level nothing stamps the day.
  Prepare(16, [](Data& data) {
    data.backMenuNum = 2;
    data.openGiftPackNum = 2;
    data.everyDayFirstLoginTime = 0;
  });
  for (int day = 1; day <= 2; ++day) {
    Launch();
    ASSERT_TRUE(TapWhenReady("ClickGet"));
    Launch();
    // The calendar was claimed earlier on this day, so the second launch must leave it out.
    EXPECT_EQ(ArriveHome(), Names{"springHike"});
    EXPECT_EQ(Record().loginDaysNum, day);
    world.clock.Advance(kMsPerDay);
  }
}

TEST_F(HomeTest, TheSequenceWaitsForARacePageReopenedAtStartUp) {
  Prepare(22, [](Data& data) {
    NearlyFillBoxes(data);
    data.boxLevel.add = 1;
    data.isEvaluate = true;
    data.enterGame = true;
    data.SpringData.joinBool = true;
    data.SpringData.firstOpen = false;
  });
  Launch();
  ASSERT_TRUE(WaitForOverlay("mainSpring"));
  ASSERT_TRUE(WaitFor([this] { return !HasOverlay("mainSpring"); }));
  // The pending unit has not been taken, so the sequence did not start behind the race page. The
  // start button stays blocked until the box has had its turn.
  EXPECT_EQ(Record().boxLevel.add, 1);
  EXPECT_FALSE(CanTap("EventBtnHomeStart2"));
  EXPECT_TRUE(WaitForDialog("OpenBoxLevel"));
}

TEST_F(HomeTest, ARaceThatWasNotReopenedSkipsNothing) {
  Prepare(16, [this](Data& data) {
    NearlyFillBoxes(data);
    data.boxLevel.add = 1;
    data.SpringData.joinBool = true;
    // Joined two days ago, so the race page does not come back at launch. The box dialog must then
    // appear without waiting for it.
    data.SpringData.joinTime = world.clock.unix_milliseconds - 2 * kMsPerDay;
  });
  Launch();
  EXPECT_TRUE(WaitForDialog("OpenBoxLevel"));
}

TEST_F(HomeTest, EntriesAppearAtTheirLevels) {
  const std::pair<const char*, int> entries[] = {{"ClickNoAdsBtn", 7},
                                                 {"EventBtnHomeTower", 8},
                                                 {"ClickSpringHike", 15},
                                                 {"ClickgiftPack", 16},
                                                 {"EventBtnHomeChallenge", 21}};
  for (const auto& [handler, from] : entries) {
    // Tries both sides of each limit: the tower button is absent at level 7 and present at level
    // 8.
    for (const int level : {from - 1, from}) {
      Prepare(level);
      Launch();
      ArriveHome();
      EXPECT_EQ(CanTap(handler), level == from) << handler << " at level " << level;
    }
  }
}

TEST_F(HomeTest, LivesRefillAcrossARestartAndWhileThePageIsShown) {
  Prepare(4, [](Data& data) { data.strength.count = 2; });
  Launch();
  ArriveHome();
  Kill();
  // These 1,900 seconds away bring two lives, from 2 to 4, and not a third. Another 900 seconds
  // with the page open bring the fifth, which reads as full.
  world.clock.Advance(1'900'000);
  Launch();
  ArriveHome();
  EXPECT_EQ(Record().strength.count, 4);
  EXPECT_FALSE(Shows("Full"));
  world.clock.Advance(900'000);
  // Gives the open page a little over a second to notice the new time.
  Wait(1.1s);
  EXPECT_TRUE(Shows("Full"));
  LaunchBare();
  EXPECT_EQ(Record().strength.count, 5);
}

TEST_F(HomeTest, EveryButtonOpensItsDialog) {
  const std::pair<const char*, const char*> buttons[] = {
      {"EventBtnAddStrength", "GetLives"},    {"EventBtnAddCoin", "GetCoins"},
      {"EventBtnSet", "SettingHome"},         {"EventBtnHomeBoxXing", "BoxXingxing"},
      {"EventBtnHomeBoxLevel", "BoxLevel"},   {"EventBtnHomeBank", "Bank"},
      {"EventBtnHomeTower", "ClimbTower"},    {"ClickNoAdsBtn", "noAds"},
      {"ClickgiftPack", "giftPack"},          {"ClickSpringHike", "springHike"},
      {"EventBtnHomeChallenge", "Challenge"}, {"EventBtnHomeStart2", "Before"}};
  // Level 21 is the highest of the entry levels tested above, so all the buttons are on the page.
  Prepare(21, [](Data& data) { data.challengeData.guide.isTouchGift = false; });
  Launch();
  ArriveHome();
  for (const auto& [handler, dialog] : buttons) {
    ASSERT_TRUE(TapWhenReady(handler)) << handler;
    ASSERT_TRUE(WaitForDialog(dialog)) << handler;
    // The dialog has to go before the next button can be tapped.
    PopupManager::Instance().Hide();
  }
}

TEST_F(HomeTest, AWeekOfLoginsLandsOnTheTopBarAndOnPlay) {
  constexpr const char* kPlay = "uiMid/midHome/home_bottom_button";
  constexpr const char* kLives = "uiTop/lives/uiTop_strength_sign";
  Prepare(11, [](Data& data) { data.advert.isRemove = true; });
  // The top bar flies coins of its own.
  for (const std::string target : {"", kPlay, kPlay, kLives, kPlay, kPlay, ""}) {
    world.clock.Advance(kMsPerDay);
    Launch();
    ASSERT_TRUE(TapWhenReady("ClickGet"));
    const int64_t before = Wealth();
    const Ref<Node> icon = RewardProp(Find<PopupBase>()->GetNode().At("content/nodeReward"), 0);
    // The icon turns invisible when its flight ends, so its position is then the landing point.
    ASSERT_TRUE(WaitFor([&] { return icon->Opacity() == 0; }));
    if (!target.empty()) {
      // Closing may have shrunk the dialog's body to a point.
      icon->Parent()->Parent()->SetScale(1);
      const Vec2 miss = icon->WorldPosition() - Find<MainMenu>()->GetNode().At(target).WorldPosition();
      EXPECT_LT(std::hypot(miss.x, miss.y), 1) << target;
    }
    Wait(2s);
    EXPECT_GT(Wealth(), before);
    EXPECT_TRUE(Shows(std::to_string(Record().numCoin)));
    // On the day whose reward flies to the lives, the label gives way to the unlimited time.
    EXPECT_EQ(Shows("Full"), target != kLives);
    Launch();
    EXPECT_EQ(ArriveHome(), Names{});
  }
  // The seventh claim completes the week and the count starts again from 0.
  EXPECT_EQ(Record().loginDaysNum, 0);
}

TEST_F(HomeTest, SomeCountriesCountAsOnlineWithoutANetwork) {
  world.java.network = false;
  for (const std::string country : {"US", "CN"}) {
    world.java.country = country;
    Prepare(4);
    Launch();
    ArriveHome();
    // With the network off in both runs, the country alone decides the result.
    EXPECT_EQ(Record().MultiData.netWorkBool, country == "CN");
    EXPECT_EQ(Record().SpringData.netWorkBool, country == "CN");
  }
}

TEST_F(HomeTest, AChangeOfLanguageReachesEveryPage) {
  Prepare(21);
  Launch();
  ArriveHome();
  const auto read_pages = [this] {
    Names texts;
    // Ends on tab 1, the home page, so the caller can go on from there.
    for (const int tab : {0, 2, 1}) {
      EXPECT_TRUE(TapWhenReady("EventBtnChoseMenu", tab));
      Wait(1s);
      std::ranges::copy(Texts(), std::back_inserter(texts));
    }
    return texts;
  };
  const Names english = read_pages();
  for (const char* handler : {"EventBtnSet", "EventSettingBtnLanguage", "EventLanguageBtnJP"}) {
    ASSERT_TRUE(TapWhenReady(handler));
  }
  ArriveHome();
  const Names switched = read_pages();
  // Without this, a switch that changed nothing would also pass the comparison below.
  EXPECT_NE(switched, english);

  // A fresh start builds every page in the new language.
  Launch();
  ArriveHome();
  EXPECT_EQ(switched, read_pages());
}

TEST_F(HomeTest, AnArrivalIsOnTheHomePageWhicheverWasLeft) {
  Prepare(2);
  Launch();
  ArriveHome();
  ASSERT_TRUE(Tap("EventBtnChoseMenu", 0));
  Wait(1s);
  // The shop tab was left open, and the page must be back on home after these arrivals.
  for (const char* event : {CConst::event_enter_game, CConst::event_enter_menu, CConst::event_menu_start}) {
    EventManager::Instance().Emit(event);
    Wait(0.5s);
  }
  EXPECT_TRUE(CanTap("EventBtnHomeStart2"));
  EXPECT_TRUE(Shows("Home"));
  EXPECT_FALSE(Shows("Shop"));
}

TEST_F(HomeTest, TabsSlideThePagesAndClearTheRedDot) {
  Prepare(4, [](Data& data) { data.boxData.point.theme = true; });
  Launch();
  ArriveHome();
  ASSERT_TRUE(Tap("EventBtnChoseMenu", 1));
  // Opening the home tab leaves the dot alone. Only the themes tab, number 2, clears it.
  EXPECT_TRUE(Record().boxData.point.theme);
  ASSERT_TRUE(Tap("EventBtnChoseMenu", 2));
  EXPECT_FALSE(Record().boxData.point.theme);

  // The shop is asked for while the strip is still on its way to the themes.
  EventManager::Instance().Emit(CConst::event_enter_menuShop);
  Wait(1.5s);
  // The later request wins: the strip turns back from the themes and settles on the shop.
  EXPECT_TRUE(Shows("Shop"));
  EXPECT_FALSE(Shows("Themes"));
  EXPECT_FALSE(CanTap("EventBtnHomeStart2"));
  ASSERT_TRUE(TapWhenReady("EventBtnChoseMenu", 1));
  // Shorter than the waits above, so the start button must be usable soon after the tap.
  Wait(0.4s);
  EXPECT_TRUE(CanTap("EventBtnHomeStart2"));
}

}  // namespace
}  // namespace vq
