#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"

namespace vq {

struct TextStyle {
  enum class Align { Left, Centre, Right };

  float size = 30;  // design units to the em
  Color color;
  float outline = 0;  // design units
  Color outline_color{0, 0, 0, 1};
  Align align = Align::Centre;
  bool wrap = false;    // break lines at the box's width
  bool shrink = false;  // go down in size until the text fits the box

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Text in a box, centred vertically. A side of the box that is 0 sets no limit.
struct TextBlock {
  std::string text;  // UTF-8; '\n' breaks a line
  TextStyle style;
  Vec2 box;

  friend bool operator==(const TextBlock&, const TextBlock&) = default;
};

struct Picture {
  const Sprite* sprite = nullptr;  // none: plain colour
  bool tiled = false;  // repeat at the sprite's own size; otherwise stretch, by slices if it has them
  float fill = 1;      // the share of the width that is drawn, from the left

  friend bool operator==(const Picture&, const Picture&) = default;
};

struct DrawItem {
  std::variant<Picture, std::shared_ptr<const TextBlock>> content;
  Rect rect;                // in the item's own space
  Transform to_world;       // world: the canvas, origin at its centre, y up
  Color tint;               // multiplies the content
  Rect clip = kCanvasRect;  // world

  friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

// The face that Han characters are set in.
enum class CjkFace { Japanese, Korean, Chinese };

// One frame, back to front. Equal lists give equal pictures, so an unchanged frame need not be drawn.
struct DrawList {
  std::vector<DrawItem> items;
  CjkFace face = CjkFace::Chinese;

  friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace vq
