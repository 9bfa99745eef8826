// A kill leaves the store as its last write left it. So playing a reward through once, and then playing on
// from every state that the store passed through, covers a kill on any frame and even in the middle of one.

#include <fmt/format.h>

#include "support/GameTest.h"
#include "support/KeenPlayer.h"

namespace vq {
namespace {

using Errands = std::vector<std::string>;

struct Reward {
  const char* name;
  int level;
  void (*prepare)(Data&);
  // Whether the game regards it as taken.
  bool (*is_taken)(const Data&);
  // The taps that still lead to it, where it does not come by itself.
  Errands (*errands)(const Data&) = [](const Data&) { return Errands{}; };
};

DataManager& State() { return DataManager::Instance(); }

ChallengeMonthParam& ThisMonth() {
  return State().GetChallengeData(State().Today().year, State().Today().month);
}

Errands ChallengeErrands(const Data& data) {
  if (ThisMonth().reward.front().isGet) return {};
  if (data.challengeData.level > 1) return {"EventBtnHomeChallenge"};
  return {"EventBtnHomeChallenge", "EventBtnPlay"};
}

const Reward kRewards[] = {
    {"Win", 2, [](Data&) {}, [](const Data& data) { return data.boxData.level == 3; }},
    {"GoodsBox", 2, [](Data& data) { data.boxGood.count = State().GetRewardBoxGood().total - 1; },
     [](const Data& data) { return data.boxData.level == 3; }},
    {"StarBoxAndLevelBox", 2,
     [](Data& data) {
       data.boxXingxing.add = State().GetRewardBoxXinging().total;
       data.boxLevel.add = State().GetRewardBoxLevel().total;
     },
     [](const Data& data) { return data.boxXingxing.level == 2 && data.boxLevel.level == 2; }},
    {"Purchase", 2, [](Data&) {}, [](const Data& data) { return data.buyNum > 0; },
     [](const Data& data) {
       return data.buyNum > 0 ? Errands{} : Errands{"EventBtnChoseMenu", "EventCell"};
     }},
    {"Login", 12, [](Data& data) { data.loginClaimDay = -1, data.everyDayFirstLoginTime = 0; },
     [](const Data& data) { return data.loginDaysNum > 0; }},
    {"TowerGift", 12,
     [](Data& data) {
       data.towerData = {.joinTime = State().NowMs(), .joinBool = true, .add = 2};
       State().InitTowerBoxType(2);
     },
     [](const Data& data) { return data.towerData.giftBool.at(1).receive; },
     [](const Data& data) {
       return data.towerData.giftBool.at(1).receive ? Errands{} : Errands{"EventBtnHomeTower"};
     }},
    {"ChallengeChest", 21,
     [](Data& data) {
       data.challengeData.guide = {false, false};
       ThisMonth().count = ThisMonth().reward.front().total - 1;
     },
     [](const Data&) { return ThisMonth().reward.front().isGet; }, ChallengeErrands},
    {"ChallengeInARace", 22,
     [](Data& data) {
       data.challengeData.guide = {false, false};
       data.SpringData = {.joinTime = State().NowMs(), .joinBool = true, .firstOpen = false};
     },
     [](const Data&) { return ThisMonth().reward.front().isGet; }, ChallengeErrands},
    {"RacePrize", 2,
     [](Data& data) {
       data.SpringData = {
           .joinTime = State().NowMs(), .joinBool = true, .myLevel = 6, .playerNow = 2, .firstOpen = false};
     },
     [](const Data& data) { return data.boxData.level == 3 && !data.SpringData.joinBool; }},
};

class KillTest : public GameTest, public testing::WithParamInterface<Reward> {
 protected:
  struct Remains {
    std::vector<SettingsStore::Entry> entries;
    int64_t unix_milliseconds;
  };

  // A player who has met every tutorial and today's offers.
  void Prepare() {
    EditSave([this](Data& data) {
      MakeReturningPlayer(data, GetParam().level);
      data.boxGood.level = 1 + GetParam().level / 10;
      data.isEvaluate = true;
      data.loginClaimDay = Calendar::UtcDay(world.clock.unix_milliseconds);
      // No race is on offer, so none is joined on the way.
      data.SpringData.beginTime = GetParam().level > 2 ? State().LocalMsSinceYear1() - 60'000 : 0;
      for (Prop& prop : data.prop) prop.isGuide = false;
      GetParam().prepare(data);
    });
  }

  void NoteRemains() {
    Remains now{.unix_milliseconds = world.clock.unix_milliseconds};
    for (const char* key : {"gameData", "gameData_challenge", "gameData_extra"}) {
      now.entries.push_back({key, Store().Get(key).value_or("")});
    }
    constexpr auto kValue = &SettingsStore::Entry::value;
    if (remains_.empty() || !std::ranges::equal(now.entries, remains_.back().entries, {}, kValue, kValue)) {
      remains_.push_back(std::move(now));
    }
  }

  // Starts the game and plays until the reward is taken and nothing more is coming.
  bool PlayToTheEnd() {
    Launch();
    WaitFor([] { return State().IsLoaded(); });
    KeenPlayer player(*this);
    player.errands = GetParam().errands(Record());
    return player.PlayUntil([&] {
      return GetParam().is_taken(Record()) && PopupManager::Instance().IsIdle() &&
             (player.IsAtTheBoard() || CanTap("EventBtnHomeStart2"));
    });
  }

  // All that the player has. Unlimited time is in started quarters of an hour.
  static std::string Wealth() {
    const Data& data = Record();
    const auto quarters = [](int64_t end) {
      return (std::max<int64_t>(end - State().NowSeconds(), 0) + 899) / 900;
    };
    // A full goods box opens after the next win, which is as good as opened.
    const int goods = data.boxGood.count + data.boxGood.add;
    const int goods_total = State().GetRewardBoxGood().total;
    std::string wealth = fmt::format(
        "level {}, challenge {}, coins {}, unlimited lives {}, goods box {}:{}, props", data.boxData.level,
        data.challengeData.level, data.numCoin, quarters(data.strength.tInfinite),
        data.boxGood.level + goods / goods_total, goods % goods_total);
    for (const Prop& prop : data.prop) wealth += fmt::format(" {}+{}", prop.count, quarters(prop.tInfinite));
    for (const BoxProgress& box : {data.boxLevel, data.boxXingxing}) {
      wealth += fmt::format(", box {}:{}", box.level, box.count + box.add);
    }
    return wealth;
  }

  std::vector<Remains> remains_;
};

TEST_P(KillTest, ItIsPaidOnceWhereverTheGameEnds) {
  Prepare();
  LaunchBare();
  const std::string at_first = Wealth();
  on_save = [this] { NoteRemains(); };
  ASSERT_TRUE(PlayToTheEnd()) << Whereabouts(*this);
  on_save = {};
  const std::string undisturbed = Wealth();
  ASSERT_NE(undisturbed, at_first);

  for (int index = 0; const Remains& remains : remains_) {
    SCOPED_TRACE(fmt::format("killed after save {} of {}", ++index, remains_.size()));
    Kill();
    ASSERT_TRUE(Store().Write(remains.entries, SettingsStore::Durability::Normal));
    world.clock.unix_milliseconds = remains.unix_milliseconds;
    ASSERT_TRUE(PlayToTheEnd()) << Whereabouts(*this);
    EXPECT_EQ(Wealth(), undisturbed);
  }
}

INSTANTIATE_TEST_SUITE_P(Rewards, KillTest, testing::ValuesIn(kRewards),
                         [](const auto& reward) { return reward.param.name; });

}  // namespace
}  // namespace vq
