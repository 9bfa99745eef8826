#pragma once

// Dates. A stamp is in Unix ms; a day number counts days since 1970-01-01.

#include <cstdint>

#include "config/records/ChallengeData.h"

namespace vq {

class Clock;

inline constexpr std::int64_t kMsPerDay = 86'400'000;

struct CalendarDate {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // from 1

  bool operator==(const CalendarDate&) const = default;
};

namespace Calendar {

int DayNumber(CalendarDate date);
CalendarDate DateOf(int day_number);

int UtcDay(std::int64_t stamp);
int LocalDay(const Clock& clock, std::int64_t stamp);
// What the device's clock shows at `stamp`, in ms since 0001-01-01 00:00.
std::int64_t LocalMsSinceYear1(const Clock& clock, std::int64_t stamp);

// A month of the daily challenge with no day won and no chest taken.
ChallengeMonthParam NewChallengeMonth(int year, int month);

}  // namespace Calendar

namespace Common {
// The text key of a month's name, counted from 0; empty for any other number.
const char* GetLangCharsKeyMonth(int month);
}  // namespace Common

}  // namespace vq
