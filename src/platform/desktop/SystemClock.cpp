/*
 * Reads the system's clock in milliseconds and the local offset from UTC at a given moment.
 */
#include "platform/desktop/SystemClock.h"

#include <chrono>
#include <ctime>

namespace vq {

int LocalUtcOffsetSeconds(int64_t unix_seconds) {
  // localtime_r need not look at the time zone again by itself.
  tzset();
  const auto moment = static_cast<std::time_t>(unix_seconds);
  std::tm local{};
  // A stamp from a save may lie outside the calendar.
  if (localtime_r(&moment, &local) == nullptr) return 0;
  // Positive east of Greenwich: two hours ahead gives 7200.
  return static_cast<int>(local.tm_gmtoff);
}

int64_t SystemClock::UnixMilliseconds() const {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  // Rounds down even before 1970, where a cast would round towards zero.
  return std::chrono::floor<std::chrono::milliseconds>(since_epoch).count();
}

int SystemClock::UtcOffsetSeconds(int64_t unix_seconds) const { return LocalUtcOffsetSeconds(unix_seconds); }

}  // namespace vq
