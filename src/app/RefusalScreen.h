#pragma once

#include "engine/assets/Catalogue.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/MainLoop.h"
#include "platform/desktop/NoticeSheet.h"

namespace vq {

// Says why the game cannot start, for a player who has no terminal to read. It leaves by itself, so that a
// script is never left waiting for a click.
class RefusalScreen final : public WindowContent {
 public:
  RefusalScreen(const std::filesystem::path& asset_folder, std::string reason)
      : catalogue_(asset_folder), notice_("Cannot Start", std::move(reason)) {}

  void Handle(const PointerEvent& event) override { Deliver(event, notice_); }

  void Step() override {
    notice_.Step();
    --steps_left_;
  }

  const DrawList& Draw() override {
    frame_.items.clear();
    notice_.Draw(painter_);
    return frame_;
  }

  [[nodiscard]] bool HasEnded() const override { return !notice_.IsOpen() || steps_left_ <= 0; }

 private:
  Catalogue catalogue_;
  NoticeSheet notice_;
  int steps_left_ = 6 * kStepsPerSecond;
  DrawList frame_;
  Painter painter_{frame_, [this](const std::string& address) { return catalogue_.FindSprite(address); }};
};

}  // namespace vq
