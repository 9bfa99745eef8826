#pragma once

#include <SDL.h>

#include <array>
#include <span>

#include "engine/core/Math.h"

namespace vq {

// One call to SDL, in pixels of the output: a copy of a texture, or without one a plain colour.
struct Quad {
  struct Box {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    [[nodiscard]] SDL_Rect Sdl() const { return {x, y, w, h}; }
    friend bool operator==(const Box&, const Box&) = default;
  };

  SDL_Texture* texture = nullptr;
  Box source;
  Vec2 corner;  // the upper left, before it is turned
  Vec2 size;
  float degrees = 0;  // clockwise, about its centre
  bool mirrored = false;
  bool blended = true;
  std::array<Uint8, 4> tint{};  // red, green, blue, alpha
  Box clip;

  friend bool operator==(const Quad&, const Quad&) = default;
};

// Draws the parts of the quads that lie inside `area`.
void DrawQuads(SDL_Renderer* sdl, std::span<const Quad> quads, const SDL_Rect& area);

// The area to draw again so that a picture of `before` becomes one of `after`.
SDL_Rect ChangedArea(std::span<const Quad> before, std::span<const Quad> after);

}  // namespace vq
