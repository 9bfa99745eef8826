/*
 * Runs what all sheets share: a press starts, follows the pointer and, on lifting, goes to the
 * derived class's Release, which may close the sheet. The age in steps drives the opening
 * animation and holds back presses for the same 18 steps.
 */
#include "platform/desktop/Sheet.h"

#include <algorithm>

namespace vq {
namespace {

// Taps count only after this, so that the second half of a double click on a price buys nothing.
constexpr int kOpeningSteps = 18;

}  // namespace

void Sheet::PointerDown(Vec2 at) {
  if (open_ && age_ >= kOpeningSteps) press_ = Press{at, at};
}

void Sheet::PointerMove(Vec2 at) {
  if (press_) press_->now = at;
}

void Sheet::PointerUp(Vec2 at) {
  PointerMove(at);
  // The sheet still counts as open while Release runs its callback, which must not destroy it, as
  // its members are used afterwards.
  if (press_ && Release()) open_ = false;
  press_.reset();
}

void Sheet::Draw(Painter& painter) const {
  const float to_go = 1 - static_cast<float>(std::min(age_, kOpeningSteps)) / kOpeningSteps;
  // Fast at first, then slowing: at step 9 to_go is 0.5 and shown is already 0.875.
  const float shown = 1 - to_go * to_go * to_go;
  // Filled before the layer is set, so the backdrop covers the whole canvas unscaled.
  painter.Fill(kCanvasRect, Color::Hex(0x1E1238, 0.85f * shown));
  painter.SetLayer(std::min(1.0f, shown * 2), Lerp(0.85f, 1.0f, shown));
  DrawContent(painter);
  painter.SetLayer(1, 1);
}

bool Sheet::IsHeld(const Rect& button) const {
  // Sliding onto a button does not count, but sliding off and back does.
  return press_ && button.Contains(press_->start) && button.Contains(press_->now);
}

void Sheet::DrawFrame(Painter& painter, const Rect& panel, std::string title) const {
  painter.Image("ui/panel", panel);
  painter.Image("ui/ribbon", Box({0, panel.max.y - 10}, {480, 110}));
  painter.Heading(std::move(title), Box({0, panel.max.y + 2}, {340, 70}), 46, Painter::kDarkViolet);
}

void Sheet::DrawButton(Painter& painter, std::string_view picture, const Rect& button, std::string label,
                       Color outline) const {
  painter.Image(picture, IsHeld(button) ? Box(button.Centre(), button.Size() * 0.94f) : button);
  if (label.empty()) return;
  // The face lies above the button's raised edge.
  const Rect face = Box(button.Centre() + Vec2{0, 6}, button.Size() - Vec2{50, 36});
  painter.Heading(std::move(label), face, 42, outline);
}

}  // namespace vq
