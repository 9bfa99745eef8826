/*
 * Turns calls for fills, pictures and text into items appended to the frame in call order. Each
 * drawing method ends in Add, which applies the opacity and scale last set by SetLayer. A picture
 * that the finder does not know is left out silently.
 */
#include "platform/desktop/Painter.h"

#include <algorithm>

namespace vq {

void Painter::SetLayer(float opacity, float scale) {
  // Replaces the previous layer instead of building on it, so SetLayer(1, 1) ends one.
  opacity_ = opacity;
  to_world_ = Transform::From({}, {scale, scale}, 0);
}

void Painter::Fill(const Rect& rect, Color color) { Add(Picture{}, rect, color); }

void Painter::Image(std::string_view name, const Rect& rect, Color tint) {
  if (const Sprite* sprite = Find(name)) Add(Picture{.sprite = sprite}, rect, tint);
}

void Painter::Icon(std::string_view name, const Rect& rect) {
  const Sprite* sprite = Find(name);
  if (sprite == nullptr) return;
  const Vec2 room = rect.Size();
  // The smaller ratio fits both ways: a 200 by 100 picture in a 170 by 170 box is scaled by 0.85
  // to 170 by 85.
  const float scale = std::min(room.x / sprite->size.x, room.y / sprite->size.y);
  Add(Picture{.sprite = sprite}, Box(rect.Centre(), sprite->size * scale), {});
}

void Painter::Heading(std::string text, const Rect& rect, float size, Color outline) {
  const TextStyle style{
      .size = size, .color = {}, .outline = size / 12, .outline_color = outline, .shrink = true};
  Text({std::move(text), style, rect.Size()}, rect);
}

void Painter::Body(std::string text, const Rect& rect, float size) {
  const TextStyle style{.size = size, .color = Color::Hex(0x5A3416), .wrap = true, .shrink = true};
  Text({std::move(text), style, rect.Size()}, rect);
}

const Sprite* Painter::Find(std::string_view name) const {
  return find_sprite_("Assets/common/" + std::string(name));
}

void Painter::Text(TextBlock block, const Rect& rect) {
  // A block with equal content is reused, which keeps its address the same from frame to frame.
  auto known = std::ranges::find_if(texts_, [&](const auto& text) { return *text == block; });
  if (known == texts_.end()) known = texts_.insert(known, std::make_shared<TextBlock>(std::move(block)));
  Add(*known, rect, {});
}

void Painter::Add(decltype(DrawItem::content) content, const Rect& rect, Color tint) {
  // The tint keeps its own share: 0.6 in a layer at half opacity becomes 0.3.
  tint.a *= opacity_;
  frame_.items.push_back({.content = std::move(content), .rect = rect, .to_world = to_world_, .tint = tint});
}

}  // namespace vq
