#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/LruCache.h"
#include "engine/render/Resample.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vq {

struct Texture {
  struct Destroy {
    void operator()(SDL_Texture* texture) const;
  };

  [[nodiscard]] size_t Bytes() const { return sizeof(Bitmap::Pixel) * width * height; }

  std::unique_ptr<SDL_Texture, Destroy> sdl;  // none: nothing to draw
  int width = 0;
  int height = 0;
  bool opaque = false;
  Rect text_rect;  // see TextImage::rect
};

// Pictures and texts, made at the pixel size that they are shown at. A picture is sliced or tiled here,
// once, so that drawing it is a single copy with no seams. Densities are in pixels to the design unit.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* sdl, const std::filesystem::path& asset_folder);

  const Texture& ForPicture(const Picture& picture, Vec2 size, Vec2 density);
  const Texture& ForText(const TextBlock& block, CjkFace face, float density);

  // Call between frames; textures handed out before may go. The budget grows with the canvas.
  void Trim(size_t canvas_pixels);
  // Read and written for new textures since then: a measure of the time that they took.
  [[nodiscard]] size_t PixelsHandled() const { return pixels_handled_; }

 private:
  struct PictureKey {
    std::string file;
    int width = 0;
    int height = 0;
    bool tiled = false;
    Vec2 density;  // zero for a plain stretch, which the size alone decides

    friend bool operator==(const PictureKey&, const PictureKey&) = default;
  };

  struct TextKey {
    TextBlock block;
    CjkFace face = CjkFace::Chinese;
    float density = 0;

    friend bool operator==(const TextKey&, const TextKey&) = default;
  };

  struct Hash {
    size_t operator()(const PictureKey& key) const;
    size_t operator()(const TextKey& key) const;
  };

  Bitmap Compose(const Sprite& sprite, const PictureKey& key);
  Bitmap Compose(const Sprite& sprite, const PictureKey& key, const RowSource& source);
  Texture Upload(const Bitmap& bitmap);

  SDL_Renderer* sdl_;
  Fonts fonts_;
  // Apart, as they are the slowest to make and would be the first that a level's goods push out.
  LruCache<PictureKey, Texture, Hash> backdrops_;
  LruCache<PictureKey, Texture, Hash> pictures_;
  LruCache<TextKey, Texture, Hash> texts_;
  std::unordered_set<std::string> broken_files_;  // warned about once each
  size_t pixels_handled_ = 0;
};

}  // namespace vq
