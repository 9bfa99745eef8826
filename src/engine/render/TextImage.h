#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"

namespace vq {

struct TextImage {
  Bitmap bitmap;  // empty when there is nothing to see
  Rect rect;      // what it covers, in design units from the point that the text is aligned to
};

// `density` is in pixels to the design unit.
TextImage RasteriseText(const Fonts& fonts, const TextBlock& block, CjkFace face, float density);

}  // namespace vq
