/*
 * Gives the simulated adverts their pictures: a marked banner, and a card that reports to Close
 * with no revenue.
 */
#include "platform/desktop/DesktopAdverts.h"

namespace vq {

void DesktopAdverts::DrawBanner(Painter& painter) const {
  if (!IsBannerShown()) return;
  constexpr float kY = kCanvasRect.min.y + 34;
  painter.Image("ui/pill", Box({0, kY}, {440, 56}));
  painter.Image("ui/badge-green", Box({-168, kY}, {84, 48}));
  painter.Heading("AD", Box({-168, kY + 1}, {70, 40}), 26, Painter::kDarkGreen);
  painter.Heading("Test banner advert", Box({40, kY + 1}, {310, 44}), 28, Painter::kDarkViolet);
}

bool DesktopAdverts::Display(AdvertKind kind) {
  // A new card for each advert starts its countdown from zero.
  card_.emplace(kind, [this](bool watched_to_end) { Close(watched_to_end, 0); });
  return true;
}

}  // namespace vq
