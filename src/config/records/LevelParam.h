#pragma once

#include <optional>
#include <vector>

namespace vq {

// One entry of a level file. A value that the entry does not give is absent.
struct LevelParam {
  // A box's rectangle in board units, by its centre. One less than 100 high is a frame box.
  struct MapItem {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
  };

  std::optional<int> difficulty{};  // 1 marks a hard level; -1 in every entry read from a file
  std::optional<bool> isGolden{};
  std::optional<int> levelTime{};  // seconds
  std::optional<int> layer{};
  std::optional<int> emptyNum{};            // front slots that the deal leaves empty
  std::optional<int> goodKind{};            // kinds of goods, three goods of each
  std::optional<int> lockBoxNotEmptyNum{};  // shelves that start locked, with goods
  std::optional<int> lockBoxEmptyNum{};     // shelves that start locked and empty
  std::optional<int> goldenGoodNum{};
  std::optional<int> boxFrameGoodNum{};  // goods stacked in each frame box
  std::vector<MapItem> map{};
};

}  // namespace vq
