#include "config/records/Options.h"
#include "support/GameTest.h"
#include "support/TestPlayer.h"

namespace vq {
namespace {

using Names = std::vector<std::string>;

class PropsJourneyTest : public GameTest {
 protected:
  static const Board& Shelves() { return ShownBoard()->GetBoard(); }

  bool WaitForPlay() {
    return WaitFor(
        [this] { return ShownBoard() != nullptr && !ShownBoard()->IsPaused() && Dialog().empty(); });
  }

  bool WaitForOverlay(const char* name) {
    return WaitFor([this, name] { return HasOverlay(name); });
  }

  // Deals that level to a player who holds `units` of each prop and is past their tutorials.
  void EnterLevel(int level, int units, int coins) {
    EditSave([](Data& data) { data.boxData.level = 2; });
    Launch();
    ASSERT_TRUE(WaitForPlay());
    Record().boxData.level = level;
    Record().boxGood.level = kGoodsBoxCount;
    Record().numCoin = coins;
    for (Prop& prop : Record().prop) {
      prop.count = units;
      prop.isGuide = false;
    }
    for (const char* event : {CConst::event_game_reload, CConst::event_game_start})
      EventManager::Instance().Emit(event);
  }
};

TEST_F(PropsJourneyTest, NoOfferLiesOverTheFailureDialogEvenOneThatWasStillLoading) {
  EnterLevel(12, 1, 0);
  ASSERT_TRUE(WaitForOverlay("GuideRefreshtip"));
  for (const char* event : {CConst::event_guide_refresh, CConst::event_game_fail})
    EventManager::Instance().Emit(event);
  ASSERT_TRUE(WaitForDialog("GameFail"));
  EXPECT_EQ(Overlays(), Names{});
}

TEST_F(PropsJourneyTest, TheIdleHintUsesATipAndThenOffersTheRefresh) {
  EnterLevel(12, 1, 0);
  Record().prop[kPropRefresh].isGuide = true;
  for (const PropIndex prop : {kPropTip, kPropRefresh}) {
    ASSERT_TRUE(WaitForOverlay("GuideRefreshtip"));
    ASSERT_TRUE(TapWhenReady("Button"));
    EXPECT_EQ(Record().prop[prop].count, 0);
    EXPECT_EQ(Overlays(), Names{});
  }
}

TEST_F(PropsJourneyTest, APropThatRanShortOfCoinsFiresAfterAVideo) {
  EnterLevel(8, 0, 0);
  ASSERT_TRUE(Tap("EventBtnTip"));
  ASSERT_TRUE(TapWhenReady("EventBtnFree"));
  EXPECT_EQ(GoodsCount(Shelves()), 0);
  ASSERT_TRUE(WaitForPlay());
  EXPECT_EQ(GoodsCount(Shelves()), 3);
  EXPECT_EQ(Record().numCoin, 10);
}

TEST_F(PropsJourneyTest, TheChallengesTutorialOpensTheCalendarAndShowsItsChests) {
  EnterLevel(21, 0, 0);
  EventManager::Instance().Emit(CConst::event_guide_challenge, Params_gdCahllenge{.name = "challenge1"});
  Wait(0.3s);
  EXPECT_FALSE(CanTap("EventBtnChallenge"));
  ASSERT_TRUE(TapWhenReady("EventBtnChallenge"));
  ASSERT_TRUE(TapWhenReady("EventBtnGift"));
  EXPECT_EQ(Dialog(), "Challenge");
  EXPECT_EQ(Overlays(), Names{});
}

}  // namespace
}  // namespace vq
