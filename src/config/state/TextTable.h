#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vq {

// The interface texts of the language file last asked for.
class TextTable {
 public:
  // The text of `key` in the file at `address`, which is loaded if it is not the one held. A file that
  // cannot be read is logged and tried again at the next lookup.
  std::optional<std::string> Find(const std::string& address, std::string_view key);

 private:
  bool Load(const std::string& address);

  std::string lastLoadedResPath_;
  std::map<std::string, std::string, std::less<>> cachedJson_;
};

}  // namespace vq
