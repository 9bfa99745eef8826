/*
 * Reads the JSON text of a level file into LevelParam entries, and maps level numbers to positions
 * in such a list. A text is taken whole or not at all: the helpers throw on a value they cannot
 * use, and ConvertToLevelParamList logs it and gives nothing. Absent fields and a malformed map
 * only leave gaps. The index functions rely on the fixed entry counts below, which must agree with
 * the files.
 */
#include "config/state/LevelFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace vq {
namespace {

using Json = nlohmann::json;

// The entries of each file, and how many of the last ones repeat.
constexpr int kMainEntries = 68;
constexpr int kMainTail = 40;
constexpr int kChallengeEntries = 28;
constexpr int kChallengeTail = 27;

std::optional<int> ReadInt(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end()) return std::nullopt;
  // The unsigned case is tested apart because a value above the signed 64-bit range would wrap
  // when read as signed, and could then seem to fit. An absent key gives none, but null or 5.0
  // throws.
  const bool fits = found->is_number_unsigned()
                        ? std::in_range<int>(found->get<std::uint64_t>())
                        : found->is_number_integer() && std::in_range<int>(found->get<std::int64_t>());
  if (!fits) throw std::invalid_argument(fmt::format("\"{}\" is not an integer", key));
  return found->get<int>();
}

std::vector<LevelParam::MapItem> ReadMap(const Json& entry) {
  std::vector<LevelParam::MapItem> map;
  const auto found = entry.find("map");
  if (found == entry.end() || !found->is_array()) {
    Log::Warning("Map field is not a JArray or not found.");
    return map;
  }
  for (const Json& item : *found) {
    if (!item.is_object()) {
      Log::Warning("MapItem is not a JObject.");
      continue;
    }
    // An absent coordinate counts as 0, but one of the wrong type throws and so rejects the whole
    // file.
    const auto read = [&](const char* key) { return ReadInt(item, key).value_or(0); };
    map.push_back({read("x"), read("y"), read("w"), read("h")});
  }
  return map;
}

LevelParam ReadEntry(const Json& entry) {
  if (!entry.is_object()) throw std::invalid_argument("it is not an object");
  return {.difficulty = -1,
          .isGolden = false,
          .levelTime = ReadInt(entry, "levelTime"),
          .layer = -1,
          .emptyNum = ReadInt(entry, "emptyNum"),
          .goodKind = ReadInt(entry, "goodKind"),
          .lockBoxNotEmptyNum = ReadInt(entry, "lockBoxNotEmptyNum"),
          .lockBoxEmptyNum = ReadInt(entry, "lockBoxEmptyNum"),
          .goldenGoodNum = ReadInt(entry, "goldenGoodNum"),
          .boxFrameGoodNum = ReadInt(entry, "boxFrameGoodNum"),
          .map = ReadMap(entry)};
}

}  // namespace

std::optional<std::vector<LevelParam>> ConvertToLevelParamList(std::string_view text, std::string_view file) {
  // Declared outside the try so that the handler can name the failing entry by the size: after
  // four good entries it reports entry 4, level 5.
  std::vector<LevelParam> levels;
  try {
    const Json entries = Json::parse(text);
    if (entries.is_array()) {
      for (const Json& entry : entries) levels.push_back(ReadEntry(entry));
      return levels;
    }
    Log::Error("加载{}关卡数据 {} 数据格式不正确", file == "level2" ? "挑战" : "", file);
  } catch (const Json::exception& error) {
    Log::Error("JSON parsing error: {}", error.what());
  } catch (const std::invalid_argument& error) {
    Log::Error("{}, entry {} (level {}): {}", file, levels.size(), levels.size() + 1, error.what());
  }
  return std::nullopt;
}

// The first round starts one entry into the tail.
int CommonLevelIndex(int level) {
  // Level 1 gives 0 and level 68 gives 67. Level 0 or below gives -1, which is no valid index.
  if (level <= kMainEntries) return std::max(level, 0) - 1;
  // Level 69 gives 29, level 107 gives 67 and level 108 gives 28, after which the round repeats.
  return kMainEntries - kMainTail + (level - kMainEntries) % kMainTail;
}

int ChallengeLevelIndex(int level) {
  if (level <= kChallengeEntries) return std::max(level, 0) - 1;
  // The extra -1 starts each round at the tail's first entry: level 29 gives 1, level 55 gives 27
  // and level 56 gives 1 again. Entry 0 never repeats.
  return kChallengeEntries - kChallengeTail + (level - kChallengeEntries - 1) % kChallengeTail;
}

}  // namespace vq
