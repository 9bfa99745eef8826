/*
 * Draws a full-screen test advert and decides which release closes it. The countdown is the
 * sheet's age in steps set against the advert's length. Drawing and release both ask HasEnded, so
 * the done button takes effect only once it has replaced the bar, and the close callback learns
 * the same answer.
 */
#include "platform/desktop/AdvertCard.h"

namespace vq {

void AdvertCard::DrawContent(Painter& painter) const {
  DrawFrame(painter, Box({}, {640, 900}), "Test Advert");
  DrawButton(painter, "ui/button-close", kCloseButton);

  constexpr Vec2 kPoster{0, 130};
  painter.Image("ui/card-violet", Box(kPoster, {540, 460}));
  painter.Image("ui/rays", Box(kPoster, {430, 430}), {1, 1, 1, 0.6f});
  painter.Icon("brand/logo", Box(kPoster, {470, 360}));

  const char* note = "On a phone, an advert would play here.";
  if (rewarded_) note = HasEnded() ? "Your reward is ready!" : "Watch to the end to get your reward.";
  painter.Body(note, Box({0, -185}, {540, 110}), 34);

  if (HasEnded()) {
    DrawButton(painter, "ui/button-green", kDoneButton, rewarded_ ? "Collect" : "Continue",
               Painter::kDarkGreen);
  } else {
    DrawCountdown(painter);
  }
}

void AdvertCard::DrawCountdown(Painter& painter) const {
  const float y = kDoneButton.Centre().y;
  painter.Image("ui/bar-track", Box({30, y}, {420, 40}));
  Rect bar = Box({30, y}, {412, 32});
  constexpr float kRoundEnds = 32;
  // The fill starts as wide as it is tall, 32, and ends at 412; halfway through it is 222 wide.
  bar.max.x =
      Lerp(bar.min.x + kRoundEnds, bar.max.x, static_cast<float>(Age()) / static_cast<float>(Length()));
  painter.Image("ui/bar-amber", bar);

  // Rounds up, so a 180-step advert shows 3 at the start and still 1 with a single step left: (1 +
  // 59) / 60.
  const int seconds_left = (Length() - Age() + kStepsPerSecond - 1) / kStepsPerSecond;
  painter.Image("ui/button-round", Box({-205, y}, {96, 96}));
  painter.Heading(std::to_string(seconds_left), Box({-205, y + 5}, {70, 70}), 48, Painter::kDarkViolet);
}

bool AdvertCard::Release() {
  if (!IsHeld(kCloseButton) && !(HasEnded() && IsHeld(kDoneButton))) return false;
  closed_(HasEnded());
  return true;
}

}  // namespace vq
