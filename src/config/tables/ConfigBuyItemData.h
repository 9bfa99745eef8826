#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "config/records/Rewards.h"

namespace vq {

namespace ConfigBuyItemData {

// The 17 real-money products. "noads" has no items here; see DataManager::GetProduct.
const std::map<BuyKey, BuyCfg>& configs();

// The coins that the no-ads offers add to "noads".
inline constexpr int kNoadsOfferCoins = 200;

}  // namespace ConfigBuyItemData

// The product with exactly this store name.
std::optional<BuyKey> ParseBuyKey(std::string_view name);

}  // namespace vq
