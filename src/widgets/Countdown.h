#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "config/state/DataManager.h"

namespace vq {

// "04:09"; the minutes go past 59. A time that has run out reads "00:00".
inline std::string FormatMinutes(int64_t seconds) {
  seconds = std::max<int64_t>(seconds, 0);
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// "01:02:05"; the hours go past 23.
inline std::string FormatHours(int64_t seconds) {
  seconds = std::max<int64_t>(seconds, 0);
  return fmt::format("{:02}:{}", seconds / 3600, FormatMinutes(seconds % 3600));
}

// "07:04:09", until `early_ms` before the local midnight that ends the day of the stamp `day`.
inline std::string TimeUntilEndOfDay(int64_t early_ms, int64_t day) {
  return FormatHours((DataManager::Instance().MsLeftInDayOf(day) - early_ms) / 1000);
}

// The same until the end of today.
inline std::string TimeUntilEndOfDay(int64_t early_ms) {
  return TimeUntilEndOfDay(early_ms, DataManager::Instance().NowMs());
}

}  // namespace vq
