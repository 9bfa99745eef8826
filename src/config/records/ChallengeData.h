#pragma once

// The daily challenge's part of the saved record. A day number counts days since 1970-01-01.

#include <map>
#include <vector>

#include "config/records/Rewards.h"

namespace vq {

struct ChallengeDayParam {
  int dayWeek = 0;   // 0 is Sunday
  int dayTotal = 0;  // day number
  ChallengeState state = ChallengeState::notplay;
};

// A milestone chest of a month.
struct ChallengeReward {
  bool isGet = false;
  int total = 0;  // won days needed
  std::vector<PropRewardType> props{};
};

struct ChallengeMonthParam {
  int count = 0;                              // days won
  std::vector<ChallengeReward> reward{};      // always four
  std::map<int, ChallengeDayParam> objDay{};  // every day of the month, from 1
};

// The calendar day in play: today at every start, then the day chosen in the calendar.
struct About {
  int year = 0;
  int month = 0;     // 1 to 12
  int dayMonth = 0;  // from 1
  int dayTotal = 0;  // day number
};

struct ChallengeData {
  // Tutorial steps still due.
  struct Guide {
    bool isTouchChallenge = true;
    bool isTouchGift = true;
  };

  int level = 1;  // the next challenge level
  About about{};
  int limit = 24276;  // earliest month of the calendar, as year * 12 + month
  Guide guide{};
  // By year, then month from 1. Reach a month through DataManager::GetChallengeData.
  std::map<int, std::map<int, ChallengeMonthParam>> date{};
};

}  // namespace vq
