#pragma once

#include <string>

#include "platform/desktop/Sheet.h"

namespace vq {

// Tells the player of trouble with their save.
class NoticeSheet final : public Sheet {
 public:
  NoticeSheet(std::string title, std::string text) : title_(std::move(title)), text_(std::move(text)) {}

 private:
  static constexpr Rect kOkButton = Box({0, -225}, {280, 110});

  void DrawContent(Painter& painter) const override;
  bool Release() override { return IsHeld(kOkButton); }

  std::string title_;
  std::string text_;
};

}  // namespace vq
