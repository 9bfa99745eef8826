#pragma once

// The board's geometry, in board units unless it says otherwise.

#include <optional>
#include <span>

#include "games/GameBox/Board.h"

namespace vq {

// Centres the boxes and lowers them by their number of rows. Gives the scale at which they fit the screen.
float ArrangeBoxes(std::vector<BoxParam>& boxes);

// Where a good of that slot stands, from its box's position.
Vec2 FootInBox(const BoxParam& box, Slot slot);
// The middle of a good in that slot.
Vec2 SlotCentre(const Board& board, Slot slot);

// By the even-odd rule over the outline's vertices in order. Of a rectangle it takes the right and top edges,
// and leaves the left and bottom ones, so that neighbours never share a point.
bool PointInPolygon(Vec2 point, std::span<const Vec2> polygon);

// The good that a press there picks up, if any.
const GoodParam* PickableGoodAt(const Board& board, Vec2 point);
// The front slot of the shelf under the point, if any.
std::optional<Slot> ShelfSlotAt(const Board& board, Vec2 point);

}  // namespace vq
