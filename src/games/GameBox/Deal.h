#pragma once

// Turns a level's entry into a board, and deals a board's remaining goods anew.

#include <span>
#include <string>
#include <vector>

#include "config/records/Data.h"
#include "config/records/LevelParam.h"
#include "engine/core/Random.h"
#include "games/GameBox/Board.h"

namespace vq {

// Which level is dealt.
struct DealRules {
  int level = 1;  // the main level, which sets the difficulty
  bool isChallenge = false;

  // The first level is always dealt alike, for the pointing hand.
  [[nodiscard]] bool IsTutorial() const { return level == 1 && !isChallenge; }
};

// A level entry that is sure to give a playable board.
struct LevelPlan {
  std::vector<LevelParam::MapItem> map;  // the shelves, then the frame boxes
  int levelTime = 0;                     // seconds
  int goodKind = 0;
  int emptyNum = 0;
  int lockBoxNotEmptyNum = 0;
  int lockBoxEmptyNum = 0;
  int boxFrameGoodNum = 0;
  std::vector<std::string> faults;  // the limits that the entry broke
};

// The kinds that a deal may draw on.
std::vector<int> KindPool(const BoxGood_dataManager& boxGood, bool isChallenge);

// The nearest playable level to `entry`, which may be missing.
LevelPlan PlanLevel(const LevelParam* entry, int poolSize);

Board Deal(const LevelPlan& plan, std::vector<int> pool, DealRules rules, Random& random);

// Gives every good in play a new slot. Each frame box keeps its number of goods.
void Redeal(Board& board, DealRules rules, Random& random);

// Breaks up runs of three of a kind, except one that reaches into the last two places.
void AdjustGoodArr(std::span<GoodParam> goods);

}  // namespace vq
