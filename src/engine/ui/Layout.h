#pragma once

#include "engine/scene/Node.h"

namespace vq {

// Sets its node's active children in rows, from the upper left, and sizes the node to hold them.
// A list is a grid of one column, a row one of many.
class Layout : public Component {
 public:
  struct Grid {
    int columns = 1;
    Vec2 spacing;
    float padding = 0;  // above and below
  };

  explicit Layout(Grid grid) : grid_(grid) {}

  // Runs at the end of every frame; call it to read the places sooner.
  void Arrange();

 private:
  void LateUpdate() override { Arrange(); }

  Grid grid_;
};

}  // namespace vq
