/*
 * Checks that the clock's UTC offset follows TZ as it changes and depends on the date asked about.
 */
#include "platform/desktop/SystemClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace vq {
namespace {

TEST(SystemClock, FollowsTheTimeZoneAndItsSummerTime) {
  const char* zone = std::getenv("TZ");
  // Copies the text, because setenv() may invalidate the pointer from getenv().
  const auto original = zone != nullptr ? std::optional<std::string>(zone) : std::nullopt;
  constexpr int64_t kJanuary = 1'736'000'000;
  constexpr int64_t kJuly = 1'752'000'000;
  const SystemClock clock;

  // POSIX zones count westwards, so "JST-9" is nine hours ahead of UTC.
  setenv("TZ", "JST-9", 1);
  EXPECT_EQ(clock.UtcOffsetSeconds(kJuly), 9 * 3600);
  setenv("TZ", "PST8PDT,M3.2.0,M11.1.0", 1);
  EXPECT_EQ(clock.UtcOffsetSeconds(kJanuary), -8 * 3600);
  EXPECT_EQ(clock.UtcOffsetSeconds(kJuly), -7 * 3600);

  original ? setenv("TZ", original->c_str(), 1) : unsetenv("TZ");
}

}  // namespace
}  // namespace vq
