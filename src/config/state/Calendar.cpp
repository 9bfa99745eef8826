/*
 * Converts between stamps, day numbers and calendar dates, and builds a challenge month from them.
 * Local results come from shifting a stamp by the device's UTC offset and then treating it as UTC,
 * so the UTC and local functions share one path.
 */
#include "config/state/Calendar.h"

#include <chrono>
#include <iterator>

#include "config/tables/LangChars.h"
#include "config/tables/RewardTables.h"
#include "platform/Clock.h"

namespace vq::Calendar {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kDaysFromYear1To1970 = 719'162;

// The offset is asked for at the stamp itself, in seconds, so a stamp from another season gets the
// offset of its own time.
std::int64_t LocalMs(const Clock& clock, std::int64_t stamp) {
  return stamp + std::int64_t{clock.UtcOffsetSeconds(stamp / 1000)} * 1000;
}

}  // namespace

int DayNumber(CalendarDate date) {
  const chrono::sys_days days = chrono::year(date.year) / date.month / date.day;
  return static_cast<int>(days.time_since_epoch().count());
}

CalendarDate DateOf(int day_number) {
  const chrono::year_month_day date{chrono::sys_days(chrono::days(day_number))};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

// Rounds down rather than toward zero: a stamp of -1 belongs to day -1, not day 0.
int UtcDay(std::int64_t stamp) {
  return static_cast<int>(chrono::floor<chrono::days>(chrono::milliseconds(stamp)).count());
}

// At an offset of two hours, 23:00 UTC already counts as the next day.
int LocalDay(const Clock& clock, std::int64_t stamp) { return UtcDay(LocalMs(clock, stamp)); }

std::int64_t LocalMsSinceYear1(const Clock& clock, std::int64_t stamp) {
  return LocalMs(clock, stamp) + kDaysFromYear1To1970 * kMsPerDay;
}

ChallengeMonthParam NewChallengeMonth(int year, int month) {
  ChallengeMonthParam record{.reward = ConfigChallenge::chests()};
  // Runs until the date leaves the month, so leap years need no table: February 2024 gets days 1
  // to 29.
  for (int number = DayNumber({year, month, 1}); DateOf(number).month == month; ++number) {
    const chrono::weekday weekday{chrono::sys_days(chrono::days(number))};
    record.objDay[DateOf(number).day] = {static_cast<int>(weekday.c_encoding()), number};
  }
  return record;
}

}  // namespace vq::Calendar

const char* vq::Common::GetLangCharsKeyMonth(int month) {
  using namespace LangChars;
  static constexpr const char* kKeys[] = {
      dailyChallenge_January,   dailyChallenge_February, dailyChallenge_March,    dailyChallenge_April,
      dailyChallenge_May,       dailyChallenge_June,     dailyChallenge_July,     dailyChallenge_August,
      dailyChallenge_September, dailyChallenge_October,  dailyChallenge_November, dailyChallenge_December};
  // January is 0 here but 1 in CalendarDate, so a month taken from a date must be lowered by one.
  return month >= 0 && month < std::ssize(kKeys) ? kKeys[month] : "";
}
