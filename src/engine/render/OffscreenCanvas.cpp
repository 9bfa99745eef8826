/*
 * Draws display lists with SDL's software renderer into a surface in memory, from which the pixels
 * can be copied out. The drawing itself is left to the Renderer, and a flush follows it so that
 * the commands SDL has queued reach the surface.
 */
#include "engine/render/OffscreenCanvas.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/render/Owned.h"

namespace vq {

struct OffscreenCanvas::Target {
  Target(int width, int height)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888)),
        sdl(SDL_CreateSoftwareRenderer(surface.get())) {
    // A surface that could not be made ends up here too, as SDL makes no renderer for a null one.
    if (!sdl) throw std::runtime_error(SDL_GetError());
  }

  Owned<SDL_Surface, SDL_FreeSurface> surface;
  // Declared after the surface that it draws on, so that it is destroyed first.
  Owned<SDL_Renderer, SDL_DestroyRenderer> sdl;
};

OffscreenCanvas::OffscreenCanvas(int width, int height, const std::filesystem::path& asset_folder)
    : target_(std::make_unique<Target>(width, height)), renderer_(target_->sdl.get(), asset_folder) {}

OffscreenCanvas::~OffscreenCanvas() = default;

void OffscreenCanvas::Draw(const DrawList& list) {
  renderer_.Draw(list);
  SDL_RenderFlush(target_->sdl.get());
}

void OffscreenCanvas::DrawChanges(const DrawList& list) {
  renderer_.DrawChanges(list);
  SDL_RenderFlush(target_->sdl.get());
}

const Renderer& OffscreenCanvas::GetRenderer() const { return renderer_; }

Bitmap OffscreenCanvas::Pixels() const {
  Bitmap bitmap(target_->surface->w, target_->surface->h);
  SDL_RenderReadPixels(target_->sdl.get(), nullptr, SDL_PIXELFORMAT_BGRA32, bitmap.pixels.data(),
                       bitmap.width * int{sizeof(Bitmap::Pixel)});
  return bitmap;
}

}  // namespace vq
