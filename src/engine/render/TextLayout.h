#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"

namespace vq {

// A text broken into lines and fitted to its box. It is the same at every pixel density.
struct TextLayout {
  struct PlacedGlyph {
    Fonts::Glyph glyph;
    Vec2 origin;  // from the middle of the box's left edge, centre or right edge, as the text is aligned
  };

  std::vector<PlacedGlyph> glyphs;
  float font_size = 0;  // after shrinking
  float outline = 0;    // shrinks with the font
  int lines = 0;
  Vec2 size;
  bool overflows = false;
};

TextLayout LayOutText(const Fonts& fonts, const TextBlock& block, CjkFace face);

}  // namespace vq
