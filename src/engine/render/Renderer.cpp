#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "engine/render/Quad.h"
#include "engine/render/TextureCache.h"

namespace vq {
namespace {

constexpr Color kLetterbox = Color::Hex(0x1E1238);
constexpr float kTurnTolerance = 0.01f;   // degrees
constexpr size_t kSparePixels = 200'000;  // a few milliseconds of making textures

int Round(float value) { return static_cast<int>(std::floor(value + 0.5f)); }

std::array<Uint8, 4> ToBytes(Color color) {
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
    return {{0, 0, width, height},
            {(width - w) / 2, (height - h) / 2, w, h},
            {static_cast<float>(w) / kCanvasSize.x, static_cast<float>(h) / kCanvasSize.y}};
  }

  [[nodiscard]] Vec2 ToPixels(Vec2 world) const {
    return {static_cast<float>(area.x) + (world.x - kCanvasRect.min.x) * density.x,
            static_cast<float>(area.y) + (kCanvasRect.max.y - world.y) * density.y};
  }

  [[nodiscard]] Quad::Box ToPixels(const Rect& world) const {
    const Vec2 low = ToPixels(world.min);
    const Vec2 high = ToPixels(world.max);
    return {Round(low.x), Round(high.y), Round(high.x) - Round(low.x), Round(low.y) - Round(high.y)};
  }

  [[nodiscard]] Vec2 ToCanvas(Vec2 pixel) const {
    return {kCanvasRect.min.x + (pixel.x - static_cast<float>(area.x)) / density.x,
            kCanvasRect.max.y - (pixel.y - static_cast<float>(area.y)) / density.y};
  }

  Quad::Box output;
  Quad::Box area;
  Vec2 density;  // pixels to the design unit
};

// Picks the scale to make an item's texture for. What is at rest gets one that is copied pixel for pixel. The
// scales that a tween passes through share one for each octave; a dialog's bounce lies within one.
class TextureScales {
 public:
  void BeginFrame() {
    last_frame_.swap(this_frame_);
    this_frame_.clear();
  }

  float For(float scale) {
    scale = std::min(std::abs(scale), 2 * kDialogScale);
    const float percent = std::round(scale * 100);
    if (percent > 0 && std::abs(scale * 100 - percent) < kPercentTolerance) return percent / 100;
    // Rounded, as the scale of a thing that turns wavers in its last digits.
    const int thousandths = Round(scale * 1000);
    this_frame_.insert(thousandths);
    if (thousandths > 0 && last_frame_.contains(thousandths)) return static_cast<float>(thousandths) / 1000;
    return kDialogScale * std::exp2(std::max(std::ceil(std::log2(scale / kBounceScale)), kLowestOctave));
  }

 private:
  static constexpr float kDialogScale = 1.2f;
  static constexpr float kBounceScale = 1.4f;
  static constexpr float kLowestOctave = -3;
  static constexpr float kPercentTolerance = 0.002f;

  std::unordered_set<int> last_frame_;
  std::unordered_set<int> this_frame_;
};

Quad PlainQuad(const Quad::Box& box, Color color) {
  const auto vector = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
  const auto tint = ToBytes(color);
  return {.corner = vector(box.x, box.y),
          .size = vector(box.w, box.h),
          .blended = tint[3] < 255,
          .tint = tint,
          .clip = box};
}

bool IsUpright(const Transform& transform) { return transform.x_axis.y == 0 && transform.y_axis.x == 0; }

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

  SDL_Rect Draw(const DrawList& list) {
    MakeQuads(list);
    const SDL_Rect all = viewport_.output.Sdl();
    DrawQuads(sdl_, quads_, all);
    return all;
  }

  SDL_Rect DrawChanges(const DrawList& list) {
    // A GPU's buffers take turns, so none of them holds the last frame.
    if (!software_) return Draw(list);
    // The last frame's textures outlive this one, so no new texture can pass for one of them.
    last_quads_.swap(quads_);
    MakeQuads(list);
    const SDL_Rect changed = ChangedArea(last_quads_, quads_);
    DrawQuads(sdl_, quads_, changed);
    return changed;
  }

  [[nodiscard]] Vec2 ToCanvas(Vec2 pixel) const { return Viewport::Of(sdl_).ToCanvas(pixel); }

 private:
  void MakeQuads(const DrawList& list) {
    viewport_ = Viewport::Of(sdl_);
    textures_.Trim(static_cast<size_t>(viewport_.area.w) * viewport_.area.h);
    scales_.BeginFrame();
    quads_.assign({PlainQuad(viewport_.output, kLetterbox)});

    const size_t first = CountHidden(list.items);
    for (const DrawItem& item : std::span(list.items).subspan(first)) Add(item, list.face);
    // The frame that has just built a hidden screen has no time to spare.
    if (std::exchange(hidden_count_, first) >= first) Prepare(std::span(list.items).first(first), list.face);
  }

  // A screen that waits behind another gets its textures a few at a time, in frames that have little to do.
  void Prepare(std::span<const DrawItem> hidden, CjkFace face) {
    const size_t shown = quads_.size();
    for (const DrawItem& item : hidden) {
      if (textures_.PixelsHandled() > kSparePixels) break;
      Add(item, face);
    }
    quads_.resize(shown);
  }

  void Add(const DrawItem& item, CjkFace face) {
    if (!MayShow(item)) return;
    if (const auto* picture = std::get_if<Picture>(&item.content)) {
      AddPicture(item, *picture);
    } else if (const auto& text = std::get<std::shared_ptr<const TextBlock>>(item.content)) {
      AddText(item, *text, face);
    }
  }

