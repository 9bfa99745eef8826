#pragma once

// The boxes and goods of a dealt board.

#include "engine/core/Math.h"

namespace vq {

enum class LockType {
  None = 0,
  Planks = 1,  // over a stocked shelf; clears break them
  Box = 2,     // over an empty shelf; only the hammer breaks it
};

// A three-slot shelf, or a frame box with its stack.
struct BoxParam {
  int index = 0;    // its place in the level's map
  Vec2 position{};  // the middle of its bottom edge, in board units
  Vec2 size{};
  bool isFrame = false;
  LockType locked = LockType::None;
};

// Where a good stands. A frame box uses the middle column only.
struct Slot {
  int box = 0;
  int column = 0;  // from the left
  int layer = 0;   // 0 is the front row, or the top of a stack

  friend bool operator==(const Slot&, const Slot&) = default;
};

struct GoodParam {
  int index = 0;    // serial number in the deal
  int keyGood = 0;  // its kind: a GoodConfig::id
  Slot slot{};
};

}  // namespace vq
