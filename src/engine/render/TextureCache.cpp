/*
 * Makes textures for pictures and texts at their display size and keeps them in three caches with
 * separate budgets. A request is reduced to a key; to fill it, a picture is read from its file and
 * resampled, or a text is rasterised, and the bitmap is uploaded to SDL. Trim cuts the caches down
 * and restarts the count of pixels handled, which both reading and uploading add to. A picture
 * that cannot be read is replaced by a checkerboard, and a failed upload yields a texture with
 * nothing to draw.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/PackedBitmap.h"
#include "engine/render/TextImage.h"

namespace vq {
namespace {

// In canvases.
constexpr size_t kBackdropBudget = 5;
constexpr size_t kPictureBudget = 8;
constexpr size_t kTextBudget = 2;

// A larger picture is made coarser and enlarged when drawn.
constexpr float kLongestSide = 4096;
constexpr float kMostPixels = 4 << 20;

// Rounding up leaves no gap between pictures that touch.
int WholePixels(float length) { return std::max(1, static_cast<int>(std::ceil(length - 0.01f))); }

Bitmap Placeholder() {
  constexpr int kSide = 32;
  constexpr int kSquare = 8;
  Bitmap bitmap(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const uint8_t level = (x / kSquare + y / kSquare) % 2 == 0 ? 255 : 96;
      bitmap.Row(y)[x] = {.b = level, .r = level, .a = 255};
    }
  }
  return bitmap;
}

// `natural` and `rim` are in design units.
AxisMap MapAxis(int source_length, int length, float natural, AxisMap::Rim rim, float density, bool tiled) {
  if (tiled) return AxisMap::Tiled(source_length, length, natural * density);
  // Rims are given in design units and need converting for both sides. With 200 source pixels for
  // 100 units, a rim of 10 units spans 20 source pixels, and at density 3 it fills 30 in the
  // result.
  const float source_density = natural > 0 ? static_cast<float>(source_length) / natural : 0;
  return AxisMap::Stretched(source_length, length, {rim.start * source_density, rim.end * source_density},
                            {rim.start * density, rim.end * density});
}

}  // namespace

void Texture::Destroy::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

size_t TextureCache::Hash::operator()(const PictureKey& key) const {
  // Tiling and density are left out, which costs at most a collision, since equality still
  // compares them.
  return std::hash<std::string>{}(key.file) + static_cast<size_t>(key.width) * 8191 + key.height;
}

size_t TextureCache::Hash::operator()(const TextKey& key) const {
  return std::hash<std::string>{}(key.block.text) + std::hash<float>{}(key.density * key.block.style.size);
}

TextureCache::TextureCache(SDL_Renderer* sdl, const std::filesystem::path& asset_folder)
    : sdl_(sdl), fonts_(asset_folder) {}

const Texture& TextureCache::ForPicture(const Picture& picture, Vec2 size, Vec2 density) {
  const Sprite& sprite = *picture.sprite;
  const Vec2 wanted = size * density;
  // Both limits are met by one factor, which keeps the proportions. A wish for 8192 x 1024 needs
  // 0.5 for its side and about 0.71 for its area, so it becomes 4096 x 512.
  density = density * std::min({1.0f, kLongestSide / std::max(wanted.x, wanted.y),
                                std::sqrt(kMostPixels / (wanted.x * wanted.y))});
  // Without slices or tiles the density does not affect the pixels, so a zero lets requests of
  // equal size share one texture.
  const bool plain = !picture.tiled && sprite.slice == Sprite::Slice{};
  const PictureKey key{sprite.file.native(), WholePixels(size.x * density.x), WholePixels(size.y * density.y),
                       picture.tiled, plain ? Vec2{} : density};
  // Height alone decides: a sprite at least as tall as the canvas counts as a backdrop.
  auto& cache = sprite.size.y >= kCanvasSize.y ? backdrops_ : pictures_;
  return cache.Get(key, [&] { return Upload(Compose(sprite, key)); });
}

const Texture& TextureCache::ForText(const TextBlock& block, CjkFace face, float density) {
  return texts_.Get({block, face, density}, [&] {
    const TextImage image = RasteriseText(fonts_, block, face, density);
    Texture texture = Upload(image.bitmap);
    // Set after the upload, which knows nothing of the layout.
    texture.text_rect = image.rect;
    return texture;
  });
}

void TextureCache::Trim(size_t canvas_pixels) {
  constexpr size_t kSmallestCanvas = size_t{450} * 960;
  // The floor stops a small output from starving the caches: 432000 pixels of 4 bytes make 1728000
  // bytes to the canvas, and so 8640000 for backdrops.
  const size_t canvas_bytes = std::max(canvas_pixels, kSmallestCanvas) * sizeof(Bitmap::Pixel);
  backdrops_.Trim(kBackdropBudget * canvas_bytes);
  pictures_.Trim(kPictureBudget * canvas_bytes);
  texts_.Trim(kTextBudget * canvas_bytes);
  pixels_handled_ = 0;
}

Bitmap TextureCache::Compose(const Sprite& sprite, const PictureKey& key) {
  if (std::optional<PackedBitmap> file = PackedBitmap::Open(key.file)) {
    Bitmap bitmap =
        Compose(sprite, key, {file->Width(), file->Height(), [&](int y) { return file->Row(y); }});
    // Rows are read during the resampling, so damage can be judged only afterwards; the finished
    // bitmap is then dropped for the checkerboard.
    if (!file->IsDamaged()) return bitmap;
  }
  // The insertion succeeds once for each file, so later attempts stay silent.
  if (broken_files_.insert(key.file).second) Log::Warning("cannot load the picture {}", key.file);
  const Bitmap checks = Placeholder();
  return Compose(sprite, key, {checks.width, checks.height, [&](int y) { return checks.Row(y); }});
}

Bitmap TextureCache::Compose(const Sprite& sprite, const PictureKey& key, const RowSource& source) {
  // Source pixels count here and result pixels in Upload: 1000 x 500 shrunk to 200 x 100 adds
  // 520000.
  pixels_handled_ += static_cast<size_t>(source.width) * source.height;
  const auto [left, top, right, bottom] = sprite.slice;
  return Resample(source,
                  MapAxis(source.width, key.width, sprite.size.x, {left, right}, key.density.x, key.tiled),
                  MapAxis(source.height, key.height, sprite.size.y, {top, bottom}, key.density.y, key.tiled));
}

Texture TextureCache::Upload(const Bitmap& bitmap) {
  pixels_handled_ += bitmap.pixels.size();
  // A text with no visible glyphs arrives as an empty bitmap, and asking SDL for a texture of no
  // size would fail.
  if (bitmap.pixels.empty()) return {};
  static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "a Bitmap::Pixel is taken for a packed ARGB value");
  Texture texture{.width = bitmap.width, .height = bitmap.height, .opaque = bitmap.IsOpaque()};
  const Uint32 format = texture.opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
  texture.sdl.reset(SDL_CreateTexture(sdl_, format, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
  const int pitch = bitmap.width * int{sizeof(Bitmap::Pixel)};
  if (!texture.sdl || SDL_UpdateTexture(texture.sdl.get(), nullptr, bitmap.pixels.data(), pitch) != 0) {
    Log::Warning("cannot make a texture of {} x {}: {}", bitmap.width, bitmap.height, SDL_GetError());
    return {};
  }
  // Linear filtering smooths pictures that were made coarser and are enlarged when drawn.
  SDL_SetTextureScaleMode(texture.sdl.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace vq
