/*
 * Turns a block of text into a bitmap and the rectangle it covers. The layout gives glyph
 * positions in design units; their ink bounds decide the size of a coverage mask, into which the
 * glyphs are rasterised at the wanted density. If there is an outline, the mask is grown by its
 * radius, and the two masks are then coloured together. Layout coordinates run upwards while mask
 * rows run downwards, so the rows are flipped as they are written.
 */
#include "engine/render/TextImage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextLayout.h"

namespace vq {
namespace {

constexpr float kLongestSide = 4096;  // pixels; every GPU takes a texture of this size

// How much of each pixel is covered, from 0 to 1, row by row from the top.
struct Mask {
  Mask(int width, int height) : width(width), height(height), values(static_cast<size_t>(width) * height) {}

  int width;
  int height;
  std::vector<float> values;
};

Rect InkBounds(const Fonts& fonts, const TextLayout& layout) {
  // The layout must hold at least one glyph, as the bounds grow from the first origin.
  Rect bounds{layout.glyphs.front().origin, layout.glyphs.front().origin};
  for (const auto& [glyph, origin] : layout.glyphs) {
    const Rect ink = fonts.Ink(glyph);
    const Vec2 low = origin + ink.min * layout.font_size;
    const Vec2 high = origin + ink.max * layout.font_size;
    bounds.min = {std::min(bounds.min.x, low.x), std::min(bounds.min.y, low.y)};
    bounds.max = {std::max(bounds.max.x, high.x), std::max(bounds.max.y, high.y)};
  }
  return bounds;
}

// Rolls a disc along the edge of the ink. Unlike a stroked path, this leaves no holes in small counters.
Mask Dilate(const Mask& ink, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  const int side = 2 * reach + 1;
  std::vector<float> disc;
  for (int y = -reach; y <= reach; ++y) {
    // Each entry is the radius less the distance, so that adding the coverage fades the rim over
    // one pixel. With radius 2 and full ink, a pixel 2 away gets 1 and one 2.24 away gets about
    // 0.76.
    for (int x = -reach; x <= reach; ++x) disc.push_back(radius - static_cast<float>(std::hypot(x, y)));
  }

  Mask grown = ink;
  const ptrdiff_t width = ink.width;
  // The stamp reaches this far to every side, so staying clear of the border keeps it inside the
  // mask. The caller's margin holds the ink within these limits.
  for (int y = reach; y < ink.height - reach; ++y) {
    for (int x = reach; x < ink.width - reach; ++x) {
      const float* at = ink.values.data() + y * width + x;
      const float coverage = *at;
      // Empty pixels have nothing to spread, and a full pixel among four full ones is skipped
      // because the edge around it reaches further out. The sum can equal 5 exactly since coverage
      // is capped at 1.
      if (coverage == 0 || at[-1] + at[1] + at[-width] + at[width] + coverage == 5) continue;
      const float* stamp = disc.data();
      float* row = grown.values.data() + (y - reach) * width + x - reach;
      for (int line = 0; line < side; ++line, stamp += side, row += width) {
        for (int i = 0; i < side; ++i) row[i] = std::max(row[i], stamp[i] + coverage);
      }
    }
  }
  for (float& value : grown.values) value = std::min(value, 1.0f);
  return grown;
}

Bitmap::Pixel ToPixel(Color color) {
  const auto byte = [](float value) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is never negative
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
  };
  return {byte(color.b), byte(color.g), byte(color.r), byte(color.a)};
}

// Clear pixels keep the colour of the edge, so that scaling the bitmap adds no fringe.
Bitmap Paint(const Mask& ink, const Mask& rim, Color fill, Color edge) {
  Bitmap bitmap(ink.width, ink.height);
  const Bitmap::Pixel clear = ToPixel({edge.r, edge.g, edge.b, 0});
  for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
    const float front = ink.values[i] * fill.a;
    // The edge shows just where the grown mask exceeds the ink. Ink 0.25 under a rim of 1, both
    // opaque, gives alpha 1 and a quarter of the fill colour.
    const float alpha = front + (rim.values[i] - ink.values[i]) * edge.a;
    if (alpha <= 0) {
      bitmap.pixels[i] = clear;
      continue;
    }
    Color color = Lerp(edge, fill, front / alpha);
    color.a = alpha;
    bitmap.pixels[i] = ToPixel(color);
  }
  return bitmap;
}

}  // namespace

TextImage RasteriseText(const Fonts& fonts, const TextBlock& block, CjkFace face, float density) {
  const TextLayout layout = LayOutText(fonts, block, face);
  if (layout.glyphs.empty()) return {};
  const Rect bounds = InkBounds(fonts, layout);
  const float extent = std::max(bounds.Size().x, bounds.Size().y) + 2 * layout.outline;
  // The 8 pixels leave room for rounding and the margin, which together add less than 3 on each
  // side beyond the outline. An extent of 1000 units is thus held to a density of 4.088.
  density = std::min(density, (kLongestSide - 8) / std::max(extent, 1.0f));

  const float radius = layout.outline * density;
  const float margin = std::ceil(radius) + 1;
  const Rect pixels{
      {std::floor(bounds.min.x * density) - margin, std::floor(bounds.min.y * density) - margin},
      {std::ceil(bounds.max.x * density) + margin, std::ceil(bounds.max.y * density) + margin}};
  Mask ink(static_cast<int>(pixels.Size().x), static_cast<int>(pixels.Size().y));
  const auto cover = [&ink](int x, int y, int length, uint8_t coverage) {
    if (y < 0 || y >= ink.height) return;
    // Glyphs may overlap, so coverage is added up and capped rather than overwritten.
    float* row = ink.values.data() + static_cast<ptrdiff_t>(ink.height - 1 - y) * ink.width;
    for (int i = std::max(x, 0); i < std::min(x + length, ink.width); ++i) {
      row[i] = std::min(1.0f, row[i] + static_cast<float>(coverage) / 255);
    }
  };
  for (const auto& [glyph, origin] : layout.glyphs) {
    // A baseline on a pixel boundary keeps the feet of the letters sharp.
    const Vec2 pen{origin.x * density, std::round(origin.y * density)};
    // The lower corner is a whole number of pixels, so subtracting it keeps the baseline rounded.
    fonts.Rasterise(glyph, pen - pixels.min, layout.font_size * density, cover);
  }

  const TextStyle& style = block.style;
  return {radius > 0 ? Paint(ink, Dilate(ink, radius), style.color, style.outline_color)
                     : Paint(ink, ink, style.color, style.color),
          {pixels.min / density, pixels.max / density}};
}

}  // namespace vq
