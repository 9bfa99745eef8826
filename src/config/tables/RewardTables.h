#pragma once

// What the boxes, the login calendar and the challenge chests pay. DataManager picks the row that is due.

#include <array>
#include <map>
#include <vector>

#include "config/records/ChallengeData.h"
#include "config/records/EventData.h"
#include "config/records/Rewards.h"

namespace vq {

// Rows keyed from 1.
using RewardTable = std::map<int, BoxRewardType>;

// The level box: in the countries of DataManager::countryKeyArr, and everywhere else.
struct BoxLevelConfigData {
  static const RewardTable& configs();
};
struct BoxLevelConfig_old {
  static const RewardTable& configs();
};

// The star box, likewise.
struct BoxXingxingConfigData {
  static const RewardTable& configs();
};
struct BoxXingxingConfigData_old {
  static const RewardTable& configs();
};

// The login calendar, by day 1 to 7.
struct ConfigEveryDay {
  static const RewardTable& DailyRewards();
};

// The four milestone chests that every month of the daily challenge starts with.
struct ConfigChallenge {
  static const std::vector<ChallengeReward>& chests();
};

// The floor at which each tower gift is reached; gift n is at index n - 1.
inline constexpr std::array<int, kTowerGiftCount> kTowerGiftFloors = {2, 4, 8, 12, 18, 26, 30};

}  // namespace vq
