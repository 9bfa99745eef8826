/*
 * Drives the rating dialog through its buttons and checks that only the top rating, once
 * confirmed, calls the store and is remembered.
 */
#include "support/GameTest.h"

namespace vq {
namespace {

using EvaluateTest = GameTest;

TEST_F(EvaluateTest, OnlyFiveStarsConfirmedLeadToTheStore) {
  struct Case {
    std::vector<int> stars_tapped;
    const char* way_out;
    bool rated;
  };
  // Stars count from 0, so 4 is the fifth. In {4, 3} the later tap replaces the first.
  for (const Case& c : {Case{{}, "EventBtnSure", false}, Case{{4, 3}, "EventBtnSure", false},
                        Case{{4}, "EventBtnExit", false}, Case{{4}, "EventBtnSure", true}}) {
    LaunchBare();
    Open(CConst::popup_path_evaluate);
    for (const int star : c.stars_tapped) ASSERT_TRUE(Tap("EventBtnXing", star));
    ASSERT_TRUE(Tap(c.way_out));
    Wait(0.5s);
    EXPECT_EQ(Dialog(), "");
    EXPECT_EQ(JavaCalls("showComment"), c.rated ? 1 : 0);

    // The relaunch shows that the rating was saved, not just held in memory.
    LaunchBare();
    EXPECT_EQ(Record().isEvaluate, c.rated);
  }
}

}  // namespace
}  // namespace vq
