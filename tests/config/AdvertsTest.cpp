/*
 * Plays scripted adverts through DataManager and records which of the caller's actions run, and in
 * what order. Each test chooses how the advert ends and lets time pass. It then looks at the
 * actions, the saved record and the reports sent to analytics and attribution. The rules covered
 * are that an end is handled once, that a departed owner is not called, and that interstitials and
 * failed loads keep to their waiting times.
 */
#include <gmock/gmock.h>

#include "support/GameTest.h"

namespace vq {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Outcome = ScriptedAdverts::Outcome;

class AdvertsTest : public GameTest {
 protected:
  void SetUp() override {
    LaunchBare();
    wait_node_ = Scene::Instance().Root().AddChild("advert wait");
    State().InitData(wait_node_);
    // Level 8 is the lowest at which an interstitial may play, so both kinds are possible in every
    // test.
    Record().boxData.level = 8;
    Wait(0.1s);
  }

  static DataManager& State() { return DataManager::Instance(); }

  void Play(AdvertKind kind) {
    // Makes an action that adds its own name to ran_, so the list shows what ran and in which
    // order.
    const auto note = [this](const char* what) { return [this, what] { ran_.emplace_back(what); }; };
    const auto play = kind == AdvertKind::Rewarded ? &DataManager::PlayVideo : &DataManager::PlayAdvert;
    (State().*play)(*owner_, "start", note("success"), note("fail"), note("before"));
  }

