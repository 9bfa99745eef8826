#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/TextureCache.h"

namespace vq {
namespace {

constexpr SDL_Color kLetterbox{0x1E, 0x12, 0x38, 0xFF};
constexpr float kTurnTolerance = 0.01f;  // degrees

int Round(float value) { return static_cast<int>(std::floor(value + 0.5f)); }

SDL_Color ToSdl(Color color) {
  const auto byte = [](float value) {
    return static_cast<Uint8>(Round(std::clamp(value, 0.0f, 1.0f) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The canvas's place in the output, whose y runs down.
struct Viewport {
  static Viewport Of(SDL_Renderer* sdl) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdl, &width, &height);
    const float fit =
        std::min(static_cast<float>(width) / kCanvasSize.x, static_cast<float>(height) / kCanvasSize.y);
    const int w = std::max(1, Round(kCanvasSize.x * fit));
    const int h = std::max(1, Round(kCanvasSize.y * fit));
    return {{(width - w) / 2, (height - h) / 2, w, h},
            {static_cast<float>(w) / kCanvasSize.x, static_cast<float>(h) / kCanvasSize.y}};
  }

  [[nodiscard]] Vec2 ToPixels(Vec2 world) const {
    return {static_cast<float>(area.x) + (world.x - kCanvasRect.min.x) * density.x,
            static_cast<float>(area.y) + (kCanvasRect.max.y - world.y) * density.y};
  }

  [[nodiscard]] SDL_Rect ToPixels(const Rect& world) const {
    const Vec2 low = ToPixels(world.min);
    const Vec2 high = ToPixels(world.max);
    return {Round(low.x), Round(high.y), Round(high.x) - Round(low.x), Round(low.y) - Round(high.y)};
  }

  [[nodiscard]] Vec2 ToCanvas(Vec2 pixel) const {
    return {kCanvasRect.min.x + (pixel.x - static_cast<float>(area.x)) / density.x,
            kCanvasRect.max.y - (pixel.y - static_cast<float>(area.y)) / density.y};
  }

  SDL_Rect area{};
  Vec2 density;  // pixels to the design unit
};

// The scale to make an item's texture for. Things rest at whole percentages, and get a texture that is
// copied pixel for pixel. The scales that a tween passes through share a few slightly larger ones.
float TextureScale(float scale) {
  constexpr float kDialogScale = 1.2f;
  constexpr float kLargest = 2 * kDialogScale;
  scale = std::min(std::abs(scale), kLargest);
  const float percent = std::round(scale * 100);
  if (percent > 0 && std::abs(scale * 100 - percent) < 0.002f) return percent / 100;
  const float half_octaves = std::ceil(2 * std::log2(scale / kDialogScale));
  return kDialogScale * std::exp2(std::max(half_octaves, -8.0f) / 2);
}

bool IsUpright(const Transform& transform) { return transform.x_axis.y == 0 && transform.y_axis.x == 0; }

bool CoversCanvas(const Rect& rect) {
  constexpr float kSlack = 0.01f;
  const Vec2 size = rect.Intersection(kCanvasRect).Size();
  return size.x > kCanvasSize.x - kSlack && size.y > kCanvasSize.y - kSlack;
}

// False too for a transform that has collapsed or is not a number.
bool MayShow(const DrawItem& item) {
  const Vec2 origin = item.to_world.origin;
  return item.tint.a * 255 >= 0.5f && std::isnormal(item.to_world.Determinant()) &&
         std::isfinite(origin.x + origin.y + item.rect.Size().x + item.rect.Size().y) &&
         !item.clip.Intersection(kCanvasRect).IsEmpty();
}

bool Reaches(const DrawItem& item, const Rect& rect) {
  return !item.to_world.Bounds(rect).Intersection(item.clip).Intersection(kCanvasRect).IsEmpty();
}

Rect LeftPart(Rect rect, float share) {
  rect.max.x = Lerp(rect.min.x, rect.max.x, std::clamp(share, 0.0f, 1.0f));
  return rect;
}

}  // namespace

class Renderer::Impl {
 public:
  Impl(SDL_Renderer* sdl, const std::filesystem::path& asset_folder)
      : sdl_(sdl), textures_(sdl, asset_folder) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }

  void Draw(const DrawList& list) {
    viewport_ = Viewport::Of(sdl_);
    textures_.Trim(static_cast<size_t>(viewport_.area.w) * viewport_.area.h);
    SDL_SetRenderDrawColor(sdl_, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
    SDL_RenderClear(sdl_);

    size_t first = list.items.size();
    while (first > 0 && !HidesAllBehind(list.items[--first])) continue;
    for (size_t i = first; i < list.items.size(); ++i) {
      const DrawItem& item = list.items[i];
      if (!MayShow(item)) continue;
      if (const auto* picture = std::get_if<Picture>(&item.content)) {
        DrawPicture(item, *picture);
      } else if (const auto& text = std::get<std::shared_ptr<const TextBlock>>(item.content)) {
        DrawText(item, *text, list.face);
      }
    }
    SDL_RenderSetClipRect(sdl_, nullptr);
  }

  [[nodiscard]] Vec2 ToCanvas(Vec2 pixel) const { return Viewport::Of(sdl_).ToCanvas(pixel); }

 private:
  bool HidesAllBehind(const DrawItem& item) {
    const auto* picture = std::get_if<Picture>(&item.content);
    return picture != nullptr && picture->fill >= 1 && item.tint.a >= 1 && IsUpright(item.to_world) &&
           CoversCanvas(item.to_world.Bounds(item.rect).Intersection(item.clip)) && MayShow(item) &&
           !item.rect.IsEmpty() && (picture->sprite == nullptr || TextureOf(item, *picture).opaque);
  }

  const Texture& TextureOf(const DrawItem& item, const Picture& picture) {
    const Vec2 scale = item.to_world.Scale();
    const Vec2 density = viewport_.density * Vec2{TextureScale(scale.x), TextureScale(scale.y)};
    return textures_.ForPicture(picture, item.rect.Size(), density);
  }

  void DrawPicture(const DrawItem& item, const Picture& picture) {
    const Rect shown = LeftPart(item.rect, picture.fill);
    if (!(picture.fill > 0) || shown.IsEmpty() || !Reaches(item, shown)) return;
    if (picture.sprite == nullptr) return Fill(item, shown);
    Copy(item, TextureOf(item, picture), item.rect, std::min(picture.fill, 1.0f));
  }

  void DrawText(const DrawItem& item, const TextBlock& block, CjkFace face) {
    // Text may run past its box, but not by half a screen: rows far down a list are never rasterised.
    const Vec2 overrun{kCanvasSize.x, kCanvasSize.y / 4};
    if (!Reaches(item, {item.rect.min - overrun, item.rect.max + overrun})) return;
    const Vec2 scale = item.to_world.Scale();
    const float density = viewport_.density.y * TextureScale(std::max(std::abs(scale.x), scale.y));
    const Texture& texture = textures_.ForText(block, face, density);

    Vec2 anchor = item.rect.Centre();
    if (block.style.align == TextStyle::Align::Left) anchor.x = item.rect.min.x;
    if (block.style.align == TextStyle::Align::Right) anchor.x = item.rect.max.x;
    const Rect rect{anchor + texture.text_rect.min, anchor + texture.text_rect.max};
    if (Reaches(item, rect)) Copy(item, texture, rect, 1);
  }

  // False when not a pixel is left to draw on.
  [[nodiscard]] bool Clip(const DrawItem& item) {
    const SDL_Rect clip = viewport_.ToPixels(item.clip.Intersection(kCanvasRect));
    return !SDL_RectEmpty(&clip) && SDL_RenderSetClipRect(sdl_, &clip) == 0;
  }

  void Fill(const DrawItem& item, const Rect& rect) {
    const SDL_Color color = ToSdl(item.tint);
    if (!Clip(item)) return;
    SDL_SetRenderDrawBlendMode(sdl_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (IsUpright(item.to_world)) {
      const SDL_Rect area = viewport_.ToPixels(item.to_world.Bounds(rect).Intersection(kCanvasRect));
      if (SDL_RectEmpty(&area)) return;
      SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
      SDL_RenderFillRect(sdl_, &area);
      return;
    }
    const auto corner = [&](float x, float y) {
      const Vec2 at = viewport_.ToPixels(item.to_world.Apply({x, y}));
      return SDL_Vertex{{at.x, at.y}, color};
    };
    const std::array corners{corner(rect.min.x, rect.min.y), corner(rect.max.x, rect.min.y),
                             corner(rect.max.x, rect.max.y), corner(rect.min.x, rect.max.y)};
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl_, nullptr, corners.data(), corners.size(), kTriangles.data(), kTriangles.size());
  }

  // `rect` is where the whole texture belongs; only the share `fill` of it is drawn, from the left.
  void Copy(const DrawItem& item, const Texture& texture, const Rect& rect, float fill) {
    const Vec2 texture_size{static_cast<float>(texture.width), static_cast<float>(texture.height)};
    const SDL_Rect source{0, 0, Round(texture_size.x * fill), texture.height};
    if (!texture.sdl || source.w == 0) return;
    fill = static_cast<float>(source.w) / texture_size.x;

    const Vec2 scale = item.to_world.Scale();
    const float degrees = item.to_world.Degrees();
    const bool turned = std::abs(degrees) > kTurnTolerance;
    Vec2 size = rect.Size() * Vec2{std::abs(scale.x), scale.y} * viewport_.density;
    const bool same_size = std::abs(size.x - texture_size.x) < 1 && std::abs(size.y - texture_size.y) < 1;
    if (same_size) size = texture_size;
    size.x *= fill;

    // The software renderer would truncate to whole pixels, and a GPU would blur a copy between them.
    const bool snap = software_ || (same_size && !turned);
    if (snap) size = {std::round(size.x), std::round(size.y)};
    if (size.x <= 0 || size.y <= 0) return;
    Vec2 corner = viewport_.ToPixels(item.to_world.Apply(LeftPart(rect, fill).Centre())) - size / 2;
    if (snap) corner = {std::floor(corner.x + 0.5f), std::floor(corner.y + 0.5f)};
    const SDL_FRect target{corner.x, corner.y, size.x, size.y};

    SDL_Texture* sdl = texture.sdl.get();
    const SDL_Color tint = ToSdl(item.tint);
    const bool solid = texture.opaque && tint.a == 255 && !turned;
    SDL_SetTextureBlendMode(sdl, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(sdl, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(sdl, tint.a);
    if (!Clip(item)) return;
    if (turned || scale.x < 0) {
      const SDL_RendererFlip flip = scale.x < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
      SDL_RenderCopyExF(sdl_, sdl, &source, &target, turned ? -degrees : 0, nullptr, flip);
    } else {
      SDL_RenderCopyF(sdl_, sdl, &source, &target);
    }
  }

  SDL_Renderer* sdl_;
  bool software_ = false;
  TextureCache textures_;
  Viewport viewport_;
};

Renderer::Renderer(SDL_Renderer* sdl, const std::filesystem::path& asset_folder)
    : impl_(std::make_unique<Impl>(sdl, asset_folder)) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list) { impl_->Draw(list); }

Vec2 Renderer::ToCanvas(float pixel_x, float pixel_y) const { return impl_->ToCanvas({pixel_x, pixel_y}); }

}  // namespace vq
