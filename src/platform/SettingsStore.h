#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

// Text values by key that outlive the run.
class SettingsStore {
 public:
  struct Entry {
    std::string key;
    std::string value;
  };

  enum class Durability {
    Normal,  // survives the end of the process
    Synced,  // survives a power cut too; slow, so kept for purchases
  };

  virtual ~SettingsStore() = default;

  [[nodiscard]] virtual std::optional<std::string> Get(std::string_view key) = 0;

  // Stores all of the entries or none. A failure is logged and gives false.
  virtual bool Write(const std::vector<Entry>& entries, Durability durability) = 0;

  bool Set(std::string key, std::string value) {
    return Write({{std::move(key), std::move(value)}}, Durability::Normal);
  }
};

}  // namespace vq
