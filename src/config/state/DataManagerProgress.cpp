/*
 * Books wins, moves the boxes, areas and collections on, and finds the table row that each reward
 * comes from. A win is booked at once by RefreshDataAfterWin, or kept in springParam by
 * HoldRaceWin until it is handed back or ApplyPendingWin books it at the next start. Booking only
 * marks the coins as due and PayWinCoins pays them, so a run that ends in between is made good at
 * start-up. The goods lists are worked out from the record at each call.
 */
#include <algorithm>

#include "config/state/DataManager.h"
#include "config/tables/RewardTables.h"
#include "engine/Engine.h"

namespace vq {
namespace {

constexpr int kStreakFromLevel = 8;  // the first win that counts towards a streak
constexpr int kShortAreas = 2;       // the first ones
constexpr int kShortAreaLevels = 20;
constexpr int kLongAreaLevels = 40;
constexpr int kLateGoodsBoxTotal = 10;
constexpr std::size_t kLateGoodsBoxSize = 3;

template <class Range>
bool Contains(const Range& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

// Below the loop's start the level is the row itself, at least 1; from there on the rows repeat.
// With a start of 5 and a length of 3, level 7 reads row 7, level 8 row 5 and level 9 row 6. The
// length must not be 0.
const BoxRewardType& RowOf(const BoxProgress& box, const RewardTable& table) {
  const auto [start, length] = box.loop;
  return table.at(box.level < start ? std::max(box.level, 1) : start + (box.level - start) % length);
}

// Adds the good to its collection. Gives the collection's index when that has just completed it.
std::optional<int> Collect(Data& data, int goodId) {
  for (int i = 0; i < kCollectionCount; ++i) {
    const std::vector<int>& all = ConfigAchieve::configs()[i].goods;
    std::vector<int>& held = data.dataAchieve[i].goods;
    // Goods already held are skipped, so repeated calls add nothing and a collection is announced
    // only by the good that completes it. Without duplicates, comparing the sizes below is enough
    // to tell that it is full.
    if (!Contains(all, goodId) || Contains(held, goodId)) continue;
    held.push_back(goodId);
    if (held.size() >= all.size()) return i;
  }
  return std::nullopt;
}

}  // namespace

void DataManager::RefreshDataAfterWin(const WinParam& paramsDict) {
  if (stateCur == StateGame::game) {
    BookMainWin(paramsDict);
  } else if (stateCur == StateGame::challenge) {
    const About& about = data.challengeData.about;
    BookChallengeWin({about.year, about.month, about.dayMonth});
  } else {
    // In any other state nothing is booked, and a win kept in springParam stays there.
    return;
  }
  data.enterGame = false;
  // Cleared because this win is now booked; otherwise ApplyPendingWin would book it again at the
  // next start.
  data.springParam = {};
  data.winCoinsDue = true;
}

void DataManager::PayWinCoins() {
  // The mark and the coins change before the same save, so the stored record never shows the win
  // as both paid and due.
  data.winCoinsDue = false;
  AddClamped(data.numCoin, kWinCoins);
  SetData();
}

void DataManager::BookChallengeWin(CalendarDate date) {
  // May create the month and save it, which happens before the counts below change.
  ChallengeMonthParam& month = GetChallengeData(date.year, date.month);
  ++data.challengeData.level;
  ++month.count;
  month.objDay.at(date.day).state = ChallengeState::already;
}

void DataManager::BookMainWin(const WinParam& win) {
  // `won` is the level just beaten, while the record already holds the next one.
  const int won = data.boxData.level++;
  // An area is reached by winning its first level.
  if (won == GetLevelAreas(1).start) data.boxAreas.newArea = 2;
  // Long areas start at level 41. Winning 41 gives past = 0 and area 3, winning 80 gives 39 / 40 =
  // 0 and still area 3, and winning 81 gives area 4. kAreaCount caps the result.
  if (const int past = won - GetLevelAreas(kShortAreas).start; past >= 0) {
    data.boxAreas.newArea = std::min(kShortAreas + 1 + past / kLongAreaLevels, kAreaCount);
  }

  const auto gain = [](int& add, std::optional<int> gained) {
    // A missing or negative gain counts as 0, so what is waiting to be added never shrinks.
    AddClamped(add, std::max(gained.value_or(0), 0));
  };
  gain(data.boxGood.add, win.disBoxGood);
  gain(data.boxLevel.add, win.disBoxLevel);
  gain(data.boxXingxing.add, win.disBoxXingxing);

  if (won >= kStreakFromLevel && !enterChallengeBool && data.wins.Streak() < Wins::kMaxStreak)
    ++data.wins.count;
}

void DataManager::HoldRaceWin(const WinParam& win) {
  data.springParam = win;
  // Keeps the kind of win in the record, because stateCur and enterChallengeBool do not outlast
  // the run: -1 for a main level, else the challenge's day number.
  data.springParamDay = enterChallengeBool ? data.challengeData.about.dayTotal : -1;
  data.enterGame = false;
  data.SpringData.add = 1;
  SetData();
}

void DataManager::ApplyPendingWin() {
  if (!data.springParam.IsEmpty()) {
    // A negative day means a main level. Otherwise the day number is turned back into the date
    // whose challenge was won.
    data.springParamDay < 0 ? BookMainWin(data.springParam)
                            : BookChallengeWin(Calendar::DateOf(data.springParamDay));
    data.springParam = {};
    data.winCoinsDue = true;
  }
  // Tested on its own, since a win booked in the last run can be unpaid with springParam already
  // empty.
  if (data.winCoinsDue) PayWinCoins();
}

const BoxRewardType& DataManager::GetRewardBoxLevel() const {
  return RowOf(data.boxLevel, IsAlternativeCountry(countryKey) ? BoxLevelConfigData::configs()
                                                               : BoxLevelConfig_old::configs());
}

const BoxRewardType& DataManager::GetRewardBoxXinging() const {
  return RowOf(data.boxXingxing, IsAlternativeCountry(countryKey) ? BoxXingxingConfigData::configs()
                                                                  : BoxXingxingConfigData_old::configs());
}

const BoxRewardType& DataManager::GetRewardEveryDayLogin() const {
  // loginDaysNum counts from 0 and the table's rows from 1.
  return ConfigEveryDay::DailyRewards().at(data.loginDaysNum + 1);
}

UnlockData DataManager::GetRewardBoxGood() const {
  // Up to and including `max` the box has a row of its own, and a level below 1 reads row 1.
  if (data.boxGood.level <= data.boxGood.max) return ConfigUnlock::Data().at(std::max(data.boxGood.level, 1));
  std::vector<int> goods = GetArrGoodLock();
  // With three or fewer goods still locked the box takes them all, which may be none. Otherwise
  // shuffling and cutting the list draws three different ones.
  if (goods.size() > kLateGoodsBoxSize) {
    Engine::Instance().Rng().Shuffle(goods);
    goods.resize(kLateGoodsBoxSize);
  }
  return {kLateGoodsBoxTotal, std::move(goods)};
}

void DataManager::RefreshDataAfterUnlockGood(const UnlockData& reward) {
  auto& groups = data.boxData.goodUnlock.goodUnlock;
  BoxData::Point& point = data.boxData.point;
  for (const int goodId : reward.goods) {
    // The thousands of an id name its group: 3012 belongs to group 3. A good whose group is not in
    // the map is left out of the unlocked list but still goes to its collection.
    if (const auto group = groups.find(goodId / 1000); group != groups.end()) group->second.push_back(goodId);
    if (const auto completed = Collect(data, goodId)) {
      point.theme = point.commodity = point.achieves[*completed] = true;
    }
  }
}

// The red dots are stored, and the player may have cleared them, so they are not raised again here.
void DataManager::InitGoodStore() {
  // Fills the collections again from the unlocked goods and from the boxes already passed. Collect
  // ignores what is held, so running this at each start changes nothing more.
  for (const int goodId : GetArrGoodsUnlock()) Collect(data, goodId);
  for (const auto& [box, row] : ConfigUnlock::Data()) {
    // The box at the current level is still being filled, so its goods are not counted. Stopping
    // here relies on the rows being in box order.
    if (box >= data.boxGood.level) break;
    for (const int goodId : row.goods) Collect(data, goodId);
  }
}

std::vector<int> DataManager::GetArrGoodsUnlock() const {
  std::vector<int> ids;
  for (const auto& [key, group] : data.boxData.goodUnlock.goodUnlock) {
    ids.insert(ids.end(), group.begin(), group.end());
  }
  return ids;
}

std::vector<int> DataManager::GetArrGoodLock() const {
  const std::vector<int> unlocked = GetArrGoodsUnlock();
  std::vector<int> ids = GetArrAllGoods();
  std::erase_if(ids, [&](int id) { return Contains(unlocked, id); });
  return ids;
}

std::vector<int> DataManager::GetArrAllGoods() {
  std::vector<int> ids;
  for (const GoodConfig& good : ConfigGood::goodsConf()) ids.push_back(good.id);
  return ids;
}

LevelArea DataManager::GetLevelAreas(int index) {
  const int short_areas = std::min(index, kShortAreas);
  // For index 3, two short areas and one long one come before: 2 * 20 + 1 * 40 = 80, so the area
  // runs from 81 to 120. Index 0 gives 1 to 20, and index 2 gives 41 to 80.
  const int before = short_areas * kShortAreaLevels + (index - short_areas) * kLongAreaLevels;
  return {before + 1, before + (index < kShortAreas ? kShortAreaLevels : kLongAreaLevels)};
}

}  // namespace vq
