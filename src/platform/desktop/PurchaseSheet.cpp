/*
 * Draws a test purchase at the given price and reports the choice on release, true for Buy and
 * false for Cancel. A release elsewhere reports nothing and leaves the sheet open.
 */
#include "platform/desktop/PurchaseSheet.h"

namespace vq {

void PurchaseSheet::DrawContent(Painter& painter) const {
  DrawFrame(painter, Box({}, {640, 680}), "Test Purchase");

  painter.Image("ui/inset", Box({0, 130}, {530, 230}));
  painter.Icon("brand/app-icon", Box({-150, 130}, {170, 170}));
  painter.Body("Shop price", Box({95, 180}, {280, 50}), 32);
  painter.Heading(price_, Box({95, 105}, {280, 100}), 72, Painter::kDarkAmber);

  painter.Body("This is only a test.\nYou will not be charged.", Box({0, -75}, {530, 130}), 36);
  DrawButton(painter, "ui/button-coral", kCancelButton, "Cancel", Painter::kDarkCoral);
  DrawButton(painter, "ui/button-green", kBuyButton, "Buy", Painter::kDarkGreen);
}

bool PurchaseSheet::Release() {
  if (!IsHeld(kBuyButton) && !IsHeld(kCancelButton)) return false;
  // The buttons do not overlap, so whatever is not Buy here is Cancel.
  closed_(IsHeld(kBuyButton));
  return true;
}

}  // namespace vq
