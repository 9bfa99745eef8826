/*
 * Checks how time stamps are sorted into days and hours under different time zones, and how
 * challenge months are laid out. The zoned tests set the clock to an offset from local midnight of
 * 11 June 2025, then ask the launched DataManager about stamps just inside and just outside a
 * limit. The month test needs no launch and works on records built from a year and a month.
 */
#include <cstdlib>
#include <ctime>

#include "support/TimeZones.h"

namespace vq {
namespace {

using DaysTest = ZonedTest;

TEST_P(DaysTest, AnEventDayRunsFromLocalMidnightToLocalMidnight) {
  LaunchBare();
  for (const int64_t now : {int64_t{0}, 8 * kHour, 24 * kHour - 1}) {
    SetClock(now);
    EXPECT_TRUE(State().IsSameDay(Local(0)) && State().IsSameDay(Local(24 * kHour - 1)));
    EXPECT_FALSE(State().IsSameDay(Local(-1)) || State().IsSameDay(Local(24 * kHour)));
    // Only a stamp from before today's midnight counts as past. One from two days ahead does not,
    // while 0, the default of a stamp that was not set yet, does.
    EXPECT_FALSE(State().IsPastMidnight(Local(0)) || State().IsPastMidnight(Local(48 * kHour)));
    EXPECT_TRUE(State().IsPastMidnight(Local(-1)) && State().IsPastMidnight(0));
  }
}

TEST_P(DaysTest, TheTowersWindowIsSevenToElevenLocalTime) {
  LaunchBare();
  // Both ends belong to the window: 23:00 exactly is still open, one millisecond later is not.
  const std::pair<int64_t, bool> cases[] = {
      {7 * kHour - 1, false}, {7 * kHour, true}, {23 * kHour, true}, {23 * kHour + 1, false}};
  for (const auto& [now, open] : cases) {
    SetClock(now);
    EXPECT_EQ(State().IsTimestampInTimeRange(State().NowMs()), open) << now;
    // The hour alone is not enough, so the same time yesterday is refused.
    EXPECT_FALSE(State().IsTimestampInTimeRange(Local(now - 24 * kHour)));
  }
}

TEST_P(DaysTest, TheOtherTestsReadStampsInUtc) {
  SetClock(12 * kHour);
  LaunchBare();
  const int64_t utc_midnight = kJune11 * kMsPerDay;
  EXPECT_TRUE(DataManager::AreNotInSameDay(utc_midnight - 1, utc_midnight));
  EXPECT_FALSE(DataManager::AreNotInSameDay(utc_midnight, utc_midnight + kMsPerDay - 1));
  for (const int days : {-3, -2, -1, 0, 1}) {
    EXPECT_EQ(State().IsNextDay(utc_midnight + days * kMsPerDay), days != -2 && days != 0);
    EXPECT_EQ(State().IsNextDay_act(utc_midnight + days * kMsPerDay), days == 1);
  }
  // 5,400,000 ms are 90 minutes, and a stamp exactly that old has not passed the limit yet.
  EXPECT_FALSE(State().HasPassedTwoHours(State().NowMs() - 5'400'000));
  EXPECT_TRUE(State().HasPassedTwoHours(State().NowMs() - 5'400'001));
}

TEST_P(DaysTest, TheFirstStartOfALocalDayRefillsTheAllowances) {
  SetClock(0);
  EditSave([](Data& data) { data.boxData.timesCoin.count = data.boxData.timesLive.count = 1; });
  SetClock(24 * kHour - 1);
  LaunchBare();
  EXPECT_EQ(Record().boxData.timesCoin.count, 1);
  // One number holds for all zones, so the stamp counts local wall time and not UTC.
  EXPECT_EQ(Record().installtime, 63'885'196'800'000) << "11 June 2025, 00:00, counted from the year 1";

  SetClock(24 * kHour);
  LaunchBare();
  EXPECT_EQ(Record().boxData.timesCoin.count, 20);
  EXPECT_EQ(Record().boxData.timesLive.count, 20);
  const About& about = Record().challengeData.about;
  EXPECT_EQ(std::tie(about.year, about.month, about.dayMonth, about.dayTotal),
            std::make_tuple(2025, 6, 12, kJune11 + 1));
}

INSTANTIATE_TEST_SUITE_P(Zones, DaysTest, testing::ValuesIn(kZones),
                         [](const auto& zone) { return zone.param.name; });

TEST(ChallengeMonth, HasItsDaysAndWeekRows) {
  // Weeks start on Sunday. March 2024 begins on a Friday, so 5 empty cells and 31 days fill 36
  // cells, which takes 6 rows.
  const int cases[][4] = {
      {2024, 3, 31, 6}, {2015, 2, 28, 4}, {2020, 8, 31, 6}, {2024, 2, 29, 5}, {2025, 12, 31, 5}};
  for (const auto& [year, month, days, rows] : cases) {
    const ChallengeMonthParam record = Calendar::NewChallengeMonth(year, month);
    EXPECT_EQ(std::ssize(record.objDay), days);
    EXPECT_EQ(DataManager::GetWeekMax(record), rows);
    // With a current day before the first of the month there is no day to offer, and the answer is
    // -1.
    EXPECT_EQ(DataManager::GetDayTotalCur(record, record.objDay.at(1).dayTotal - 1), -1);
  }
}

}  // namespace
}  // namespace vq
