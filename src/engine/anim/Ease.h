#pragma once

#include <optional>
#include <string_view>

namespace vq {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  Step,  // holds the old value until the end
};

// Maps progress from 0 to 1 onto the curve; exact at both ends.
float ApplyEase(Ease ease, float t);

// "out-cubic", "in-out-sine" ...: the names that clips use.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace vq
