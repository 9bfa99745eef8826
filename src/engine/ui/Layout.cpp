/*
 * Places the active children in a grid in three passes: it measures the columns and rows, sizes
 * the node from their sums, then centres each child in its cell.
 */
#include "engine/ui/Layout.h"

namespace vq {

void Layout::Arrange() {
  std::vector<Node*> cells = GetNode().Children();
  std::erase_if(cells, [](const Node* cell) { return !cell->IsActive() || cell->IsDestroying(); });
  if (cells.empty()) return GetNode().SetSize({});

  const size_t columns = std::min(static_cast<size_t>(std::max(grid_.columns, 1)), cells.size());
  std::vector<float> widths(columns);
  std::vector<float> heights((cells.size() + columns - 1) / columns);
  for (size_t i = 0; i < cells.size(); ++i) {
    widths[i % columns] = std::max(widths[i % columns], cells[i]->Size().x);
    heights[i / columns] = std::max(heights[i / columns], cells[i]->Size().y);
  }

  // One spacing is taken off first, as each column and row adds one: three columns of 50 with a
  // spacing of 10 give -10 + 3 * 60 = 170.
  Vec2 size = Vec2{0, 2 * grid_.padding} - grid_.spacing;
  for (const float width : widths) size.x += width + grid_.spacing.x;
  for (const float height : heights) size.y += height + grid_.spacing.y;
  GetNode().SetSize(size);

  const Rect bounds = GetNode().Bounds();
  Vec2 corner{bounds.min.x, bounds.max.y - grid_.padding};
  for (size_t i = 0; i < cells.size(); ++i) {
    const Vec2 room{widths[i % columns], heights[i / columns]};
    // Taking off the child's own centre puts its middle, not its pivot, on the middle of the cell.
    cells[i]->SetPosition(corner + Vec2{room.x, -room.y} / 2 - cells[i]->Bounds().Centre());
    corner.x += room.x + grid_.spacing.x;
    if ((i + 1) % columns == 0) corner = {bounds.min.x, corner.y - room.y - grid_.spacing.y};
  }
}

}  // namespace vq
