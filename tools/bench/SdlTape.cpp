/*
 * Records the drawing calls of a frame and makes them again on their own, which gives the bare
 * cost that a frame is compared with. Each wrapper copies its arguments into a closure and hands
 * it to Record, which notes the colour, blending and clip in force and then draws at once, so the
 * picture is the same as without the tape. Replay goes through the tape in order and puts that
 * state back before each call. The tape and the renderer are plain globals without a lock, so
 * recording and replaying belong on one thread.
 */
#include "SdlTape.h"

#include <SDL.h>

#include <functional>
#include <vector>

// The names are the linker's: see --wrap in CMakeLists.txt.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
// The linker binds these to SDL's own functions. A call by the plain name would go to the wrapper
// instead.
decltype(SDL_RenderFillRect) __real_SDL_RenderFillRect;
decltype(SDL_RenderGeometry) __real_SDL_RenderGeometry;
decltype(SDL_RenderCopyF) __real_SDL_RenderCopyF;
decltype(SDL_RenderCopyExF) __real_SDL_RenderCopyExF;
}

namespace {

// The texture is borrowed: it must live until the tape has been replayed or cleared.
struct Quad {
  SDL_Texture* texture = nullptr;  // none: plain colour
  SDL_Color color{};
  SDL_BlendMode blend{};
  SDL_Rect clip{};
  std::function<int()> draw;
};

// Calls made before the first Start pass straight through. After it, recording stays on.
bool recording = false;
SDL_Renderer* renderer = nullptr;
std::vector<Quad> tape;

int Record(SDL_Renderer* sdl, SDL_Texture* texture, std::function<int()> draw) {
  if (!recording) return draw();
  renderer = sdl;
  Quad& quad = tape.emplace_back(Quad{.texture = texture, .draw = std::move(draw)});
  auto& [r, g, b, a] = quad.color;
  // SDL gives an empty rectangle when clipping is off, and Replay turns that back into no clip.
  SDL_RenderGetClipRect(renderer, &quad.clip);
  if (texture != nullptr) {
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureBlendMode(texture, &quad.blend);
  } else {
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer, &quad.blend);
  }
  return quad.draw();
}

}  // namespace

extern "C" {

int __wrap_SDL_RenderFillRect(SDL_Renderer* sdl, const SDL_Rect* area) {
  return Record(sdl, nullptr, [sdl, area = *area] { return __real_SDL_RenderFillRect(sdl, &area); });
}

int __wrap_SDL_RenderGeometry(SDL_Renderer* sdl, SDL_Texture* texture, const SDL_Vertex* corners,
                              int corner_count, const int* order, int order_count) {
  // The corners and their order are copied, as the caller may reuse its buffers before the replay.
  return Record(sdl, texture,
                [=, corners = std::vector(corners, corners + corner_count),
                 order = std::vector(order, order + order_count)] {
                  return __real_SDL_RenderGeometry(sdl, texture, corners.data(), corner_count, order.data(),
                                                   order_count);
                });
}

int __wrap_SDL_RenderCopyF(SDL_Renderer* sdl, SDL_Texture* texture, const SDL_Rect* from,
                           const SDL_FRect* to) {
  return Record(sdl, texture,
                [=, from = *from, to = *to] { return __real_SDL_RenderCopyF(sdl, texture, &from, &to); });
}

// The renderer turns everything about its centre.
int __wrap_SDL_RenderCopyExF(SDL_Renderer* sdl, SDL_Texture* texture, const SDL_Rect* from,
                             const SDL_FRect* to, double degrees, const SDL_FPoint* /*centre*/,
                             SDL_RendererFlip flip) {
  return Record(sdl, texture, [=, from = *from, to = *to] {
    return __real_SDL_RenderCopyExF(sdl, texture, &from, &to, degrees, nullptr, flip);
  });
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace vq::bench::SdlTape {

void Start() {
  recording = true;
  tape.clear();
}

void Replay() {
  for (const Quad& quad : tape) {
    const auto [r, g, b, a] = quad.color;
    // Set for each quad, because SDL keeps the clip of the one before.
    SDL_RenderSetClipRect(renderer, SDL_RectEmpty(&quad.clip) ? nullptr : &quad.clip);
    if (quad.texture != nullptr) {
      SDL_SetTextureColorMod(quad.texture, r, g, b);
      SDL_SetTextureAlphaMod(quad.texture, a);
      SDL_SetTextureBlendMode(quad.texture, quad.blend);
    } else {
      SDL_SetRenderDrawColor(renderer, r, g, b, a);
      SDL_SetRenderDrawBlendMode(renderer, quad.blend);
    }
    quad.draw();
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  // SDL may queue drawing calls. Without the flush their cost could fall outside the time that the
  // caller takes.
  SDL_RenderFlush(renderer);
}

// A geometry call counts once, however many triangles it has.
int QuadCount() { return static_cast<int>(tape.size()); }

}  // namespace vq::bench::SdlTape
