#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"

namespace vq {

// The game's two typefaces: the Latin one wherever it has the character, otherwise the CJK one.
class Fonts {
 public:
  // Lengths are in ems.
  struct Glyph {
    uint8_t font = 0;
    uint32_t id = 0;
    size_t character = 0;  // index of the first character that it stands for
    float advance = 0;
    Vec2 offset;
  };

  // A run of pixels in one row, y up, with the share of each that a glyph covers.
  using SpanSink = std::function<void(int x, int y, int length, uint8_t coverage)>;

  // Throws when a font cannot be opened.
  explicit Fonts(const std::filesystem::path& asset_folder);
  ~Fonts();

  [[nodiscard]] bool HasGlyph(char32_t character, CjkFace face) const;

  // One left-to-right paragraph, kerned.
  [[nodiscard]] std::vector<Glyph> Shape(std::u32string_view text, CjkFace face) const;

  // The box around a glyph's ink, in ems from its origin on the baseline.
  [[nodiscard]] Rect Ink(const Glyph& glyph) const;

  // Unhinted, so that text has the same shape at every size. Both arguments are in pixels.
  void Rasterise(const Glyph& glyph, Vec2 origin, float em, SpanSink sink) const;

 private:
  class Font;

  [[nodiscard]] uint8_t FontFor(char32_t character, CjkFace face) const;

  std::array<std::unique_ptr<Font>, 4> fonts_;  // Latin, then one for each CjkFace
};

// Whatever is not valid UTF-8 becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace vq
