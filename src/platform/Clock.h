#pragma once

#include <cstdint>

namespace vq {

// The device's wall clock. The player can set it, so it may jump either way.
class Clock {
 public:
  virtual ~Clock() = default;

  [[nodiscard]] virtual int64_t UnixMilliseconds() const = 0;

  // Seconds that local time is ahead of UTC at the given moment.
  [[nodiscard]] virtual int UtcOffsetSeconds(int64_t unix_seconds) const = 0;

  [[nodiscard]] int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }
};

}  // namespace vq
