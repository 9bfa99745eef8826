#pragma once

#include "platform/Clock.h"

namespace vq {

// Follows TZ and the system's time zone, even when they change during a run.
int LocalUtcOffsetSeconds(int64_t unix_seconds);

class SystemClock final : public Clock {
 public:
  [[nodiscard]] int64_t UnixMilliseconds() const override;
  [[nodiscard]] int UtcOffsetSeconds(int64_t unix_seconds) const override;
};

}  // namespace vq
