/*
 * Plays at random from a range of starting levels and stops at the first fault. An episode
 * prepares a save for its level, launches, takes 500 weighted random actions with a fault check
 * after each, and then lets a KeenPlayer prove that a level can still be won. Meanwhile a hook
 * measures how long no button was within reach, and the fault check reads that measure. The
 * episode's draws come from one generator seeded by episode and level, so a failing episode can be
 * repeated by its number.
 */
#include <fmt/format.h>

#include "config/tables/ConfigBuyItemData.h"
#include "engine/core/Random.h"
#include "support/GameTest.h"
#include "support/GoodsCheck.h"
#include "support/KeenPlayer.h"
#include "support/LongRun.h"
#include "support/TestPlayer.h"

namespace vq {
namespace {

constexpr int kActionsAnEpisode = 500;
constexpr Seconds kLongestHelplessTime = 30s;
constexpr int kMinutesADay = 24 * 60;
constexpr int64_t kMsAMinute = 60'000;

constexpr std::array kJavaMessages = {
    "GetCountrySucc",  "HaveNetwork_act", "NoNetwork_act",  "NoNetwork",    "NoVideo",         "VideoFinish",
    "VideoFailClosed", "VideoFailLoad",   "VideoFailError", "AdvertFinish", "AdvertFail",      "AdRevenueAdd",
    "BuyFail",         "BuyCancle",       "BuySuccEvent",   "ResumeMusic",  "SetServerVersion"};

// One episode of random play, which depends on nothing but the level of its save and its seed.
class Monkey : public Harness {
 public:
  // The factor 1000 keeps levels below 1000 apart: episode 2 at level 15 gets 2015. The same value
  // goes into `seed`, which Relaunch counts up.
  Monkey(int level, int episode) : level_(level), random_(seed = int64_t{episode} * 1000 + level) {}

  void Run() {
    PrepareSave();
    on_frame = [this] { WatchForHelplessness(); };
    Relaunch();
    for (int action = 0; action < kActionsAnEpisode; ++action) {
      DoAnything();
      ASSERT_EQ(FindFault(), "") << "after action " << action << ": " << Whereabouts(*this);
    }

    // Buttons that can be tapped are not enough: they must still lead somewhere.
    world.adverts.outcome = ScriptedAdverts::Outcome::Complete;
    // A sum, so that progress on either road counts: it rises with the main level as well as with
    // the challenge's.
    const auto wins = [] { return Record().boxData.level + Record().challengeData.level; };
    // The last action may have been a relaunch, so the data must be loaded before `before` is read
    // from it.
    ASSERT_TRUE(WaitFor([] { return DataManager::Instance().IsLoaded(); }));
    ASSERT_TRUE(KeenPlayer(*this).PlayUntil([&, before = wins()] { return wins() > before; }, 3600s))
        << "no way on: " << Whereabouts(*this);
    ASSERT_EQ(FindFault(), "");
  }

 private:
  static Data& Record() { return DataManager::Instance().data; }

  // Callers use the result as an index, so it has to stay below `limit`. A limit of 0 leaves no
  // valid result, which is why AnyButton and AnySlot test for empty lists first.
  int Below(size_t limit) { return random_.Range(0, static_cast<int>(limit)); }
  bool OneIn(int chances) { return Below(chances) == 0; }
  // Returns a copy of the item, so a temporary array may be passed.
  auto Pick(const auto& items) { return *std::next(std::begin(items), Below(std::size(items))); }
  Vec2 AnyPoint() { return {random_.Between(-375, 375), random_.Between(-800, 800)}; }

