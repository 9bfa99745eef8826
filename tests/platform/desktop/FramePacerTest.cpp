/*
 * Checks that the pacer turns irregular display frames into sixty steps a second and limits the
 * catch-up after a stall.
 */
#include "platform/desktop/FramePacer.h"

#include <gtest/gtest.h>

namespace vq {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, GivesSixtyStepsASecondOnAnyDisplay) {
  for (const int hertz : {24, 50, 60, 75, 144, 240}) {
    const FramePacer::Time start;
    FramePacer pacer(start);
    int steps = 0;
    for (int frame = 1; frame <= hertz * 10; ++frame) {
      // Multiplying before dividing keeps rounding errors from adding up over the frames.
      steps += pacer.TakeDueSteps(start + 1'000'000'000ns * frame / hertz);
    }
    EXPECT_NEAR(steps, 600, 1) << hertz;
  }
}

TEST(FramePacer, LetsAStallGoAndSleepsUntilTheNextStep) {
  FramePacer pacer({});
  const FramePacer::Time later(1h + 5ms);
  EXPECT_EQ(pacer.TakeDueSteps(later), FramePacer::kMaxCatchUp);
  const auto sleep = pacer.TimeToNextStep(later);
  // The rest of the hour is forgotten, so no step is due until the sleep ends.
  EXPECT_EQ(pacer.TakeDueSteps(later + sleep - 1ms), 0);
  EXPECT_EQ(pacer.TakeDueSteps(later + sleep), 1);
}

}  // namespace
}  // namespace vq
