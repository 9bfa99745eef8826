/*
 * Plays a new install level by level across several simulated days and checks that progress
 * survives each restart. A per-frame hook counts the dialogs that appear while the player works
 * towards the next level, and the test ends by requiring that the main ones were met.
 */
#include <map>

#include "support/GameTest.h"
#include "support/KeenPlayer.h"
#include "support/LongRun.h"

namespace vq {
namespace {

constexpr int kLevelsADay = 12;

class CareerTest : public GameTest {
 protected:
  CareerTest() {
    seed = FromEnvironment("VARNOQUEST_SEED", 1);
    on_frame = [this] {
      const std::string dialog = Dialog();
      // Counts a dialog when the name changes, not on each frame it stays open. Closing one counts
      // the empty name, which the report at the end leaves out.
      if (std::exchange(last_dialog_, dialog) != dialog) ++visits_[dialog];
    };
  }

  // What a restart must leave as it is, or better.
  static std::vector<int> Progress() {
    const Data& data = Record();
    std::vector<int> progress{data.boxData.level, data.numCoin, data.boxLevel.level, data.boxXingxing.level,
                              data.boxGood.level};
    for (const Prop& prop : data.prop) progress.push_back(prop.count);
    return progress;
  }

  void ComeBackTomorrow() {
    const std::vector<int> before = Progress();
    Kill();
    world.clock.Advance(kMsPerDay);
    ++seed;
    Launch();
    ASSERT_TRUE(WaitFor([] { return DataManager::Instance().IsLoaded(); }));
    // Compares item by item: 100 coins may become 150 overnight but not 99.
    EXPECT_TRUE(std::ranges::equal(Progress(), before, std::greater_equal{}));
  }

  std::map<std::string, int> visits_;  // by dialog
  std::string last_dialog_;
};

TEST_F(CareerTest, FromANewInstallOverSeveralDays) {
  const int goal = FromEnvironment("VARNOQUEST_CAREER_LEVELS", 26);
  KeenPlayer player(*this);
  Launch();
  for (int level = 1; level <= goal; ++level) {
    ASSERT_TRUE(player.PlayUntil([level] { return Record().boxData.level > level; })) << Whereabouts(*this);
    // With the default goal of 26 the player comes back twice, after levels 12 and 24.
    if (level % kLevelsADay != 0) continue;
    ComeBackTomorrow();
    player.errands = {"EventBtnHomeTower", "ClickSpringHike", "EventBtnHomeChallenge", "EventBtnPlay"};
  }

  for (const char* dialog : {"BoxGood", "OpenBoxLevel", "OpenBoxXingxing", "everyDayLogin", "ClimbTower",
                             "match_spring", "Challenge"}) {
    EXPECT_GT(visits_[dialog], 0) << dialog;
  }
  EXPECT_GT(Record().challengeData.level, 1);
  for (const auto& [dialog, count] : visits_) {
    if (!dialog.empty()) RecordProperty(dialog, count);
  }
}

}  // namespace
}  // namespace vq