  void PrepareSave() {
    world.clock.Advance(Below(kMinutesADay) * kMsAMinute);
    if (level_ == 1) return;
    LaunchBare();
    Data& data = Record();
    data.boxData.first = false;
    data.boxData.level = level_;
    // Integer division: level 8 gives 1 + 10 / 10 = 2, and level 21 gives 1 + 23 / 10 = 3.
    data.boxGood = {.level = 1 + (level_ + 2) / 10, .count = Below(8)};
    data.boxLevel.add = Below(5);
    data.boxXingxing.add = Below(12);
    data.numCoin = Pick(std::array{0, 100, 2000});
    data.strength.count = Pick(std::array{0, 1, 5, 5});
    for (Prop& prop : data.prop) {
      prop.count = Below(3);
      // A prop that unlocks at this level or later still has its tutorial ahead; an earlier one
      // counts as taught.
      prop.isGuide = prop.unlock >= level_;
    }
    // Half of the episodes from level 22 on start with the event already joined. playerNow begins
    // at 1 because FindFault takes anything lower for a fault.
    if (level_ >= 22 && OneIn(2)) {
      data.SpringData = {.joinTime = world.clock.unix_milliseconds,
                         .joinBool = true,
                         .myLevel = Below(7),
                         .playerNow = 1 + Below(60)};
    }
    DataManager::Instance().SetData();
  }

  void Relaunch() {
    // A new value for each launch, yet still fixed by the episode.
    ++seed;
    Launch();
    // The time spent on launching does not count as helpless.
    last_able_ = Now();
  }

  // Draws a number below the sum of the weights, 200, and walks down the table, taking off each
  // weight until the number is negative. A draw of 69 thus taps one button, and 70 to 77 tap two
  // at once. A weight of 1 means one action in 200 on average.
  void DoAnything() {
    struct Action {
      int weight;
      void (Monkey::*run)();
    };
    static constexpr Action kActions[] = {{70, &Monkey::TapAButton},    {8, &Monkey::TapTwoButtonsAtOnce},
                                          {25, &Monkey::DragAnywhere},  {20, &Monkey::DragAGood},
                                          {45, &Monkey::WaitALittle},   {1, &Monkey::WaitLong},
                                          {12, &Monkey::PlayProperly},  {3, &Monkey::JumpTheClock},
                                          {6, &Monkey::ChangeTheWorld}, {6, &Monkey::PostAJavaMessage},
                                          {1, &Monkey::Relaunch},       {3, &Monkey::PressOrRelease}};
    int total = 0;
    for (const Action& action : kActions) total += action.weight;
    // The search changes `dice` as it goes, so it must meet the rows in order. As the draw is
    // below the total, some row always turns it negative, and the iterator can be dereferenced.
    int dice = Below(total);
    (this->*std::ranges::find_if(kActions, [&](const Action& action) {
              return (dice -= action.weight) < 0;
            })->run)();
  }

  // Mostly one that a tap reaches; else one that ought to be out of reach.
  Vec2 AnyButton() {
    const std::vector<Button*> buttons = OneIn(8) ? ShownButtons() : ReachableButtons();
    return buttons.empty() ? AnyPoint() : Pick(buttons)->GetNode().WorldBounds().Centre();
  }

  void TapAButton() { TapAt(AnyButton()); }

  void TapTwoButtonsAtOnce() {
    // Both points are drawn before the first tap, so that tap cannot influence the second choice.
    // There is no Step between them, so the game gets both within one frame.
    for (const Vec2 at : {AnyButton(), AnyButton()}) {
      Down(at);
      Up(at);
    }
    Step();
  }

  void DragAnywhere() {
    const Vec2 from = AnyPoint();
    Drag(from, AnyPoint(), 1 + Below(12));
  }

  // Any slot of any box, full or empty, so some drags start on nothing or end on a taken slot.
  Vec2 AnySlot() {
    const GameBox* board = ShownBoard();
    if (board == nullptr || board->GetBoard().boxes.empty()) return AnyPoint();
    return board->WorldPoint({Below(board->GetBoard().boxes.size()), Below(kColumns)});
  }

  void DragAGood() {
    const Vec2 from = AnySlot();
    Drag(from, AnySlot(), 1 + Below(4));
    Wait(Seconds(random_.Between(0, 0.3f)));
  }

  // Leaves a press standing over the following actions, or releases one that never was.
  void PressOrRelease() { OneIn(2) ? Down(AnySlot()) : Up(AnySlot()); }

  void WaitALittle() { Wait(Seconds(random_.Between(0, 1))); }

  // Long enough for a level to be lost.
  void WaitLong() {
    const GameBox* board = ShownBoard();
    // A paused clock would not run down however long the wait, so its count is waited out only
    // while it runs, and then only half of the time.
    const bool clock_runs = board != nullptr && !board->IsPaused();
    Wait(Seconds(clock_runs && OneIn(2) ? board->Clock().count : 12));
  }

