/*
 * Works out where boxes and goods stand, and what a point hits. ArrangeBoxes sets the box
 * positions from which goods and targets are then measured, so it comes before any hit test on the
 * board. A good's foot is its box's position plus FootInBox, and both its centre and its target
 * are taken from there.
 */
#include "games/GameBox/BoardLayout.h"

#include <algorithm>

namespace vq {
namespace {

constexpr float kRowPitch = 182;
constexpr float kColumnPitch = 66;
constexpr float kFrontY = 20;
constexpr float kBackY = 35;
constexpr float kStackY = 62;
constexpr float kGoodHeight = 143;

// In design units: the room between the bars, which this many box heights share, and between the margins.
constexpr float kFreeHeight = 1190;
constexpr float kSharedBy = 6;
constexpr float kSharedBySixRows = 6.5f;
constexpr float kFreeWidth = 730;

constexpr Rect kGoodTarget{{-30, 0}, {30, 160}};     // from a good's foot
constexpr Rect kShelfTarget{{-115, 0}, {115, 180}};  // from a shelf's position

bool Hits(const Rect& target, Vec2 point) {
  const Vec2 corners[] = {target.min, {target.max.x, target.min.y}, target.max, {target.min.x, target.max.y}};
  return PointInPolygon(point, corners);
}

// How far below the board's origin the lowest row stands.
float Depth(float rows) {
  // The rows can be a fraction, being a distance divided by the pitch. What no case takes, such as
  // 1 or 3.5, gets 80.
  if (rows >= 6) return 260;
  if (rows >= 5.2f) return 230;
  if (rows >= 5) return 130;
  if (rows >= 3.8f && rows < 4.5f) return 70;
  if (rows == 3) return -40;
  if (rows == 2) return -13;
  return 80;
}

Vec2 Foot(const Board& board, Slot slot) {
  const BoxParam& box = board.boxes.at(slot.box);
  return box.position + FootInBox(box, slot);
}

}  // namespace

float ArrangeBoxes(std::vector<BoxParam>& boxes) {
  float left = 0;
  float right = 0;
  // Box 0 must be a shelf, which the order of the boxes ensures; a low frame box there could be
  // taken for the lowest shelf.
  const BoxParam* lowest_shelf = &boxes.at(0);
  for (const BoxParam& box : boxes) {
    left = std::min(left, box.position.x - box.size.x / 2);
    right = std::max(right, box.position.x + box.size.x / 2);
    if (!box.isFrame && box.position.y < lowest_shelf->position.y) lowest_shelf = &box;
  }
  const auto [low, high] = std::ranges::minmax(boxes, {}, [](const BoxParam& box) { return box.position.y; });
  const float rows = (high.position.y - low.position.y) / kRowPitch + 1;

  // Worked out before the loop, which moves lowest_shelf too. That shelf ends at minus its depth,
  // so with three rows it stands at y = 40.
  const Vec2 shift{(left + right) / 2, lowest_shelf->position.y + Depth(rows)};
  for (BoxParam& box : boxes) box.position = box.position - shift;
  // Three columns of 230 with shelves 182 high allow 1190 / 1092 = 1.09 by height and 730 / 690 =
  // 1.06 by width, so the width decides.
  return std::min(kFreeHeight / (lowest_shelf->size.y * (rows == 6 ? kSharedBySixRows : kSharedBy)),
                  kFreeWidth / (right - left));
}

bool PointInPolygon(Vec2 point, std::span<const Vec2> polygon) {
  bool inside = false;
  // j trails i and starts at the last vertex, which closes the outline. Without vertices the loop
  // does not run, and the answer is false.
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[j];
    // A horizontal edge meets neither condition, so it never divides by zero.
    if ((a.y < point.y && point.y <= b.y) || (b.y < point.y && point.y <= a.y)) {
      const float edge_x = a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
      // Each crossed edge to the left of the point flips the answer, so an odd number means
      // inside.
      if (point.x > edge_x) inside = !inside;
    }
  }
  return inside;
}

Vec2 FootInBox(const BoxParam& box, Slot slot) {
  if (box.isFrame) return {0, kStackY};
  // Columns 0, 1 and 2 stand at -66, 0 and 66. The rows behind the front one all share one height.
  return {static_cast<float>(slot.column - kMiddleColumn) * kColumnPitch, slot.layer == 0 ? kFrontY : kBackY};
}

Vec2 SlotCentre(const Board& board, Slot slot) { return Foot(board, slot) + Vec2{0, kGoodHeight / 2}; }

const GoodParam* PickableGoodAt(const Board& board, Vec2 point) {
  const GoodParam* stack_top = nullptr;
  for (const GoodParam& good : board.goods) {
    const BoxParam& box = board.boxes.at(good.slot.box);
    if (good.slot.layer != 0 || box.locked != LockType::None) continue;
    if (!Hits(kGoodTarget, point - Foot(board, good.slot))) continue;
    // A shelf's good wins at once, while one on a stack is only kept in case no shelf's good
    // follows.
    if (!box.isFrame) return &good;
    stack_top = &good;
  }
  return stack_top;
}

std::optional<Slot> ShelfSlotAt(const Board& board, Vec2 point) {
  for (const BoxParam& box : board.boxes) {
    const Vec2 local = point - box.position;
    if (box.isFrame || !Hits(kShelfTarget, local)) continue;
    // The middle column reaches 33 units to each side, so an x of -40 gives column 0 and 50 gives
    // column 2.
    if (std::abs(local.x) <= kColumnPitch / 2) return Slot{box.index, kMiddleColumn};
    return Slot{box.index, local.x < 0 ? 0 : kColumns - 1};
  }
  return std::nullopt;
}

}  // namespace vq
