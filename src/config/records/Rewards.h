#pragma once

// Rewards, shop products and the rows of the goods tables.

#include <string>
#include <vector>

#include "config/records/Enums.h"

namespace vq {

struct PropRewardType {
  PropType type = PropType::ice;
  int number = 0;  // a count, or seconds for the timed kinds

  bool operator==(const PropRewardType&) const = default;
};

// One row of a reward table.
struct BoxRewardType {
  int total = 0;                         // progress that fills the box
  std::vector<PropRewardType> reward{};  // in display order
};

// Names a row that the player has earned and not yet been credited; see DataManager::OweReward.
enum class OwedId { none = 0 };

struct OwedReward {
  OwedId id = OwedId::none;
  std::vector<PropRewardType> reward{};
};

// One item of a product.
struct PropCount {
  PropType typeProp = PropType::ice;
  int count = 0;  // a count, or hours for the timed kinds
};

// One real-money product.
struct BuyCfg {
  std::string name{};              // its BuyKey member's name
  std::string money{};             // the price as shown: "$4.99"
  bool isLimit = false;            // can be bought once
  std::vector<PropCount> props{};  // in display order
};

// One good of the catalogue.
struct GoodConfig {
  int id = 0;
  std::string name{};  // its picture; see GoodPicture
  int series = 1;
  int h = 0;
  int w = 0;
  int t = 0;  // width class
  int isGolden = 0;
};

// One goods box.
struct UnlockData {
  int total = 0;             // wins that fill it
  std::vector<int> goods{};  // ids of the goods that it unlocks
};

// One collection.
struct AchieveConfig {
  int icon = 0;    // id of the good shown as its emblem
  int length = 0;  // number of goods
  int coin = 0;    // reward for completing it
  std::vector<int> goods{};
};

}  // namespace vq
