#pragma once

// The board's geometry, in board units unless it says otherwise.

#include <optional>

#include "games/GameBox/Board.h"

namespace vq {

// Centres the boxes and lowers them by their number of rows. Gives the scale at which they fit the screen.
float ArrangeBoxes(std::vector<BoxParam>& boxes);

// Where a good of that slot stands, from its box's position.
Vec2 FootInBox(const BoxParam& box, Slot slot);
// The middle of a good in that slot.
Vec2 SlotCentre(const Board& board, Slot slot);

// The good that a press there picks up, if any.
const GoodParam* PickableGoodAt(const Board& board, Vec2 point);
// The front slot of the shelf under the point, if any.
std::optional<Slot> ShelfSlotAt(const Board& board, Vec2 point);

}  // namespace vq
