/*
 * Scales a picture in two passes, first across and then down, on colours multiplied by their
 * alpha. An AxisMap is built beforehand for each axis and lists, for each result pixel, the source
 * pixels and weights that go into it. Resample walks the result from the top and asks RowWindow
 * for the source rows it needs; these are read and scaled across on demand, so the whole source is
 * never held here. The sums are then divided by alpha again, and clear pixels get their colour
 * last.
 */
#include "engine/render/Resample.h"

#include <algorithm>
#include <cmath>

namespace vq {
namespace {

// Blue, green and red times alpha, then alpha, in one SIMD register.
using Channels = float __attribute__((vector_size(16)));
using Integers = int32_t __attribute__((vector_size(16)));
using Bytes = uint8_t __attribute__((vector_size(4)));

Channels Premultiply(Bitmap::Pixel pixel) {
  // The 1 becomes alpha itself after the multiplication, so one operation fills all four lanes.
  const Integers channels{pixel.b, pixel.g, pixel.r, 1};
  return __builtin_convertvector(channels, Channels) * static_cast<float>(pixel.a);
}

Bitmap::Pixel Unpremultiply(Channels sum) {
  const float alpha = sum[3];
  // Such an alpha would round to 0, and dividing by it could blow up the colours. Red 200 at alpha
  // 255 averaged with a clear pixel sums to 25500 and 127.5, which gives back red 200 at alpha
  // 128.
  if (alpha < 0.5f) return {};
  Channels straight = sum * (1 / alpha);
  straight[3] = alpha;
  const auto bytes = __builtin_convertvector(__builtin_convertvector(straight + 0.5f, Integers), Bytes);
  return __builtin_bit_cast(Bitmap::Pixel, bytes);
}

void BleedColours(Bitmap& bitmap) {
  const int width = bitmap.width;
  for (int y = 0; y < bitmap.height; ++y) {
    Bitmap::Pixel* row = bitmap.Row(y);
    const Bitmap::Pixel* above = bitmap.Row(std::max(y - 1, 0));
    const Bitmap::Pixel* below = bitmap.Row(std::min(y + 1, bitmap.height - 1));
    for (int x = 0; x < width; ++x) {
      // Working in place is sound because a filled pixel keeps alpha 0 and so never wins over a
      // visible neighbour. Colour therefore spreads by one pixel, and not diagonally.
      if (row[x].a != 0) continue;
      Bitmap::Pixel nearest = above[x].a > below[x].a ? above[x] : below[x];
      if (x > 0 && row[x - 1].a > nearest.a) nearest = row[x - 1];
      if (x + 1 < width && row[x + 1].a > nearest.a) nearest = row[x + 1];
      row[x] = {nearest.b, nearest.g, nearest.r, 0};
    }
  }
}

// Source rows brought to the result's width. Neighbouring result rows share at most two of them.
class RowWindow {
 public:
  RowWindow(const RowSource& source, const AxisMap& across)
      : source_(source), across_(across), wide_(source.width) {}

  const Channels* Get(int y) {
    // Rows y and y + 1 differ in parity, so they never push each other out while a result row
    // blends them.
    Row& row = y % 2 == 0 ? even_ : odd_;
    if (row.y != y) Fill(row, y);
    return row.pixels.data();
  }

 private:
  struct Row {
    int y = -1;
    std::vector<Channels> pixels;
  };

  void Fill(Row& row, int y) {
    const int length = across_.Length();
    row.y = y;
    row.pixels.resize(length);
    Channels* wide = wide_.data();
    const Bitmap::Pixel* source = source_.row(y);
    // The source's pointer is not used after this step, so a source may reuse one buffer for all
    // its rows.
    std::transform(source, source + source_.width, wide, [](auto pixel) { return Premultiply(pixel); });
    Channels* result = row.pixels.data();
    // Taps lie in one run in the order of the pixels, so the pointer carries on from one pixel to
    // the next.
    const AxisMap::Tap* tap = across_.Begin(0);
    for (int x = 0; x < length; ++x) {
      Channels sum{};
      for (const auto* end = across_.End(x); tap != end; ++tap) sum += wide[tap->index] * tap->weight;
      result[x] = sum;
    }
  }

