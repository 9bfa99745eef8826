#pragma once

#include <algorithm>
#include <array>

namespace vq {

// The arrow that sweeps the multiplier bar, gathering speed from each end. Lengths are the bar's own units.
class MultiplierArrow {
 public:
  // The direction carries over from the last win.
  void Rewind() {
    x_ = kLeft;
    speed_ = 0;
  }

  // One frame.
  void Step() {
    speed_ = std::min(speed_ + kAcceleration, kTopSpeed);
    x_ += speed_ * direction_;
    if (x_ >= kLeft && x_ <= kRight) return;
    direction_ = x_ > kRight ? -1 : 1;
    x_ = std::clamp(x_, kLeft, kRight);
    speed_ = 0;
  }

  [[nodiscard]] float X() const { return x_; }
  // 2 to 5.
  [[nodiscard]] int Multiplier() const {
    return kLowest + static_cast<int>(std::ranges::upper_bound(kThresholds, x_) - kThresholds.begin());
  }

 private:
  static constexpr float kLeft = -90;
  static constexpr float kRight = 165;
  static constexpr std::array kThresholds{-9.5f, 73.5f, 138.5f};
  static constexpr int kLowest = 2;
  static constexpr float kAcceleration = 0.2f;
  static constexpr float kTopSpeed = 8;

  float x_ = kLeft;
  float speed_ = 0;
  float direction_ = 1;
};

}  // namespace vq
