/*
 * Checks that a win which fills the goods box adds its goods to the collections for good, and that
 * the box dialog can be closed even if its chest animation stops.
 */
#include "config/tables/GoodsTables.h"
#include "engine/anim/ClipPlayer.h"
#include "kit/manager/popupManager/PopupBase.h"
#include "support/GameTest.h"
#include "support/TestPlayer.h"

namespace vq {
namespace {

class GoodsBoxTest : public GameTest {
 protected:
  static void ExpectFirstBoxCollected(bool collected) {
    for (const int good : ConfigUnlock::Data().at(1).goods) {
      int copies = 0;
      for (const DataAchieve& collection : Record().dataAchieve) {
        copies += static_cast<int>(std::ranges::count(collection.goods, good));
      }
      // Searches all collections together, so a good that was unlocked twice gives 2 and fails as
      // well.
      EXPECT_EQ(copies, collected ? 1 : 0) << good;
    }
  }
};

TEST_F(GoodsBoxTest, TheWinThatFillsTheBoxUnlocksGoodsThatOutliveARestart) {
  // One short of full, so a single win completes the box.
  EditSave([](Data& data) { data.boxGood.count = ConfigUnlock::Data().at(1).total - 1; });
  Launch();
  ASSERT_TRUE(WaitFor([this] { return Screen() == "game"; }));
  Wait(2s);
  ExpectFirstBoxCollected(false);

  TestPlayer(*this).Play();
  ASSERT_TRUE(WaitForDialog("BoxGood"));
  ASSERT_TRUE(TapWhenReady("EventBtnSure"));
  ASSERT_TRUE(WaitForDialog("GameWin"));
  ExpectFirstBoxCollected(true);

  LaunchBare();
  ExpectFirstBoxCollected(true);
  EXPECT_EQ(Record().boxGood.level, 2);
  EXPECT_EQ(Record().boxGood.count + Record().boxGood.add, 0);
}

TEST_F(GoodsBoxTest, AChestThatDoesNotFinishOpeningDoesNotHoldTheDialog) {
  LaunchBare();
  Open(CConst::popup_path_boxGood);
  // Stopped midway, the clip does not reach its end, so the button must not depend on that.
  PopupManager::Instance().Current()->GetNode().At("nodeOpen/dragon").Get<ClipPlayer>().Stop();
  EXPECT_TRUE(TapWhenReady("EventBtnSure", 0, 1s));
}

}  // namespace
}  // namespace vq
