/*
 * Answers questions about days and times from the platform's clock, and keeps the parts of the
 * record that follow them: the daily refill, the challenge months and the tower's gifts. Days are
 * compared as whole day numbers, so a test of two stamps does not depend on the hours between
 * them. Some methods count days on the local calendar and others on the UTC one, and their numbers
 * can differ near midnight.
 */
#include <algorithm>

#include "config/state/DataManager.h"
#include "config/tables/RewardTables.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace vq {
namespace {

constexpr std::int64_t kMsPerHour = 3'600'000;
constexpr std::int64_t kEventWindowMs = 5'400'000;
constexpr std::int64_t kTowerOpensMs = 7 * kMsPerHour;
constexpr std::int64_t kTowerClosesMs = 23 * kMsPerHour;

}  // namespace

std::int64_t DataManager::NowSeconds() const { return platform_.clock.UnixSeconds(); }

std::int64_t DataManager::NowMs() const { return platform_.clock.UnixMilliseconds(); }

std::int64_t DataManager::LocalMsSinceYear1() const {
  return Calendar::LocalMsSinceYear1(platform_.clock, NowMs());
}

CalendarDate DataManager::Today() const { return Calendar::DateOf(TodayNumber()); }

int DataManager::TodayNumber() const { return Calendar::LocalDay(platform_.clock, NowMs()); }

void DataManager::InitDay() {
  const int today = TodayNumber();
  // Day 0 stands for a record that has had no day yet. Any other day than the stored one refills,
  // even an earlier one after the clock was set back.
  if (data.day != 0 && data.day == today) return;
  data.day = today;
  // Everything in boxSuipian returns to its default except startLevel, which outlives the day.
  data.boxSuipian = {.startLevel = data.boxSuipian.startLevel};
  for (Times* times : {&data.boxData.timesCoin, &data.boxData.timesLive}) times->count = times->total;
}

void DataManager::InitChallenge() {
  const CalendarDate today = Today();
  // The date and the day number must name the same day: RefreshDataAfterWin reads the former and
  // HoldRaceWin the latter.
  data.challengeData.about = {today.year, today.month, today.day, Calendar::DayNumber(today)};
}

bool DataManager::IsSameDay(std::int64_t timestamp) const {
  return Calendar::LocalDay(platform_.clock, timestamp) == TodayNumber();
}

bool DataManager::IsPastMidnight(std::int64_t timestamp) const {
  return Calendar::LocalDay(platform_.clock, timestamp) < TodayNumber();
}

bool DataManager::IsTimestampInTimeRange(std::int64_t timestamp) const {
  const std::int64_t time_of_day = Calendar::LocalMsSinceYear1(platform_.clock, timestamp) % kMsPerDay;
  // Both ends count: 23:00:00.000 is still inside, and one millisecond later is not.
  return IsSameDay(timestamp) && time_of_day >= kTowerOpensMs && time_of_day <= kTowerClosesMs;
}

std::int64_t DataManager::MsLeftInDayOf(std::int64_t timestamp) const {
  const std::int64_t now = NowMs();
  const std::int64_t days_on =
      Calendar::LocalDay(platform_.clock, timestamp) - Calendar::LocalDay(platform_.clock, now);
  // At 22:00 a stamp of today gives (0 + 1) * 24 h - 22 h = 2 h. At 01:00 a stamp of yesterday
  // gives 0 - 1 h, so -1 h.
  return (days_on + 1) * kMsPerDay - Calendar::LocalMsSinceYear1(platform_.clock, now) % kMsPerDay;
}

bool DataManager::AreNotInSameDay(std::int64_t timestamp1, std::int64_t timestamp2) {
  return Calendar::UtcDay(timestamp1) != Calendar::UtcDay(timestamp2);
}

bool DataManager::IsNextDay(std::int64_t timestamp) const {
  // The remainder of a negative difference is negative in C++, so the test is for non-zero: a
  // difference of -1 counts as well as 1.
  return (Calendar::UtcDay(timestamp) - TodayNumber()) % 2 != 0;
}

bool DataManager::IsNextDay_act(std::int64_t timestamp) const {
  return Calendar::UtcDay(timestamp) > TodayNumber();
}

bool DataManager::HasPassedTwoHours(std::int64_t startTimeStamp) const {
  return NowMs() - startTimeStamp > kEventWindowMs;
}

ChallengeMonthParam& DataManager::GetChallengeData(int yearCur, int monthCur) {
  auto& months = data.challengeData.date[yearCur];
  if (const auto found = months.find(monthCur); found != months.end()) return found->second;
  // The lookup above has just created a missing year, so an empty map means a new year and is not
  // worth a log line.
  if (!months.empty()) Log::Debug("Month '{}' not found for year '{}' in challengeData.", monthCur, yearCur);
  ChallengeMonthParam& month = months[monthCur] = Calendar::NewChallengeMonth(yearCur, monthCur);
  SetData();
  return month;
}

int DataManager::GetDayTotalCur(const ChallengeMonthParam& objMonth, int dayTotalInit) {
  int latest = -1;
  for (const auto& [number, day] : objMonth.objDay) {
    // The last match wins, so this relies on objDay being walked in day order.
    if (day.dayTotal <= dayTotalInit && day.state == ChallengeState::notplay) latest = day.dayTotal;
  }
  return latest;
}

int DataManager::GetWeekMax(const ChallengeMonthParam& objMonth) {
  int rows = 0;
  for (const auto& [number, day] : objMonth.objDay) {
    // The first day opens a row and so does each later day with dayWeek 0. A month of 31 days that
    // starts on dayWeek 6 opens rows on days 1, 2, 9, 16, 23 and 30, which makes 6.
    if (rows == 0 || day.dayWeek == 0) ++rows;
  }
  return rows;
}

void DataManager::InitTowerBoxType(int level) {
  UpdateGiftBool(level, data.towerData.giftBool);
  data.towerData.haveGiftpack = !CheckConsistency(data.towerData.giftBool);
  SetData();
}

void DataManager::UpdateGiftBool(int level, GiftMap& giftBool) {
  for (auto& [number, gift] : giftBool) {
    // Gifts are numbered from 1 and the table from 0. The flag is only raised here, so a lower
    // level passed later takes no gift back.
    if (kTowerGiftFloors.at(number - 1) <= level) gift.getBool = true;
  }
}

bool DataManager::CheckConsistency(const GiftMap& giftBool) {
  // A gift not yet reached has both flags false and so agrees too.
  return std::ranges::all_of(giftBool,
                             [](const auto& gift) { return gift.second.getBool == gift.second.receive; });
}

}  // namespace vq
