/*
 * Turns quads into SDL calls and works out how little of a picture must be drawn again when its
 * list of quads changes. Both jobs rest on the same estimate of the pixels that a quad may touch,
 * already cut to its own clip. The list runs from back to front, and its order decides what covers
 * what.
 */
#include "engine/render/Quad.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vq {
namespace {

// The origin is the quad's centre, so its corners lie at plus and minus half its size.
Transform Placement(const Quad& quad) {
  return Transform::From(quad.corner + quad.size / 2, {1, 1}, quad.degrees);
}

// All the pixels that it may touch.
SDL_Rect Reach(const Quad& quad) {
  constexpr float kTurnMargin = 3;  // SDL rounds a turned picture's size and place
  const Vec2 margin = Vec2{1, 1} * (quad.degrees == 0 ? 0 : kTurnMargin);
  const Rect bounds = Placement(quad).Bounds({quad.size * -0.5f, quad.size * 0.5f});
  const SDL_Rect clip = quad.clip.Sdl();
  const auto x = [&clip](float at) {
    return static_cast<int>(std::clamp<float>(at, clip.x, clip.x + clip.w));
  };
  const auto y = [&clip](float at) {
    return static_cast<int>(std::clamp<float>(at, clip.y, clip.y + clip.h));
  };
  const Vec2 low = bounds.min - margin;
  const Vec2 high = bounds.max + margin;
  // Rounds outwards: an upright quad from 10.4 to 15.6 gives x 10 and width 6. One that lies
  // wholly outside its clip has both edges clamped to the same side, and so comes out empty.
  return {x(low.x), y(low.y), x(std::ceil(high.x)) - x(low.x), y(std::ceil(high.y)) - y(low.y)};
}

bool IsStretched(const Quad& quad) {
  return quad.texture != nullptr &&
         quad.size != Vec2{static_cast<float>(quad.source.w), static_cast<float>(quad.source.h)};
}

// True when that made the area larger.
bool Include(SDL_Rect& area, const SDL_Rect& part) {
  const SDL_Rect before = area;
  // SDL leaves an empty rectangle out of a union, so the first part replaces an empty area instead
  // of stretching it from 0, 0.
  SDL_UnionRect(&before, &part, &area);
  return !SDL_RectEquals(&before, &area);
}

void Fill(SDL_Renderer* sdl, const Quad& quad) {
  const auto [r, g, b, a] = quad.tint;
  // Set before the branch, since SDL_RenderGeometry without a texture uses this mode too.
  SDL_SetRenderDrawBlendMode(sdl, quad.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  if (quad.degrees == 0) {
    const SDL_Rect area = Reach(quad);
    SDL_SetRenderDrawColor(sdl, r, g, b, a);
    SDL_RenderFillRect(sdl, &area);
    return;
  }
  const auto corner = [&](float x, float y) {
    // For a size of 20 by 10, corner(-1, -1) starts 10 left of the centre and 5 above it, and is
    // then turned.
    const Vec2 at = Placement(quad).Apply(quad.size * Vec2{x, y} / 2);
    return SDL_Vertex{{at.x, at.y}, {r, g, b, a}};
  };
  const std::array corners{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
  constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(sdl, nullptr, corners.data(), corners.size(), kTriangles.data(), kTriangles.size());
}

void Copy(SDL_Renderer* sdl, const Quad& quad) {
  const auto [r, g, b, a] = quad.tint;
  // SDL keeps the blend mode and tint in the texture, where another quad with the same texture may
  // have left different ones.
  SDL_SetTextureBlendMode(quad.texture, quad.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(quad.texture, r, g, b);
  SDL_SetTextureAlphaMod(quad.texture, a);
  const SDL_Rect source = quad.source.Sdl();
  const SDL_FRect target{quad.corner.x, quad.corner.y, quad.size.x, quad.size.y};
  if (quad.degrees != 0 || quad.mirrored) {
    const SDL_RendererFlip flip = quad.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    SDL_RenderCopyExF(sdl, quad.texture, &source, &target, quad.degrees, nullptr, flip);
  } else {
    SDL_RenderCopyF(sdl, quad.texture, &source, &target);
  }
}

}  // namespace

void DrawQuads(SDL_Renderer* sdl, std::span<const Quad> quads, const SDL_Rect& area) {
  for (const Quad& quad : quads) {
    const SDL_Rect reach = Reach(quad);
    SDL_Rect clip{};
    if (!SDL_IntersectRect(&reach, &area, &clip)) continue;
    // The clip cuts the quad while its target keeps its full size, so the part that shows is not
    // rescaled.
    SDL_RenderSetClipRect(sdl, &clip);
    quad.texture != nullptr ? Copy(sdl, quad) : Fill(sdl, quad);
  }
  SDL_RenderSetClipRect(sdl, nullptr);
}

SDL_Rect ChangedArea(std::span<const Quad> before, std::span<const Quad> after) {
  // Matching from the end keeps what lies over a newcomer from counting as changed.
  size_t kept = 0;
  while (kept < std::min(before.size(), after.size()) && before.rbegin()[kept] == after.rbegin()[kept])
    ++kept;
  // With A, B, C before and A, N, B, C after, B and C match from the end. That leaves A against A,
  // N, and only the place of N counts as changed.
  const std::span old_quads = before.first(before.size() - kept);
  const std::span new_quads = after.first(after.size() - kept);

  SDL_Rect area{};
  for (size_t i = 0; i < std::max(old_quads.size(), new_quads.size()); ++i) {
    if (i < old_quads.size() && i < new_quads.size() && old_quads[i] == new_quads[i]) continue;
    // The old place counts too, as what lay beneath the quad has to show again there.
    if (i < old_quads.size()) Include(area, Reach(old_quads[i]));
    if (i < new_quads.size()) Include(area, Reach(new_quads[i]));
  }

  // SDL samples a stretched picture differently when it is cut, which would leave a seam.
  for (bool grown = true; std::exchange(grown, false);) {
    for (const Quad& quad : after) {
      if (!IsStretched(quad)) continue;
      const SDL_Rect reach = Reach(quad);
      // An area that has grown may now touch a stretched quad that was passed over earlier, so the
      // passes go on until one adds nothing.
      if (SDL_HasIntersection(&reach, &area)) grown |= Include(area, reach);
    }
  }
  return area;
}

}  // namespace vq
