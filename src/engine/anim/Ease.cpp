/*
 * Shapes the progress of animations and looks curves up by name. Both public functions use one
 * table, in which a row's position is the numeric value of its Ease.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vq {
namespace {

using Curve = float (*)(float);

float Straight(float t) { return t; }
float Hold(float /*t*/) { return 0; }
float Sine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
// Dips to about -0.1 near t = 0.42, so users of the result must bear values outside 0 to 1.
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // gives a tenth
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

template <Curve In>
float Out(float t) {
  // Plays the curve backwards from the end: Out<Quad>(0.25) = 1 - 0.75 * 0.75 = 0.4375.
  return 1 - In(1 - t);
}

template <Curve In>
float InOut(float t) {
  return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct Row {
  std::string_view name;
  Curve curve;
};

// In the order of Ease.
constexpr auto kRows = std::to_array<Row>({
    {"linear", Straight},
    {"in-sine", Sine},
    {"out-sine", Out<Sine>},
    {"in-out-sine", InOut<Sine>},
    {"in-quad", Quad},
    {"out-quad", Out<Quad>},
    {"in-out-quad", InOut<Quad>},
    {"in-cubic", Cubic},
    {"out-cubic", Out<Cubic>},
    {"in-out-cubic", InOut<Cubic>},
    {"in-back", Back},
    {"out-back", Out<Back>},
    {"step", Hold},
});
// Checks only the number of rows; their order must be kept by hand.
static_assert(kRows.size() == static_cast<size_t>(Ease::Step) + 1);

}  // namespace

float ApplyEase(Ease ease, float t) {
  // Step depends on this clamp for its final jump, as Hold itself never gives 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return kRows.at(static_cast<size_t>(ease)).curve(t);
}

std::optional<Ease> EaseNamed(std::string_view name) {
  const auto* row = std::ranges::find(kRows, name, &Row::name);
  if (row == kRows.end()) return std::nullopt;
  return static_cast<Ease>(row - kRows.begin());
}

}  // namespace vq
