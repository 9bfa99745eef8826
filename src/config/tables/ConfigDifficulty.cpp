/*
 * Gives a main level its difficulty type, and a difficulty type the slices of the deal that stay
 * in order; a result of DifficultyOf is looked up in configDifficulty.
 */
#include "config/tables/ConfigDifficulty.h"

#include <algorithm>
#include <iterator>

namespace vq {
namespace {

constexpr int kDifficultyByLevel[] = {
    4, 4, 4, 4, 1, 4, 4, 4, 4, 4,  // 1-10
    1, 4, 4, 4, 4, 4, 4, 1, 4, 4,  // 11-20
    1, 4, 1, 4, 4, 0, 0, 4, 1, 4,  // 21-30
    4, 4, 0, 0, 4, 4, 0, 4, 1, 4,  // 31-40
    4, 1, 4, 4, 4, 4, 1, 4, 1, 4,  // 41-50
    4, 4, 4, 4, 1, 1, 1, 1, 4, 4,  // 51-60
    4, 4, 4, 4, 4, 4, 4, 4, 4,     // 61-69
};

// Past the table, levels repeat the 40 rows from level 28 on.
constexpr int kLoopStart = 28;
constexpr int kLoopLength = 40;

}  // namespace

int ServerData::DifficultyOf(int level) {
  constexpr int kRows = std::ssize(kDifficultyByLevel);
  // Level 70 gives 1 % 40 + 28 = row 29, and level 109 gives 0 + 28 = row 28. The loop thus stays
  // within rows 28 to 67, and levels below 1 use row 1.
  const int row = level <= kRows ? std::max(level, 1) : (level - kRows) % kLoopLength + kLoopStart;
  return kDifficultyByLevel[row - 1];
}

const std::map<int, std::vector<int>>& ConfigDifficulty::configDifficulty() {
  // Type 0 keeps all five slices in order, while type 11 keeps none and so shuffles the whole
  // deal.
  static const std::map<int, std::vector<int>> kRows = {
      {0, {0, 1, 2, 3, 4}},
      {1, {0, 1, 2}},
      {2, {0, 1}},
      {3, {0, 2, 4}},
      {4, {0, 2}},
      {5, {0, 4}},
      {6, {0}},
      {7, {1}},
      {8, {2}},
      {9, {3}},
      {10, {4}},
      {11, {}},
  };
  return kRows;
}

}  // namespace vq
