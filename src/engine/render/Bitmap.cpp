#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/render/Owned.h"

namespace vq {

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& png) {
  Owned<SDL_Surface, SDL_FreeSurface> surface(IMG_Load(png.c_str()));
  if (surface && surface->format->palette != nullptr) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_BGRA32, 0));
  }
  if (!surface) return std::nullopt;
  Bitmap bitmap(surface->w, surface->h);
  if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                        SDL_PIXELFORMAT_BGRA32, bitmap.pixels.data(),
                        bitmap.width * int{sizeof(Pixel)}) != 0) {
    return std::nullopt;
  }
  return bitmap;
}

bool Bitmap::IsOpaque() const {
  return std::all_of(pixels.data(), pixels.data() + pixels.size(),
                     [](Pixel pixel) { return pixel.a == 255; });
}

}  // namespace vq
