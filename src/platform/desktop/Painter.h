#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"

namespace vq {

constexpr Rect Box(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

// Draws the desktop's own pieces in the game's look, straight into the frame and above the scene.
class Painter {
 public:
  using SpriteFinder = std::function<const Sprite*(const std::string& address)>;

  static constexpr Color kDarkViolet = Color::Hex(0x4A2C96);
  static constexpr Color kDarkGreen = Color::Hex(0x2E7D1E);
  static constexpr Color kDarkCoral = Color::Hex(0xB03328);
  static constexpr Color kDarkAmber = Color::Hex(0xB86A08);

  Painter(DrawList& frame, SpriteFinder find_sprite) : frame_(frame), find_sprite_(std::move(find_sprite)) {}

  // Multiplies the opacity of all that follows, and scales it about the centre of the canvas.
  void SetLayer(float opacity, float scale);

  void Fill(const Rect& rect, Color color);
  // `name` is a picture under "Assets/common/".
  void Image(std::string_view name, const Rect& rect, Color tint = {});
  // As large as fits, at the picture's own proportions.
  void Icon(std::string_view name, const Rect& rect);
  void Heading(std::string text, const Rect& rect, float size, Color outline);
  void Body(std::string text, const Rect& rect, float size);

 private:
  [[nodiscard]] const Sprite* Find(std::string_view name) const;
  void Text(TextBlock block, const Rect& rect);
  void Add(decltype(DrawItem::content) content, const Rect& rect, Color tint);

  DrawList& frame_;
  SpriteFinder find_sprite_;
  float opacity_ = 1;
  Transform to_world_;
  // Frames compare their texts by address, so a text that has not changed must keep its block.
  std::vector<std::shared_ptr<const TextBlock>> texts_;
};

}  // namespace vq
