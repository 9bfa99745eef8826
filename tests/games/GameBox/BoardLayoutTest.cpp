#include "games/GameBox/BoardLayout.h"

#include <gtest/gtest.h>

namespace vq {
namespace {

constexpr float kRowPitch = 182;

// One shelf a row, `rows` rows apart from the lowest to the highest, and the other boxes given.
std::vector<BoxParam> Column(float rows, std::vector<BoxParam> others = {}) {
  std::vector<BoxParam> boxes = {
      {.index = 0, .position = {0, 100}, .size = {230, 182}},
      {.index = 1, .position = {0, 100 + (rows - 1) * kRowPitch}, .size = {230, 182}}};
  for (BoxParam& box : others) {
    box.index = static_cast<int>(boxes.size());
    boxes.push_back(box);
  }
  return boxes;
}

TEST(BoardLayoutTest, PointInPolygonTakesTheRightAndTopEdgesOnly) {
  const Vec2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const Vec2 notch[] = {{0, 0}, {10, 0}, {10, 10}, {5, 4}, {0, 10}};  // a V cut into the top
  const struct {
    std::span<const Vec2> polygon;
    Vec2 point;
    bool inside;
  } cases[] = {
      {{}, {0, 0}, false},          {square, {5, 5}, true},  {square, {0, 5}, false},
      {square, {5, 0}, false},      {square, {10, 5}, true}, {square, {5, 10}, true},
      {square, {10, 10}, true},     {square, {0, 0}, false}, {square, {11, 5}, false},
      {square, {5, -0.01f}, false}, {notch, {5, 3}, true},   {notch, {5, 6}, false},
      {notch, {2, 6}, true},        {notch, {8, 6}, true},   {notch, {5, 4}, true},
  };
  for (const auto& [polygon, point, inside] : cases) {
    EXPECT_EQ(PointInPolygon(point, polygon), inside)
        << point.x << ", " << point.y << " of " << polygon.size();
  }
}

TEST(BoardLayoutTest, TheLowestRowSinksByTheNumberOfRows) {
  const BoxParam frame{.position = {0, 100}, .size = {195, 90}, .isFrame = true};
  const struct {
    float rows;
    std::vector<BoxParam> others;
    float depth;
  } cases[] = {
      {1, {}, 80},
      {2, {}, -13},
      {3, {}, -40},
      {3.8f, {}, 70},
      {4, {}, 70},
      {4.5f, {}, 80},
      {4.7f, {}, 80},
      {5, {}, 130},
      {5.2f, {}, 230},
      {6, {}, 260},
      {7, {}, 260},
      // A frame box below the lowest shelf counts for the rows, but the lowest shelf still sets the depth.
      {3, {frame}, 70},
  };
  for (auto [rows, others, depth] : cases) {
    SCOPED_TRACE(rows);
    if (!others.empty()) others[0].position.y = 100 - kRowPitch;
    std::vector<BoxParam> boxes = Column(rows, others);
    ArrangeBoxes(boxes);
    EXPECT_FLOAT_EQ(boxes[0].position.y, -depth);
    EXPECT_FLOAT_EQ(boxes[1].position.y - boxes[0].position.y, (rows - 1) * kRowPitch);
  }
}

TEST(BoardLayoutTest, TheBoardIsCentredAndScaledToItsWidthOrItsRows) {
  const auto two_shelves = [](float right_x) {
    return std::vector<BoxParam>{
        {.index = 0, .position = {-185, 0}, .size = {230, 182}},
        {.index = 1, .position = {right_x, 0}, .size = {230, 182}},
        {.index = 2, .position = {right_x + 75, 0}, .size = {80, 90}, .isFrame = true}};
  };
  std::vector<BoxParam> narrow = two_shelves(225);  // from -300 to 340
  const float narrow_scale = ArrangeBoxes(narrow);
  EXPECT_FLOAT_EQ(narrow[0].position.x, -205);
  EXPECT_FLOAT_EQ(narrow[2].position.x, 280);

  std::vector<BoxParam> wide = two_shelves(1585);  // from -300 to 1700
  const float wide_scale = ArrangeBoxes(wide);
  EXPECT_FLOAT_EQ(wide_scale, 730.0f / 2000);
  EXPECT_FLOAT_EQ(wide[0].position.x, -185 - 700);
  EXPECT_GT(narrow_scale, wide_scale);

  // Six rows share the height among six and a half shelves, five and a half among six.
  std::vector<BoxParam> six = Column(6);
  std::vector<BoxParam> fewer = Column(5.5f);
  EXPECT_FLOAT_EQ(ArrangeBoxes(six) / ArrangeBoxes(fewer), 6 / 6.5f);
}

}  // namespace
}  // namespace vq
