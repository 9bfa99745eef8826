#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace vq {

// A small generator (SplitMix64) that gives the same numbers with every compiler and library.
// The game's own is Engine::Instance().Rng(); rules take one as an argument.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  // From `min` up to, but not including, `max`; `min` when that range is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
  }

  float Between(float min, float max) {
    constexpr int kBits = 24;
    return min + (max - min) * static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
  }

  template <class Items>
  void Shuffle(Items& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) {
      std::swap(items[i], items[Range(0, i + 1)]);
    }
  }

 private:
  uint64_t Next() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
  }

  uint64_t state_;
};

}  // namespace vq