  // Those at the back that a backdrop, or a curtain closed from both sides, hides altogether.
  size_t CountHidden(std::span<const DrawItem> items) {
    constexpr float kSlack = 0.01f;
    Rect gap = {kCanvasRect.min + Vec2{kSlack, kSlack}, kCanvasRect.max - Vec2{kSlack, kSlack}};
    for (size_t i = items.size(); i-- > 0;) {
      const Rect box = items[i].to_world.Bounds(items[i].rect).Intersection(items[i].clip);
      if (box.min.y > gap.min.y || box.max.y < gap.max.y || !IsSolid(items[i])) continue;
      if (box.min.x <= gap.min.x) gap.min.x = std::max(gap.min.x, box.max.x);
      if (box.max.x >= gap.max.x) gap.max.x = std::min(gap.max.x, box.min.x);
      if (gap.IsEmpty()) return i;
    }
    return 0;
  }

  bool IsSolid(const DrawItem& item) {
    const auto* picture = std::get_if<Picture>(&item.content);
    return picture != nullptr && picture->fill >= 1 && item.tint.a >= 1 && IsUpright(item.to_world) &&
           MayShow(item) && !item.rect.IsEmpty() && Reaches(item, item.rect) &&
           (picture->sprite == nullptr || TextureOf(item, *picture).opaque);
  }

  const Texture& TextureOf(const DrawItem& item, const Picture& picture) {
    const Vec2 scale = item.to_world.Scale();
    const Vec2 density = viewport_.density * Vec2{scales_.For(scale.x), scales_.For(scale.y)};
    return textures_.ForPicture(picture, item.rect.Size(), density);
  }

  void AddPicture(const DrawItem& item, const Picture& picture) {
    const Rect shown = LeftPart(item.rect, picture.fill);
    if (!(picture.fill > 0) || shown.IsEmpty() || !Reaches(item, shown)) return;
    if (picture.sprite == nullptr) return AddFill(item, shown);
    AddCopy(item, TextureOf(item, picture), item.rect, std::min(picture.fill, 1.0f));
  }

  void AddText(const DrawItem& item, const TextBlock& block, CjkFace face) {
    // Text may run past its box, but not by half a screen: rows far down a list are never rasterised.
    const Vec2 overrun{kCanvasSize.x, kCanvasSize.y / 4};
    if (!Reaches(item, {item.rect.min - overrun, item.rect.max + overrun})) return;
    const Vec2 scale = item.to_world.Scale();
    const float density = viewport_.density.y * scales_.For(std::max(std::abs(scale.x), scale.y));
    const Texture& texture = textures_.ForText(block, face, density);

    Vec2 anchor = item.rect.Centre();
    if (block.style.align == TextStyle::Align::Left) anchor.x = item.rect.min.x;
    if (block.style.align == TextStyle::Align::Right) anchor.x = item.rect.max.x;
    const Rect rect{anchor + texture.text_rect.min, anchor + texture.text_rect.max};
    if (Reaches(item, rect)) AddCopy(item, texture, rect, 1);
  }

  [[nodiscard]] Quad::Box ClipOf(const DrawItem& item) const {
    return viewport_.ToPixels(item.clip.Intersection(kCanvasRect));
  }

  void AddFill(const DrawItem& item, const Rect& rect) {
    const Rect bounds = item.to_world.Bounds(rect).Intersection(item.clip).Intersection(kCanvasRect);
    Quad& quad = quads_.emplace_back(PlainQuad(viewport_.ToPixels(bounds), item.tint));
    if (IsUpright(item.to_world)) return;
    const Vec2 scale = item.to_world.Scale();
    quad.size = rect.Size() * Vec2{std::abs(scale.x), scale.y} * viewport_.density;
    quad.corner = viewport_.ToPixels(item.to_world.Apply(rect.Centre())) - quad.size / 2;
    quad.degrees = -item.to_world.Degrees();
  }

  // `rect` is where the whole texture belongs; only the share `fill` of it is drawn, from the left.
  void AddCopy(const DrawItem& item, const Texture& texture, const Rect& rect, float fill) {
    const Vec2 texture_size{static_cast<float>(texture.width), static_cast<float>(texture.height)};
    const Quad::Box source{0, 0, Round(texture_size.x * fill), texture.height};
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

    const auto tint = ToBytes(item.tint);
    quads_.push_back({.texture = texture.sdl.get(),
                      .source = source,
                      .corner = corner,
                      .size = size,
                      .degrees = turned ? -degrees : 0,
                      .mirrored = scale.x < 0,
                      .blended = !texture.opaque || tint[3] < 255 || turned,
                      .tint = tint,
                      .clip = ClipOf(item)});
  }

  SDL_Renderer* sdl_;
  bool software_ = false;
  TextureCache textures_;
  TextureScales scales_;
  Viewport viewport_;
  std::vector<Quad> quads_;
  std::vector<Quad> last_quads_;
  size_t hidden_count_ = 0;  // items, in the last frame
};

Renderer::Renderer(SDL_Renderer* sdl, const std::filesystem::path& asset_folder)
    : impl_(std::make_unique<Impl>(sdl, asset_folder)) {}

Renderer::~Renderer() = default;

SDL_Rect Renderer::Draw(const DrawList& list) { return impl_->Draw(list); }

SDL_Rect Renderer::DrawChanges(const DrawList& list) { return impl_->DrawChanges(list); }

Vec2 Renderer::ToCanvas(float pixel_x, float pixel_y) const { return impl_->ToCanvas({pixel_x, pixel_y}); }

}  // namespace vq