  // Optional, so that a test can destroy the owner while its advert is still running.
  std::optional<Actor> owner_{std::in_place};
  Ref<Node> wait_node_;
  std::vector<std::string> ran_;
};

TEST_F(AdvertsTest, EachEndRunsItsOwnActionsOnceWhateverTheJavaSideRepeats) {
  using enum AdvertKind;
  const std::tuple<AdvertKind, Outcome, std::vector<std::string>> cases[] = {
      {Rewarded, Outcome::Complete, {"before", "success"}},
      {Rewarded, Outcome::Close, {}},
      {Rewarded, Outcome::Fail, {"fail"}},
      {Interstitial, Outcome::Close, {"before", "success"}},
      {Interstitial, Outcome::Fail, {"fail"}},
      {Interstitial, Outcome::None, {"fail"}},
      {Rewarded, Outcome::None, {"fail"}},
  };
  for (const auto& [kind, outcome, expected] : cases) {
    // A minute is more than the thirty quiet seconds an interstitial needs after the advert before
    // it.
    world.clock.Advance(60'000);
    world.adverts.outcome = outcome;
    Play(kind);
    Step();
    // Repeats the end of the advert from the Java side, both good and bad. None of these messages
    // may run an action a second time.
    for (const char* message : {"VideoFinish", "VideoFailError", "AdvertFinish", "AdvertFail"}) {
      world.java.Post(message);
    }
    Wait(2s);
    // Taking the list also empties it, so each case starts with no actions.
    EXPECT_THAT(std::exchange(ran_, {}), ElementsAreArray(expected))
        << "kind " << static_cast<int>(kind) << ", outcome " << static_cast<int>(outcome);
  }
}

TEST_F(AdvertsTest, AVideoBlocksInputUntilItPaysAndIsThenStampedAndSaved) {
  Record().SpringData.joinBool = true;
  // The video watched here is the twentieth, which has to send the event for 20.
  Record().advert.count = 19;
  EXPECT_FALSE(wait_node_->IsActive());
  Play(AdvertKind::Rewarded);
  // The payment comes between 0.9 and 1.1 seconds. Until then the wait node stays active, and only
  // "before" has run.
  Wait(0.9s);
  EXPECT_TRUE(wait_node_->IsActive());
  EXPECT_THAT(ran_, ElementsAre("before"));
  Wait(0.2s);
  EXPECT_FALSE(wait_node_->IsActive());
  EXPECT_THAT(ran_, ElementsAre("before", "success"));
  EXPECT_EQ(AnalyticsEvents("dot_ad_revenue_track_flag_20"), 1);
  EXPECT_EQ(JavaCalls("reportInstall2"), 1);

  // The values are read after a relaunch, so they must have been saved and not merely set in
  // memory.
  LaunchBare();
  EXPECT_EQ(Record().advert.record.video.time, State().NowSeconds());
  EXPECT_EQ(Record().advert.record.video.level, 8);
  EXPECT_EQ(Record().SpringData.adsNum, 1);
}

TEST_F(AdvertsTest, ARewardReportedAfterItsVideoClosedPaysNoLaterVideo) {
  world.adverts.outcome = Outcome::Close;
  // The reward event is held back until its video has closed. The second video is closed early as
  // well, so an empty list shows that the late reward was not counted for it.
  world.adverts.late = {{.type = AdvertEvent::Type::ReceivedReward, .kind = AdvertKind::Rewarded}};
  Play(AdvertKind::Rewarded);
  Wait(1.1s);
  world.clock.Advance(60'000);
  Play(AdvertKind::Rewarded);
  Wait(1.1s);
  EXPECT_THAT(ran_, IsEmpty());
  EXPECT_EQ(JavaCalls("reportInstall2"), 0);
}

TEST_F(AdvertsTest, NoActionRunsForAnOwnerThatHasGone) {
  Play(AdvertKind::Rewarded);
  Step();
  // "before" has already run. The success must now be dropped, yet the wait node still has to be
  // released or input would stay blocked.
  owner_.reset();
  Wait(1.1s);
  EXPECT_THAT(ran_, ElementsAre("before"));
  EXPECT_FALSE(wait_node_->IsActive());
}

TEST_F(AdvertsTest, AnInterstitialNeedsLevelEightAndThirtyQuietSeconds) {
  Advert& advert = Record().advert;
  EXPECT_FALSE(State().CheckIsPlayAdvert(7));
  for (AdvertDetail* last : {&advert.record.video, &advert.record.advert}) {
    // After 29 seconds an advert is still refused, and moving the stamp back by one second makes
    // it 30 and allowed. A video and an interstitial both count as the last advert.
    last->time = State().NowSeconds() - 29;
    EXPECT_FALSE(State().CheckIsPlayAdvert(8));
    --last->time;
    EXPECT_TRUE(State().CheckIsPlayAdvert(8));
  }
  advert.isRemove = true;
  Play(AdvertKind::Interstitial);
  // With adverts removed an interstitial fails at once and without an analytics event, while a
  // rewarded video is still shown.
  EXPECT_THAT(ran_, ElementsAre("fail"));
  EXPECT_THAT(world.analytics.events, IsEmpty());
  Play(AdvertKind::Rewarded);
  EXPECT_THAT(world.adverts.shown, ElementsAre(AdvertKind::Rewarded));
}

TEST_F(AdvertsTest, RevenueIsReportedOnceItPassesOneCent) {
  for (int video = 0; video < 4; ++video) {
    Play(AdvertKind::Rewarded);
    Wait(1.1s);
  }
  EXPECT_EQ(world.attribution.app_token, "app-token");
  // Four videos lead to a single report that carries the collected 0.012, although each of the
  // four impressions is counted. DoubleEq allows for rounding in the sum.
  EXPECT_THAT(world.attribution.revenues,
              ElementsAre(testing::FieldsAre("revenue-token", testing::DoubleEq(0.012), "USD")));
  EXPECT_EQ(AnalyticsEvents("dot_ads_debug_all_impression"), 4);
}

TEST_F(AdvertsTest, AFailedLoadIsRetriedEverLessOften) {
  world.adverts.outcome = Outcome::None;
  // Launched again with no advert to be had, so loading fails from the start.
  LaunchBare();
  Step();
  // The wait in seconds doubles after each failure and stays at 64.
  for (const int expected : {2, 4, 8, 16, 32, 64, 64}) {
    world.adverts.loads.clear();
    const int64_t since = State().NowMs();
    // The limit of 70 seconds is longer than the longest wait expected.
    ASSERT_TRUE(WaitFor([&] { return !world.adverts.loads.empty(); }, 70s));
    EXPECT_NEAR(State().NowMs() - since, expected * 1000, 100);
  }
}

}  // namespace
}  // namespace vq
