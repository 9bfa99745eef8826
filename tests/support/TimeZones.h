#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "support/GameTest.h"

namespace vq {

inline constexpr int64_t kHour = 3'600'000;
inline constexpr int kJune11 = 20250;  // of 2025

struct Zone {
  const char* name;
  const char* rule;
  int hours_ahead;  // in June
};

inline constexpr Zone kZones[] = {
    {"Tokyo", "JST-9", 9},
    {"London", "GMT0BST,M3.5.0/1,M10.5.0", 1},
    {"LosAngeles", "PST8PDT,M3.2.0,M11.1.0", -7},
};

// A game whose device is set to the given time zone.
class ZonedTest : public GameTest, public testing::WithParamInterface<Zone> {
 protected:
  ZonedTest() {
    if (const char* zone = getenv("TZ")) own_zone_ = zone;
    setenv("TZ", GetParam().rule, 1);
    tzset();
  }
  ~ZonedTest() override {
    own_zone_ ? setenv("TZ", own_zone_->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

  static DataManager& State() { return DataManager::Instance(); }
  // The stamp at which the local clock is this far into 11 June.
  static int64_t Local(int64_t ms) { return kJune11 * kMsPerDay + ms - GetParam().hours_ahead * kHour; }
  void SetClock(int64_t ms) { world.clock.unix_milliseconds = Local(ms); }

 private:
  std::optional<std::string> own_zone_;
};

}  // namespace vq