  void PlayProperly() {
    KeenPlayer player(*this);
    if (player.IsAtTheBoard()) {
      TestPlayer(*this).Play(OneIn(3) ? 200 : 5);
    } else {
      player.TakeTurn();
    }
  }

  void JumpTheClock() {
    // Twenty is listed twice, which makes it as likely as the two long reaches together. The clock
    // may also go back, by up to half the reach: for 20, from 10 minutes back to nearly 20 ahead.
    const int reach = Pick(std::array{20, 20, kMinutesADay, 40 * kMinutesADay});
    world.clock.Advance(random_.Range(-reach / 2, reach) * kMsAMinute);
  }

  void ChangeTheWorld() {
    // Outcome 0 comes up in half of the draws outright and in a quarter of the others, 5 in 8
    // altogether.
    world.adverts.outcome = ScriptedAdverts::Outcome{OneIn(2) ? 0 : Below(4)};
    world.java.purchase = ScriptedJava::Purchase{Below(4)};
    world.java.network = !OneIn(5);
    world.java.country = Pick(std::array{"GB", "US", "KR", "ID", ""});
  }

  void PostAJavaMessage() {
    // One message in four reports a product as bought, whether or not the game asked for it.
    if (OneIn(4))
      return world.java.Post("BuySucc", Pick(std::array{"gold1", "package1", "package7", "noads"}));
    const char* method = Pick(kJavaMessages);
    world.java.Post(method, Pick(std::array{"0.01", "1"}));
  }

  // Empty while all is well.
  [[nodiscard]] std::string FindFault() const {
    if (!Errors().empty()) return Errors().front();
    if (const testing::AssertionResult goods = GoodsAreAsShown(); !goods) return goods.message();
    const Data& data = Record();
    // One list, so that a single minimum tests all the counts and the message can print them.
    // playerNow goes in less 1, since its lowest good value is 1 and not 0.
    std::vector<int> counts{data.numCoin,
                            data.strength.count,
                            data.boxData.timesCoin.count,
                            data.boxData.timesLive.count,
                            data.boxLevel.count,
                            data.boxXingxing.count,
                            data.boxGood.count,
                            data.SpringData.playerNow - 1};
    for (const Prop& prop : data.prop) counts.push_back(prop.count);
    if (std::ranges::min(counts) < 0) return "a negative count in " + testing::PrintToString(counts);
    // The longest stretch is kept after buttons return, so one that ended in the middle of a long
    // action is still reported.
    if (longest_helpless_ >= kLongestHelplessTime) return "nothing could be tapped for too long";
    return "";
  }

  // Runs from on_frame. Within a second of the last success it returns at once, so the buttons are
  // not searched on every frame. A healthy run therefore still records stretches of about 1
  // second, far below the limit of 30.
  void WatchForHelplessness() {
    if (Now() - last_able_ < 1s) return;
    longest_helpless_ = std::max(longest_helpless_, Now() - last_able_);
    // The reveal of a purchase closes itself in a few seconds, and a burst of purchases queues one for each.
    if (!ReachableButtons().empty() || Dialog() == "OpenBoxShop") last_able_ = Now();
  }

  int level_;
  Random random_;
  Seconds last_able_{};  // when a button was last within reach
  Seconds longest_helpless_{};
};

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, NothingBreaksAndThePlayerCanAlwaysGoOn) {
  // By default one episode runs, number 1. With the first number set to that of a failed episode
  // and the count left at 1, just that episode runs again.
  const int first = FromEnvironment("VARNOQUEST_SEED", 1);
  const int episodes = FromEnvironment("VARNOQUEST_MONKEY_EPISODES", 1);
  for (int episode = first; episode < first + episodes; ++episode) {
    SCOPED_TRACE(fmt::format("repeat with VARNOQUEST_SEED={}", episode));
    Monkey(GetParam(), episode).Run();
  }
}

INSTANTIATE_TEST_SUITE_P(FromLevel, MonkeyTest, testing::Values(1, 5, 8, 15, 21, 24, 68, 140),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vq
