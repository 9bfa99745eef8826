#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "config/records/LevelParam.h"

namespace vq {

// The entries of a level file's text. A text that is not a list of entries, or that holds a value which is
// not an integer, gives none and an error that names `file` and the entry.
std::optional<std::vector<LevelParam>> ConvertToLevelParamList(std::string_view text, std::string_view file);

// The entry that a level number uses. Numbers past the end of a file go round a tail of it.
int CommonLevelIndex(int level);
int ChallengeLevelIndex(int level);

}  // namespace vq
