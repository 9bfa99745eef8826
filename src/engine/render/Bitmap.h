#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace vq {

// Pixels in memory, row by row from the top.
struct Bitmap {
  // In the byte order that the software renderer blits fastest. Alpha is not multiplied in.
  struct Pixel {
    uint8_t b = 0;
    uint8_t g = 0;
    uint8_t r = 0;
    uint8_t a = 0;

    friend bool operator==(Pixel, Pixel) = default;
  };

  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  static std::optional<Bitmap> Load(const std::filesystem::path& png);
  [[nodiscard]] bool Save(const std::filesystem::path& png) const;

  [[nodiscard]] Pixel* Row(int y) { return pixels.data() + static_cast<ptrdiff_t>(y) * width; }
  [[nodiscard]] const Pixel* Row(int y) const { return pixels.data() + static_cast<ptrdiff_t>(y) * width; }
  [[nodiscard]] size_t Bytes() const { return pixels.size() * sizeof(Pixel); }
  [[nodiscard]] bool IsOpaque() const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace vq
