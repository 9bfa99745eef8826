#pragma once

#include <functional>
#include <vector>

#include "engine/render/Bitmap.h"

namespace vq {

// How one axis of a result is filled from the same axis of a source. All lengths are in pixels.
class AxisMap {
 public:
  struct Tap {
    int index = 0;  // in the source
    float weight = 0;
  };

  // The part of a picture at each end of the axis that is not stretched with the rest.
  struct Rim {
    float start = 0;
    float end = 0;
  };

  static AxisMap Stretched(int source_length, int length, Rim source_rim, Rim rim);
  static AxisMap Tiled(int source_length, int length, float tile_length);

  [[nodiscard]] int Length() const { return static_cast<int>(starts_.size()) - 1; }

  // The source pixels that make up one pixel of the result. Their weights add up to 1.
  [[nodiscard]] const Tap* Begin(int pixel) const { return taps_.data() + starts_[pixel]; }
  [[nodiscard]] const Tap* End(int pixel) const { return Begin(pixel + 1); }

 private:
  enum class Edge { Clamp, Wrap };

  void AddSpan(float from, float to, int pixels, int source_length, Edge edge);

  std::vector<Tap> taps_;
  std::vector<size_t> starts_{0};
};

// A picture that is read a row at a time: from the top down, unless it is tiled.
struct RowSource {
  int width = 0;
  int height = 0;
  std::function<const Bitmap::Pixel*(int y)> row;
};

// Averages by area where it shrinks and interpolates where it enlarges. Transparent pixels give no colour
// to their neighbours, and in the result take theirs, so that no later filtering darkens an edge.
Bitmap Resample(const RowSource& source, const AxisMap& across, const AxisMap& down);

}  // namespace vq
