#pragma once

// What a finished level hands on.

#include <optional>

#include "config/records/Enums.h"
#include "engine/core/Math.h"

namespace vq {

// Where earned coins start their flight.
struct CoinParam {
  Vec2 position{};  // world space
  Vec2 scale{1, 1};
};

struct WinParam {
  std::optional<float> tCount{};        // seconds left on the level clock
  std::optional<int> disBoxGood{};      // goods-box progress gained
  std::optional<int> disBoxLevel{};     // level-box progress gained
  std::optional<int> disBoxSuipian{};   // fragments collected
  std::optional<int> disBoxXingxing{};  // stars earned
  std::optional<CoinParam> objCoin{};

  // A fresh record stands for "no win".
  bool IsEmpty() const {
    return !tCount && !disBoxGood && !disBoxLevel && !disBoxSuipian && !disBoxXingxing && !objCoin;
  }
};

// A lost level, and what giving it up costs.
struct FailParam {
  FinishType type = FinishType::failTime;
  int numStrength = 0;  // lives
  int numSuipian = 0;   // fragments collected
  int numClock = 0;     // win-streak steps
};

}  // namespace vq
