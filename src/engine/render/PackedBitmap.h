#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"

struct ZSTD_DCtx_s;

namespace vq {

// A picture in the form in which the build leaves it: the two sides, then the pixels as they lie in memory,
// compressed with Zstandard. It unpacks several times as fast as a PNG, and a row at a time, so that a
// backdrop is never in memory at its full size.
class PackedBitmap {
 public:
  [[nodiscard]] static bool Save(const Bitmap& bitmap, const std::filesystem::path& file);
  static std::optional<PackedBitmap> Open(const std::filesystem::path& file);

  [[nodiscard]] int Width() const { return sides_.width; }
  [[nodiscard]] int Height() const { return sides_.height; }

  // Valid until the next call. Going back up means starting again from the top.
  const Bitmap::Pixel* Row(int y);
  Bitmap Unpack();
  // Whether some row that was asked for could not be unpacked.
  [[nodiscard]] bool IsDamaged() const { return damaged_; }

 private:
  struct Sides {
    uint16_t width = 0;
    uint16_t height = 0;
  };

  struct FreeDecoder {
    void operator()(ZSTD_DCtx_s* decoder) const;
  };

  void UnpackNextRow();

  Sides sides_;
  std::vector<char> packed_;
  size_t read_ = 0;  // bytes of packed_
  std::unique_ptr<ZSTD_DCtx_s, FreeDecoder> decoder_;
  std::vector<Bitmap::Pixel> row_;
  int y_ = -1;  // of row_
  bool damaged_ = false;
};

}  // namespace vq
