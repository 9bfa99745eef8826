#pragma once

#include <map>
#include <vector>

namespace vq {

namespace ServerData {
// The difficulty type of any main level: a key of configDifficulty.
int DifficultyOf(int level);
}  // namespace ServerData

namespace ConfigDifficulty {
// The deal cuts a level's goods into five slices, 0 to 4. By difficulty type (0 to 11), the slices that
// keep their order; the others are shuffled.
const std::map<int, std::vector<int>>& configDifficulty();
}  // namespace ConfigDifficulty

}  // namespace vq
