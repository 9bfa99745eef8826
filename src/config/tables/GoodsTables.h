#pragma once

// The goods: their catalogue, the boxes that unlock them and the collections that they form.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/records/Rewards.h"

namespace vq {

inline constexpr int kCollectionCount = 14;
inline constexpr int kGoodsBoxCount = 13;
inline constexpr int kClockGoodId = 9001;
inline constexpr int kMagnetGoodId = 9002;

namespace ConfigGood {

// The catalogue. Only the goods 11001 to 11100 and the two boosters' goods are ever shown.
const std::vector<GoodConfig>& goodsConf();
const std::map<int, GoodConfig>& byId();

// The 41 goods of a new player, in seven groups keyed from 1.
const std::map<int, std::vector<int>>& startingGoods();

}  // namespace ConfigGood

// The address of the picture of the good with this GoodConfig::name.
std::string GoodPicture(std::string_view name);

namespace ConfigUnlock {
// By goods-box number, 1 to kGoodsBoxCount.
const std::map<int, UnlockData>& Data();
}  // namespace ConfigUnlock

namespace ConfigAchieve {
// In the order of Data::dataAchieve.
const std::array<AchieveConfig, kCollectionCount>& configs();
}  // namespace ConfigAchieve

}  // namespace vq
