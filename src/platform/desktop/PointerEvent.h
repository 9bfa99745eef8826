#pragma once

#include "engine/core/Math.h"

namespace vq {

struct PointerEvent {
  enum class Type { Down, Move, Up, Cancel, Wheel };

  Type type = Type::Cancel;
  Vec2 at;            // on the canvas
  float notches = 0;  // with Wheel; positive away from the player
};

// Calls the matching PointerDown, PointerMove, PointerUp, PointerCancel or Wheel of `target`.
template <class Target>
void Deliver(const PointerEvent& event, Target& target) {
  switch (event.type) {
    case PointerEvent::Type::Down:
      return target.PointerDown(event.at);
    case PointerEvent::Type::Move:
      return target.PointerMove(event.at);
    case PointerEvent::Type::Up:
      return target.PointerUp(event.at);
    case PointerEvent::Type::Cancel:
      return target.PointerCancel();
    case PointerEvent::Type::Wheel:
      return target.Wheel(event.at, event.notches);
  }
}

}  // namespace vq
