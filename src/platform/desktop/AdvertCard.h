#pragma once

#include <functional>

#include "platform/AdvertService.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/Sheet.h"

namespace vq {

// A full-screen test advert with a countdown. It can be closed at any time.
class AdvertCard final : public Sheet {
 public:
  static constexpr Rect kCloseButton = Box({290, 420}, {92, 92});
  // Appears when the countdown has ended.
  static constexpr Rect kDoneButton = Box({0, -330}, {340, 110});

  AdvertCard(AdvertKind kind, std::function<void(bool watched_to_end)> closed)
      : rewarded_(kind == AdvertKind::Rewarded), closed_(std::move(closed)) {}

 private:
  void DrawContent(Painter& painter) const override;
  void DrawCountdown(Painter& painter) const;
  bool Release() override;

  [[nodiscard]] int Length() const { return (rewarded_ ? 5 : 3) * kStepsPerSecond; }
  [[nodiscard]] bool HasEnded() const { return Age() >= Length(); }

  bool rewarded_;
  std::function<void(bool)> closed_;
};

}  // namespace vq
