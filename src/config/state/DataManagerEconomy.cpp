/*
 * Applies the rules of Economy to the record, supplying the time, and adds the saving and the
 * analytics reports around them. Rewards are either credited at once by RefreshDataByReward or
 * first stored as an owed row, which PayOwed or the next load turns into credits. Icons, texts and
 * report names come from one table, looked up by PropType. Several of these methods change the
 * record without saving, so the caller has to call SetData after them.
 */
#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "config/state/DataManager.h"
#include "config/tables/ConfigBuyItemData.h"
#include "config/tables/RewardTables.h"

namespace vq {
namespace {

// A kind of reward: its icon, and what analytics call it when it is given and when it is bought.
struct RewardKind {
  PropType type;
  const char* icon;
  // Null in either name means that this kind is not reported on that occasion.
  const char* given = nullptr;
  const char* bought = nullptr;
};

// "purchase" for ice and "frozen" for coins look swapped, but they are what the reports are filed under.
constexpr RewardKind kRewardKinds[] = {
    {PropType::coin, "coin", "free", "frozen"},
    {PropType::ice, "ice", "frozen", "purchase"},
    {PropType::tip, "tip", "tip", "tip"},
    {PropType::back, "hammer"},
    {PropType::refresh, "refresh", "reflash", "refresh"},
    {PropType::hammer, "hammer", "hammer", "hammer"},
    {PropType::magnet, "magnet", "magnet", "magnet"},
    {PropType::clock, "clock", "addTime", "addTime"},
    {PropType::strength, "life"},
    {PropType::tStrengthInfinite, "life-infinite", "wxStrength", "wxStrength"},
    {PropType::tMagnetInfinite, "magnet-infinite"},
    {PropType::tClockInfinite, "clock-infinite"},
};

// Null for a type that has no row; each caller chooses its own fallback.
const RewardKind* FindKind(PropType type) {
  const auto* found = std::ranges::find(kRewardKinds, type, &RewardKind::type);
  return found != std::end(kRewardKinds) ? found : nullptr;
}

}  // namespace

LivesStatus DataManager::RefreshStrength() {
  // One reading of the clock serves both calls, so the status belongs to the same second as the
  // refill.
  const std::int64_t now = NowSeconds();
  // This runs at every tick of a display, so it saves only when the refill changed something.
  if (Economy::RefillLives(data.strength, now)) SetData();
  return Economy::StatusOf(data.strength, now);
}

// Does not save: the refill and the spent life reach the disk with the caller's next SetData.
void DataManager::StrengthReduce() {
  const std::int64_t now = NowSeconds();
  // Lives earned during the level come first: a bar that has filled meanwhile starts a new period.
  Economy::RefillLives(data.strength, now);
  Economy::SpendLife(data.strength, now);
}

int DataManager::UseProp(PropType type) {
  const int left = Economy::SpendProp(data, type);
  // A result of 0 means that the last hammer was spent, which is still reported; only -1 is not.
  if (type == PropType::hammer && left >= 0) logEvent(ConfigDot::dot_daoju_consume, "hammer", 1);
  return left;
}

void DataManager::InitPropState() {
  for (const PropIndex booster : {kPropMagnet, kPropClock}) {
    Economy::UpdateBoosterState(data.prop[booster], data.boxData.level, NowSeconds());
  }
}

void DataManager::InitTimeInfinite() {
  for (std::int64_t* end :
       {&data.strength.tInfinite, &data.prop[kPropMagnet].tInfinite, &data.prop[kPropClock].tInfinite}) {
    // An end below 1 was never set and becomes the present second. A real end, past or future, is
    // kept.
    if (*end < 1) *end = NowSeconds();
  }
}

bool DataManager::CheckNewPlayerGame() const {
  const int level = data.boxData.level;
  const auto due = [&](PropIndex prop, int at) { return level == at && data.prop[prop].isGuide; };
  // Level 1 is due whatever the flags say. The other tutorials need their exact level, so one
  // still flagged at level 4 is not offered there.
  return stateCur == StateGame::game &&
         (level == 1 || due(kPropTip, 3) || due(kPropRefresh, 5) || due(kPropIce, 7) || due(kPropHammer, 9));
}

bool DataManager::CheckNewPlayerBefore() const {
  const int level = data.boxData.level;
  // Unlike CheckNewPlayerGame this does not look at stateCur, since the dialog comes before the
  // board.
  return (level == 6 && data.prop[kPropMagnet].isGuide) || (level == 8 && data.prop[kPropClock].isGuide);
}

void DataManager::RefreshDataByReward(const PropRewardType& reward, int radio) {
  // Widened before the multiplication, so that a large reward times `radio` cannot overflow an
  // int.
  const std::int64_t amount = std::int64_t{radio} * reward.number;
  // The credit comes before the table is consulted, so a kind without a report name is still paid.
  Economy::Credit(data, reward.type, amount, NowSeconds());

  const RewardKind* kind = FindKind(reward.type);
  if (kind == nullptr || kind->given == nullptr) return;
  if (reward.type == PropType::coin) {
    // Any multiplier but 1 is filed as "ad": 10 coins with a `radio` of 3 are reported as "ad"
    // with 30.
    logEvent(ConfigDot::dot_coinGet, radio == 1 ? kind->given : "ad", amount);
  } else {
    // A timed reward's amount is a length of time, not a number of items, so it is reported as
    // one.
    logEvent(ConfigDot::dot_daoju_free, kind->given, IsTimed(reward.type) ? 1 : amount);
  }
}

OwedId DataManager::OweReward(std::vector<PropRewardType> reward) {
  // Ids need only differ within a run, because the load pays every older row.
  const OwedId id{++last_owed_id_};
  data.owed.push_back({id, std::move(reward)});
  return id;
}

bool DataManager::PayOwed(OwedId id, int radio) {
  const auto found = std::ranges::find(data.owed, id, &OwedReward::id);
  if (found == data.owed.end()) return false;
  // The row is taken out before it is paid, so a second call with the same id finds nothing. Its
  // rewards must be moved first, because erase invalidates `found`. The single save at the end
  // stores the credits and the removal together.
  const std::vector<PropRewardType> row = std::move(found->reward);
  data.owed.erase(found);
  for (const PropRewardType& reward : row) RefreshDataByReward(reward, radio);
  SetData();
  return true;
}

void DataManager::PayAllOwed() {
  // The list is emptied before the first credit. A row does not record a multiplier, so what is
  // paid here counts once. Saving is left to the caller.
  for (const OwedReward& row : std::exchange(data.owed, {})) {
    for (const PropRewardType& reward : row.reward) RefreshDataByReward(reward);
  }
}

bool DataManager::HasClaimedLoginToday() const { return data.loginClaimDay == Calendar::UtcDay(NowMs()); }

OwedId DataManager::ClaimLoginDay() {
  if (HasClaimedLoginToday()) return OwedId::none;
  // Must come before loginDaysNum moves on, because GetRewardEveryDayLogin reads the row from it.
  // The save below stores the owed row, the next day and the claim mark together.
  const OwedId id = OweReward(GetRewardEveryDayLogin().reward);
  // Wraps to the first row after the last: with seven rows, 6 becomes 0.
  data.loginDaysNum = (data.loginDaysNum + 1) % static_cast<int>(ConfigEveryDay::DailyRewards().size());
  data.loginClaimDay = Calendar::UtcDay(NowMs());
  SetData();
  return id;
}

std::string DataManager::GetRewardIcon(PropType type) {
  const RewardKind* kind = FindKind(type);
  // A type without a row falls back to the coin's icon.
  return fmt::format("{}/icon/{}", CConst::bundleCommon, kind != nullptr ? kind->icon : "coin");
}

RewardInfo DataManager::GetRewardInfo(PropType type, int number) {
  if (FindKind(type) == nullptr) return {GetRewardIcon(type), ""};
  // Timed rewards are counted in seconds and shown in whole minutes: 900 gives "x15m", and 90
  // gives "x1m".
  return {GetRewardIcon(type), IsTimed(type) ? fmt::format("x{}m", number / 60) : fmt::format("x{}", number)};
}

void DataManager::logEvent(std::string_view key, std::string_view eventType, std::int64_t eventNum) const {
  NativeCall::Instance().LogEvent(key, {{"Value", CurrentLevel()},
                                        {"eventType", eventType},
                                        {"eventNum", eventNum},
                                        {"gameType", GameType()}});
}

BuyCfg DataManager::GetProduct(BuyKey key) const {
  // A copy, so that putting in the offer's coins leaves the shared table as it was.
  BuyCfg product = ConfigBuyItemData::configs().at(key);
  if (key == BuyKey::noads && data.noadsOfferTaken) {
    product.props = {{PropType::coin, ConfigBuyItemData::kNoadsOfferCoins}};
  }
  return product;
}

bool DataManager::IsOwned(BuyKey key) const {
  // "gameData" alone tells of "noads" and the gift packs, should "gameData_extra" be missing.
  if (key == BuyKey::noads && data.advert.isRemove) return true;
  const BuyCfg& product = ConfigBuyItemData::configs().at(key);
  const auto lists = [&](const std::vector<std::string>& names) {
    return std::ranges::find(names, product.name) != names.end();
  };
  // A product without isLimit can be bought again, so it does not count as owned even if a list
  // names it.
  return product.isLimit && (lists(data.shopLimit) || lists(data.packageGiftArr));
}

void DataManager::CreditPurchase(const BuyCfg& product) {
  Economy::CreditPurchase(data, product, NowMs());
  // The purchase is on the disk before anything is reported.
  Save(/*synced=*/true);

  if (product.name == "noads") return;
  for (const PropCount& item : product.props) {
    const RewardKind* kind = FindKind(item.typeProp);
    if (kind == nullptr || kind->bought == nullptr) continue;
    NativeCall::Instance().LogEvent(
        item.typeProp == PropType::coin ? ConfigDot::dot_coinGet : ConfigDot::dot_daoju_buy,
        {{"Value", data.boxData.level},
         {"eventType", kind->bought},
         {"eventNum", IsTimed(item.typeProp) ? 1 : item.count}});
  }
}

}  // namespace vq