  const RowSource& source_;
  const AxisMap& across_;
  std::vector<Channels> wide_;
  Row even_;
  Row odd_;
};

}  // namespace

AxisMap AxisMap::Stretched(int source_length, int length, Rim source_rim, Rim rim) {
  // Rims that do not fit are squeezed alike: two of 20 pixels in a length of 30 become 15 each,
  // and the middle gets none.
  const float squeeze = std::min(1.0f, static_cast<float>(length) / std::max(rim.start + rim.end, 1.0f));
  const int start = static_cast<int>(std::lround(rim.start * squeeze));
  const int end = std::min(static_cast<int>(std::lround(rim.end * squeeze)), length - start);
  const auto source_end = static_cast<float>(source_length);
  AxisMap map;
  map.AddSpan(0, source_rim.start, start, source_length, Edge::Clamp);
  map.AddSpan(source_rim.start, source_end - source_rim.end, length - start - end, source_length,
              Edge::Clamp);
  map.AddSpan(source_end - source_rim.end, source_end, end, source_length, Edge::Clamp);
  return map;
}

AxisMap AxisMap::Tiled(int source_length, int length, float tile_length) {
  // A length of 100 with tiles of 40 holds 2.5 tiles, so a source of 80 pixels is read from 0 to
  // 200 and wraps.
  const float tiles = static_cast<float>(length) / std::max(tile_length, 1.0f);
  AxisMap map;
  map.AddSpan(0, tiles * static_cast<float>(source_length), length, source_length, Edge::Wrap);
  return map;
}

void AxisMap::AddSpan(float from, float to, int pixels, int source_length, Edge edge) {
  if (pixels <= 0) return;
  const double step = double{to - from} / pixels;
  // A window one source pixel wide interpolates linearly.
  const double reach = std::max(step, 1.0) / 2;
  // An enlarged span must not smear its neighbour's first pixel over many of its own.
  const double margin = edge == Edge::Clamp ? std::clamp(double{to - from} / 2, 0.0, 0.5) : 0;
  for (int pixel = 0; pixel < pixels; ++pixel) {
    const double centre = std::min(std::max(from + (pixel + 0.5) * step, from + margin), to - margin);
    // Weights are shares of the window. Source pixels 0 to 2 enlarged to four put the second
    // centre at 0.75, so its window from 0.25 to 1.25 takes 0.75 of pixel 0 and 0.25 of pixel 1.
    for (int i = static_cast<int>(std::floor(centre - reach)); i < centre + reach; ++i) {
      const double overlap = std::min<double>(i + 1, centre + reach) - std::max<double>(i, centre - reach);
      const int index =
          edge == Edge::Wrap ? (i + source_length) % source_length : std::clamp(i, 0, source_length - 1);
      taps_.push_back({index, static_cast<float>(overlap / (2 * reach))});
    }
    // The end of this pixel's taps is the start of the next one's, hence the extra leading 0 in
    // starts_.
    starts_.push_back(taps_.size());
  }
}

Bitmap Resample(const RowSource& source, const AxisMap& across, const AxisMap& down) {
  Bitmap result(across.Length(), down.Length());
  const int width = result.width;
  RowWindow rows(source, across);
  std::vector<Channels> sums(width);
  Channels* sum = sums.data();
  for (int y = 0; y < result.height; ++y) {
    std::fill_n(sum, width, Channels{});
    for (const auto* tap = down.Begin(y); tap != down.End(y); ++tap) {
      const Channels* row = rows.Get(tap->index);
      const float weight = tap->weight;
      for (int x = 0; x < width; ++x) sum[x] += row[x] * weight;
    }
    std::transform(sum, sum + width, result.Row(y), [](Channels pixel) { return Unpremultiply(pixel); });
  }
  BleedColours(result);
  return result;
}

}  // namespace vq
