/*
 * Looks up interface texts in one cached language file at a time; a lookup for another address
 * replaces the whole table.
 */
#include "config/state/TextTable.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Catalogue.h"
#include "engine/core/Log.h"

namespace vq {

std::optional<std::string> TextTable::Find(const std::string& address, std::string_view key) {
  if (address != lastLoadedResPath_ && !Load(address)) return std::nullopt;
  if (const auto found = cachedJson_.find(key); found != cachedJson_.end()) return found->second;
  Log::Warning("Key '{}' not found in the cached localization data.", key);
  return std::nullopt;
}

bool TextTable::Load(const std::string& address) {
  const std::optional<std::string> text = Catalogue::Instance().ReadText(address);
  if (!text) {
    Log::Error("Failed to load localization data. Error: there is no {}", address);
    return false;
  }
  try {
    // The parsed object is converted in full before it is assigned, so bad JSON or a value that is
    // not a string throws and leaves the old table, which still matches lastLoadedResPath_.
    cachedJson_ = nlohmann::json::parse(*text).get<decltype(cachedJson_)>();
  } catch (const nlohmann::json::exception& error) {
    Log::Error("Failed to parse JSON: {}", error.what());
    return false;
  }
  lastLoadedResPath_ = address;
  return true;
}

}  // namespace vq
