#pragma once

#include <algorithm>
#include <chrono>

namespace vq {

inline constexpr int kStepsPerSecond = 60;

// Turns real time into steps of one length, whatever the display's rate.
class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  // Time lost beyond this many steps is let go, so a stall never runs down the player's clock.
  static constexpr int kMaxCatchUp = 6;

  explicit FramePacer(Time now) : next_step_(now) {}

  [[nodiscard]] std::chrono::milliseconds TimeToNextStep(Time now) const {
    return std::chrono::ceil<std::chrono::milliseconds>(std::max(next_step_, now) - now);
  }

  int TakeDueSteps(Time now) {
    if (now < next_step_) return 0;
    const auto due = (now - next_step_) / kStep + 1;
    next_step_ += due * kStep;
    return due > kMaxCatchUp ? kMaxCatchUp : static_cast<int>(due);
  }

 private:
  static constexpr std::chrono::nanoseconds kStep{1'000'000'000 / kStepsPerSecond};

  Time next_step_;
};

}  // namespace vq
