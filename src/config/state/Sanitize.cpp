/*
 * Repairs a loaded record in place so that its values can serve as indexes, divisors and summands.
 * Amounts are moved to the nearest bound, while sizes, periods and limits that make no sense go
 * back to the value of a default Data. Sanitize treats the general fields and time stamps itself
 * and leaves props, boxes, events and the challenge to helpers. Challenge months are built anew,
 * with only the player's progress copied over.
 */
#include "config/state/Sanitize.h"

#include <algorithm>
#include <iterator>

#include "config/state/Calendar.h"
#include "config/tables/RewardTables.h"

namespace vq {
namespace {

// For values that only ever rise in small steps.
constexpr int kMaxCounter = 1'000'000'000;
// For values that are added to each other, multiplied or counted through on screen.
constexpr int kMaxProgress = 100'000;
constexpr int kMaxDay = 100'000;  // a day number in the 23rd century

void Clamp(int& value, int low, int high) { value = std::clamp(value, low, high); }

// Used where the nearest bound would be valid but misleading: a stored maximum of 0 should return
// to its default, not become 1.
void ResetUnlessWithin(int& value, int low, int high, int fresh) {
  if (value < low || value > high) value = fresh;
}

template <class Box>
void SanitizeProgress(Box& box) {
  Clamp(box.level, 1, kMaxCounter);
  Clamp(box.count, 0, kMaxProgress);
  Clamp(box.add, 0, kMaxProgress);
}

// A new player's loop ends on its table's last row.
void SanitizeLoop(BoxLoop& loop, BoxLoop fresh) {
  const int end = fresh.start + fresh.length;
  // Comparing with end - start avoids the sum start + length, which could overflow on stored
  // values. If the fresh loop ends at 30, a start of 25 allows a length of up to 5. The start is
  // checked first, so the subtraction stays in range.
  if (loop.start < 1 || loop.length < 1 || loop.length > end - loop.start) loop = fresh;
}

void SanitizeBoxes(Data& data, const Data& fresh) {
  SanitizeProgress(data.boxLevel);
  SanitizeProgress(data.boxXingxing);
  SanitizeProgress(data.boxGood);
  SanitizeProgress(data.boxSuipian);
  SanitizeLoop(data.boxLevel.loop, fresh.boxLevel.loop);
  SanitizeLoop(data.boxXingxing.loop, fresh.boxXingxing.loop);
  ResetUnlessWithin(data.boxGood.max, 1, kGoodsBoxCount, kGoodsBoxCount);
  Clamp(data.boxAreas.cur, 1, kAreaCount);
  Clamp(data.boxAreas.newArea, 1, kAreaCount);

  Clamp(data.springParamDay, -1, kMaxDay);
  WinParam& win = data.springParam;
  for (auto* gain : {&win.disBoxGood, &win.disBoxLevel, &win.disBoxSuipian, &win.disBoxXingxing}) {
    // The first star follows the pointer and the second opens the optional. An absent gain stays
    // absent.
    if (*gain) Clamp(**gain, 0, kMaxProgress);
  }
}

void SanitizeProps(Data& data, const Data& fresh) {
  // A prop's type follows from its position, so the stored one is not used.
  for (int i = 0; i < kPropCount; ++i) data.prop[i].type = fresh.prop[i].type;
  for (const PropIndex booster : {kPropMagnet, kPropClock}) {
    using enum BeforePropState;
    BeforePropState& state = data.prop[booster].state;
    // The state is read as a plain number and may match no enumerator. Lock is a usable fallback
    // because UpdateBoosterState leaves it once the level reaches the unlock level.
    if (state != noProp && state != unChoose && state != choose && state != infinite) state = Lock;
  }
}

void SanitizeEvents(Data& data, const Data& fresh) {
  SpringData& race = data.SpringData;
  // The bounds come from the default record, so a save can lower the race's limits but not raise
  // them.
  const int top = fresh.SpringData.max;
  const int crowd = fresh.SpringData.playerMax;
  ResetUnlessWithin(race.max, 1, top, top);
  ResetUnlessWithin(race.playerMax, 1, crowd, crowd);
  Clamp(race.myLevel, 0, top);
  Clamp(race.add, 0, 1);
  Clamp(race.playerNow, 1, crowd);
  Clamp(race.lockPlayer, 0, crowd);
  Clamp(race.lockPlayerNum, 0, crowd);
  ResetUnlessWithin(data.towerData.max, 1, kMaxProgress, fresh.towerData.max);
  for (int* progress : {&race.payNum, &race.adsNum, &data.towerData.myLevel, &data.towerData.add,
                        &data.MultiData.myLevel, &data.MultiData.add}) {
    Clamp(*progress, 0, kMaxProgress);
  }

  GiftMap& gifts = data.towerData.giftBool;
  // merge adds only the numbers that are absent, so stored gifts keep their marks. Numbers outside
  // the table are removed afterwards.
  gifts.merge(InitializeGiftBool());
  std::erase_if(gifts, [](const auto& gift) { return gift.first < 1 || gift.first > kTowerGiftCount; });
  // A gift claimed but not reached would count as outstanding for ever.
  for (auto& [number, gift] : gifts) gift.getBool |= gift.receive;
}

// The calendar is a fact and the chests are a table: only the player's marks are taken from the save.
ChallengeMonthParam RebuildMonth(int year, int month, const ChallengeMonthParam& stored) {
  ChallengeMonthParam record = Calendar::NewChallengeMonth(year, month);
  record.count = std::clamp(stored.count, 0, kMaxProgress);
  // Walks the new month's days, so a stored day without a counterpart is dropped. Stored states
  // other than `already` give way to the new month's own.
  for (auto& [number, day] : record.objDay) {
    const auto found = stored.objDay.find(number);
    if (found != stored.objDay.end() && found->second.state == ChallengeState::already) {
      day.state = ChallengeState::already;
    }
  }
  // The stored list can have a different length from the table's, so only the shared positions are
  // copied.
  for (std::size_t i = 0; i < std::min(record.reward.size(), stored.reward.size()); ++i) {
    record.reward[i].isGet = stored.reward[i].isGet;
  }
  return record;
}

void SanitizeChallenge(ChallengeData& challenge) {
  Clamp(challenge.level, 1, kMaxCounter);
  std::erase_if(challenge.date, [](const auto& year) { return year.first < 1 || year.first > 9999; });
  for (auto& [year, months] : challenge.date) {
    // Impossible years and months must go before the rebuild, which passes both numbers to the
    // calendar.
    std::erase_if(months, [](const auto& month) { return month.first < 1 || month.first > 12; });
    for (auto& [month, record] : months) record = RebuildMonth(year, month, record);
  }
}

}  // namespace

void Sanitize(Data& data) {
  const Data fresh;
  Clamp(data.boxData.level, 1, kMaxCounter);
  // This indexes the daily rewards, so the last valid value is the table's size less one. Anything
  // outside starts again at 0.
  ResetUnlessWithin(data.loginDaysNum, 0, static_cast<int>(ConfigEveryDay::DailyRewards().size()) - 1, 0);
  if (data.langCur < LangFile::no || data.langCur > LangFile::zh) data.langCur = fresh.langCur;
  // RefillLives and StatusOf divide by tTotal, so it must be at least 1.
  ResetUnlessWithin(data.strength.tTotal, 1, kMaxCounter, fresh.strength.tTotal);
  ResetUnlessWithin(data.strength.total, 1, kMaxCounter, fresh.strength.total);
  Clamp(data.wins.count, 0, kMaxProgress);
  Clamp(data.wins.start, 0, kMaxProgress);

  // These may stay negative and are only kept away from the ends of int. Even two values at the
  // limit add up to 2,000,000,000, which still fits.
  for (int* counter :
       {&data.daoliuNum, &data.openGiftPackNum, &data.backMenuNum, &data.buyNum, &data.usePropNum,
        &data.advert.count, &data.advert.s2sCount, &data.strength.count, &data.boxData.timesCoin.count,
        &data.boxData.timesCoin.total, &data.boxData.timesLive.count, &data.boxData.timesLive.total,
        &data.challengeData.limit}) {
    Clamp(*counter, -kMaxCounter, kMaxCounter);
  }
  for (std::int64_t* stamp :
       {&data.actTime, &data.buyNumAddTime, &data.installtime, &data.everyDayFirstLoginTime,
        &data.advert.record.video.time, &data.advert.record.advert.time, &data.strength.tCount,
        &data.strength.tInfinite, &data.prop[kPropMagnet].tInfinite, &data.prop[kPropClock].tInfinite,
        &data.SpringData.joinTime, &data.SpringData.beginTime, &data.towerData.joinTime}) {
    *stamp = std::clamp(*stamp, -kMaxStamp, kMaxStamp);
  }

  SanitizeProps(data, fresh);
  SanitizeBoxes(data, fresh);
  SanitizeEvents(data, fresh);
  SanitizeChallenge(data.challengeData);
}

}  // namespace vq
