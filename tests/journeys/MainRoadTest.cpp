/*
 * Plays the main road from start to finish: a first level won and followed by the second, then a
 * level lost, revived for coins and given up. The tests act by taps and waits, and each ends with
 * LaunchBare, so its last checks see what outlived the run.
 */
#include "support/GameTest.h"
#include "support/TestPlayer.h"

namespace vq {
namespace {

using MainRoadTest = GameTest;

TEST_F(MainRoadTest, ANewPlayerWinsLevelOneAndGoesOnToTheNext) {
  Launch();
  ASSERT_TRUE(WaitFor([this] { return Screen() == "game"; }));
  Wait(2s);
  // Read before play, so that the reward is checked as a gain of 10, whatever the purse held.
  const int coins = Record().numCoin;
  EXPECT_EQ(TestPlayer(*this).Play(), 3);
  ASSERT_TRUE(TapWhenReady("EventBtnNext"));
  ASSERT_TRUE(WaitForDialog("ActPass"));
  ASSERT_TRUE(WaitForPlay());
  EXPECT_TRUE(Shows("Lv.2"));

  LaunchBare();
  EXPECT_EQ(Record().boxData.level, 2);
  EXPECT_EQ(Record().numCoin, coins + 10);
}

TEST_F(MainRoadTest, ALostLevelIsRevivedForCoinsAndThenGivenUp) {
  EditSave([](Data& data) {
    data.boxData.level = 2;
    data.numCoin = 100;
  });
  Launch();
  ASSERT_TRUE(WaitForPlay());
  ASSERT_TRUE(WaitForDialog("GameFail", 200s));
  ASSERT_TRUE(Tap("EventBtnPlayOn"));
  ASSERT_TRUE(WaitForPlay());
  // The revival costs 60 of the 100 coins in the save.
  EXPECT_EQ(Record().numCoin, 40);
  EXPECT_GT(ShownBoard()->Clock().count, 0);

  ASSERT_TRUE(WaitForDialog("GameFail", 200s));
  ASSERT_TRUE(Tap("EventBtnGiveUp"));
  ASSERT_TRUE(WaitForDialog("ActPass"));

  LaunchBare();
  EXPECT_EQ(Record().strength.count, 4);
  EXPECT_EQ(Record().boxData.level, 2);
  EXPECT_FALSE(Record().enterGame);
}

}  // namespace
}  // namespace vq
