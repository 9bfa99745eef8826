#pragma once

#include <filesystem>

#include "engine/core/Math.h"

namespace vq {

// A picture as the catalogue knows it. Its pixels are the renderer's business.
struct Sprite {
  // The rim that a nine-slice picture does not stretch, in design units.
  struct Slice {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend bool operator==(const Slice&, const Slice&) = default;
  };

  std::filesystem::path file;  // a packed bitmap of any density
  Vec2 size;                   // design units
  Slice slice;
};

}  // namespace vq
