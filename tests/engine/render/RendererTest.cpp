/*
 * Draws small scenes on an offscreen canvas and checks the pixels that come back, mostly by
 * turning the canvas's upper left corner into letters. MakeSprite writes a picture file from rows
 * of letters, InCorner places it as an item, Draw renders the items over a background and Corner
 * translates the frame back. The remaining tests compare a saved screenshot with its expected
 * measures, drawing by changes with drawing in full, and the cache's evictions with a known trace.
 * Pictures are read from their files no earlier than the first drawing, so the fixture's folder
 * must stay until then.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/LruCache.h"
#include "engine/render/OffscreenCanvas.h"
#include "engine/render/PackedBitmap.h"
#include "engine/render/Screenshot.h"
#include "platform/desktop/AssetFolder.h"

namespace vq {
namespace {

// One letter for each pure colour; '?' is any mixture.
constexpr std::pair<char, Bitmap::Pixel> kLetters[] = {
    {'R', {.r = 255, .a = 255}}, {'G', {.g = 255, .a = 255}}, {'B', {.b = 255, .a = 255}},
    {'W', {255, 255, 255, 255}}, {'.', {.a = 255}},           {' ', {}}};

// The canvas is drawn at one pixel to ten units, between two bars of 10 pixels.
class RendererTest : public testing::Test {
 protected:
  RendererTest() { std::filesystem::create_directories(folder_); }
  ~RendererTest() override { std::filesystem::remove_all(folder_); }

  // Each letter is ten units square.
  Sprite MakeSprite(const std::vector<std::string>& rows, Sprite::Slice slice = {}) {
    // The first row sets the width, so the rows must be equally long and use no letter outside
    // kLetters.
    Bitmap bitmap(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        bitmap.Row(y)[x] =
            std::ranges::find(kLetters, rows[y][x], [](auto pair) { return pair.first; })->second;
      }
    }
    // The counter gives each sprite a file of its own, so several sprites in one test do not
    // overwrite each other.
    const auto file = folder_ / (std::to_string(++sprites_) + ".pix");
    EXPECT_TRUE(PackedBitmap::Save(bitmap, file));
    return {file, Vec2{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)} * 10, slice};
  }

  // An item whose upper left corner is the canvas's.
  static DrawItem InCorner(Picture picture, Vec2 size, Vec2 scale = {1, 1}, float degrees = 0) {
    // The canvas has its origin in the middle and y pointing up, so a 20 by 20 item gets its
    // centre at (-365, 790). The rectangle below is centred on the item's own origin, which makes
    // scaling and turning act about the middle of the picture.
    const Vec2 centre{kCanvasRect.min.x + size.x / 2, kCanvasRect.max.y - size.y / 2};
    return {picture, {size * -0.5f, size * 0.5f}, Transform::From(centre, scale, degrees)};
  }

  Bitmap Draw(std::vector<DrawItem> items, Color background = Color::Hex(0)) {
    // The background goes in first because later items are drawn over earlier ones.
    items.insert(items.begin(), {.rect = kCanvasRect, .tint = background});
    canvas_.Draw({items});
    return canvas_.Pixels();
  }

  // The canvas's upper left corner, as rows of letters joined by '/'.
  static std::string Corner(const Bitmap& frame, int width, int height) {
    std::string text;
    for (int y = 0; y < height; ++y) {
      if (y > 0) text += '/';
      for (int x = 0; x < width; ++x) {
        // Skips the left bar, so column 0 is the first pixel of the canvas itself. Alpha is not
        // compared, so black always reads as '.', which comes before ' ' in the table.
        const Bitmap::Pixel pixel = frame.Row(y)[kBar + x];
        const auto* letter = std::ranges::find_if(kLetters, [pixel](auto pair) {
          const Bitmap::Pixel pure = pair.second;
          // The summed difference over three channels may reach 15, which forgives rounding but
          // still turns a real blend into '?'.
          return std::abs(pure.r - pixel.r) + std::abs(pure.g - pixel.g) + std::abs(pure.b - pixel.b) < 16;
        });
        text += letter == std::end(kLetters) ? '?' : letter->first;
      }
    }
    return text;
  }

  static constexpr int kBar = 10;
  // The process id keeps test processes that run side by side out of each other's folder.
  const std::filesystem::path folder_ = testing::TempDir() + "varnoquest-render-" + std::to_string(getpid());
  OffscreenCanvas canvas_{75 + 2 * kBar, 160, FindAssetFolder()};
  int sprites_ = 0;
};

// The red rectangle reaches far past the canvas, so the columns just outside it, 9 and 85, show
// whether the bars cut it off. In the way back, row 120 at ten units a pixel is 800 - 1200 = -400.
TEST_F(RendererTest, LetterboxesTheCanvasAndMapsPixelsBack) {
  const Bitmap frame = Draw({{.rect = {{-9000, -9000}, {9000, 9000}}, .tint = Color::Hex(0xFF0000)}});
  for (const int x : {kBar, kBar + 74}) EXPECT_EQ(frame.Row(80)[x].r, 255) << x;
  for (const int x : {kBar - 1, kBar + 75}) EXPECT_LT(frame.Row(80)[x].r, 64) << x;
  EXPECT_LT(Distance(canvas_.GetRenderer().ToCanvas(kBar, 0), {-375, 800}), 0.01f);
  EXPECT_LT(Distance(canvas_.GetRenderer().ToCanvas(kBar + 75, 120), {375, -400}), 0.01f);
}

TEST_F(RendererTest, PlacesAPicture) {
  const Sprite sprite = MakeSprite({"RG", "BW"});
  const Picture picture{&sprite};
  DrawItem tinted = InCorner(picture, {20, 20});
  tinted.tint = Color::Hex(0x00FF00);
  DrawItem clipped = InCorner(picture, {20, 20});
  // The clip starts out as the whole canvas, so lowering its top by ten units removes exactly the
  // first row of pixels.
  clipped.clip.max.y -= 10;

  const std::tuple<const char*, DrawItem, const char*> cases[] = {
      {"plain", InCorner(picture, {20, 20}), "RG./BW./..."},
      {"mirrored", InCorner(picture, {20, 20}, {-1, 1}), "GR./WB./..."},
      {"upside down", InCorner(picture, {20, 20}, {1, -1}), "BW./RG./..."},
      {"turned anticlockwise", InCorner(picture, {20, 20}, {1, 1}, 90), "GW./RB./..."},
      {"half filled", InCorner({&sprite, false, 0.5f}, {20, 20}), "R../B../..."},
      {"tiled", InCorner({&sprite, true}, {30, 30}), "RGR/BWB/RGR"},
      {"tinted", tinted, ".G./.G./..."},
      {"clipped", clipped, ".../BW./..."},
      {"scaled to nothing", InCorner(picture, {20, 20}, {0, 1}), ".../.../..."},
      {"not a number", InCorner(picture, {20, 20}, {NAN, 1}), ".../.../..."},
  };
  for (const auto& [name, item, expected] : cases) EXPECT_EQ(Corner(Draw({item}), 3, 3), expected) << name;
}

// The source is 50 by 30 with side rims of 20 and top and bottom rims of 10. At 80 by 40 the rims
// keep their size and the middle grows from 10 by 10 to 40 by 20. At 20 by 20 the side rims need
// 40 and are halved to one pixel each, while the 10 + 10 of the top and bottom still fit.
TEST_F(RendererTest, StretchesOnlyTheMiddleOfANineSlice) {
  const Sprite sprite = MakeSprite({"RRGBB", "RRWBB", "GGGGG"}, {20, 10, 20, 10});
  EXPECT_EQ(Corner(Draw({InCorner({&sprite}, {80, 40})}), 8, 4), "RRGGGGBB/RRWWWWBB/RRWWWWBB/GGGGGGGG");
  EXPECT_EQ(Corner(Draw({InCorner({&sprite}, {20, 20})}), 3, 2), "RB./GG.") << "the rim shrinks";
}

TEST_F(RendererTest, ShrinksByAreaWithNoDarkFringe) {
  const Sprite stripes = MakeSprite({"W...W...W...W..."});
  // Sixteen source pixels land on two, so each covers eight, two of them white: 255 * 2 / 8 is
  // about 64. Reading a single source pixel would give 255 or 0.
  EXPECT_NEAR(Draw({InCorner({&stripes}, {20, 10})}).Row(0)[kBar].r, 64, 1);

  const Sprite spot = MakeSprite({"     ", " WWW ", " WWW ", " WWW ", "     "});
  for (const float scale : {0.6f, 1.377f}) {
    // The background here is white: at scale 0.6 the picture starts at pixel 1, and pixel 0 must
    // still read 'W'. Any darkening from the clear rim's black colour would show as '?'.
    EXPECT_EQ(Corner(Draw({InCorner({&spot}, {50, 50}, {scale, scale})}, {}), 3, 3), "WWW/WWW/WWW") << scale;
  }
}

TEST_F(RendererTest, OnlyAnOpaqueFullScreenItemHidesWhatIsBehind) {
  const Sprite opaque = MakeSprite({"G"});
  const Sprite clear = MakeSprite({" "});
  DrawItem clipped = InCorner({&opaque}, kCanvasSize);
  clipped.clip.min.x += 100;
  DrawItem faint = InCorner({&opaque}, kCanvasSize);
  // At one hundredth opacity the green changes red and green by about 3 each, within Corner's
  // tolerance, so the pixel reads 'R' as long as the background was drawn at all.
  faint.tint.a = 0.01f;
  const Color red = Color::Hex(0xFF0000);

  EXPECT_EQ(Corner(Draw({InCorner({&opaque}, kCanvasSize)}, red), 1, 1), "G");
  for (const DrawItem& item : {InCorner({&clear}, kCanvasSize), clipped, faint}) {
    EXPECT_EQ(Corner(Draw({item}, red), 1, 1), "R");
  }
}

TEST_F(RendererTest, WhatIsBehindACurtainShowsUntilItsHalvesMeet) {
  const Sprite green = MakeSprite({"G"});
  for (const auto& [gap, expected] : {std::pair{30.0f, 'R'}, {0.0f, 'G'}}) {
    const DrawItem left{Picture{&green}, {kCanvasRect.min, {-gap, kCanvasRect.max.y}}};
    const DrawItem right{Picture{&green}, {{gap, kCanvasRect.min.y}, kCanvasRect.max}};
    // Column 37 is the middle pixel of the 75, so with no gap the seam runs right through it and
    // no red may leak in.
    EXPECT_EQ(Corner(Draw({left, right}, Color::Hex(0xFF0000)), 38, 1).back(), expected);
  }
}

TEST_F(RendererTest, ABrokenPictureWarnsOnceAndShowsAPlaceholder) {
  const Sprite sprite = MakeSprite({"RG", "BW"});
  // Cutting the file after MakeSprite but before the first drawing makes the load fail. The item
  // is drawn twice to show that the failure is remembered and not reported again.
  std::filesystem::resize_file(sprite.file, std::filesystem::file_size(sprite.file) - 3);
  int warnings = 0;
  Log::SetObserver([&](Log::Level, std::string_view) { ++warnings; });
  const Bitmap frame = Draw({InCorner({&sprite}, {20, 20}), InCorner({&sprite}, {40, 40})});
  // The observer refers to the local counter, so it is removed before the test ends.
  Log::SetObserver({});
  EXPECT_EQ(warnings, 1);
  // An intact picture would be pure red at this pixel, so blue can come only from the placeholder.
  EXPECT_GT(frame.Row(1)[kBar + 1].b, 64);
}

TEST_F(RendererTest, AScreenshotShowsOutlinedTextCentredInItsBox) {
  for (const char* text : {"HOH", "国回国", "ロロロ", "를를를"}) {
    const TextStyle style{
        .size = 60, .color = Color::Hex(0xFF0000), .outline = 5, .outline_color = Color::Hex(0x0000FF)};
    const DrawItem item{
        std::make_shared<const TextBlock>(TextBlock{text, style}), {}, {.origin = {100, 300}}};
    ASSERT_TRUE(SaveScreenshot({{item}}, FindAssetFolder(), folder_ / "shot.png"));
    const Bitmap shot = Bitmap::Load(folder_ / "shot.png").value();
    ASSERT_EQ(shot.width, 750);
    ASSERT_EQ(shot.height, 1600);

    const auto extent = [&shot](uint8_t Bitmap::Pixel::* channel) {
      // Starts inside out, with the minimum at the far corner and the maximum at zero, so the
      // first bright pixel sets both.
      Rect found{kCanvasSize, {}};
      for (int y = 400; y < 600; ++y) {
        for (int x = 0; x < shot.width; ++x) {
          if (shot.Row(y)[x].*channel < 140) continue;
          found.min = {std::min<float>(found.min.x, x), std::min<float>(found.min.y, y)};
          found.max = {std::max<float>(found.max.x, x + 1), std::max<float>(found.max.y, y + 1)};
        }
      }
      return found;
    };
    const Rect ink = extent(&Bitmap::Pixel::r);
    // The screenshot has one pixel a unit with y pointing down, so the origin (100, 300) lands at
    // (375 + 100, 800 - 300).
    EXPECT_LT(Distance(ink.Centre(), {475, 500}), 3) << text;
    // An outline of 5 on both sides makes the blue extent 10 larger than the red one in each
    // direction.
    EXPECT_LT(Distance(extent(&Bitmap::Pixel::b).Size() - ink.Size(), {10, 10}), 2) << text;
  }
  EXPECT_FALSE(SaveScreenshot({}, FindAssetFolder(), folder_ / "missing/shot.png"));
}

TEST_F(RendererTest, DrawingOnlyTheChangesGivesTheSamePicture) {
  const Sprite sprite = MakeSprite({"RGB W", "G BWR", "BWRG "});
  const auto at = [](DrawItem item, Vec2 place) { return item.to_world.origin = place, item; };
  // Too large for a texture of its own size, so it is stretched in every frame.
  const DrawItem stretched = at(InCorner({&sprite}, {50, 30}, {7, 7}), {});
  // It needs a canvas of its own, since DrawChanges builds on what the previous frame left there.
  OffscreenCanvas patched(75 + 2 * kBar, 160, FindAssetFolder());
  for (int frame = 0; frame < 40; ++frame) {
    const auto time = static_cast<float>(frame);
    DrawList list{{stretched, at(InCorner({&sprite}, {100, 60}, {1, 1}, time * 7), {time * 13 - 300, 130})}};
    // An extra item at the front of the list in every fifth frame shifts the places of all the
    // others, and its absence in the next frame shifts them back.
    if (frame % 5 == 0)
      list.items.insert(list.items.begin(), at(InCorner({}, {90, 40}, {1, 1}, 30), {0, -400}));
    list.items.push_back(at(InCorner({&sprite}, {50, 30}), {-200, 150}));
    canvas_.Draw(list);
    patched.DrawChanges(list);
    ASSERT_TRUE(patched.Pixels().pixels == canvas_.Pixels().pixels) << "frame " << frame;
  }
}

TEST(LruCacheTest, DropsTheOldestButNeverWhatIsInUse) {
  LruCache<char, Bitmap> cache;
  std::string made;
  const auto frame = [&](std::string_view keys) {
    for (const char key : keys) cache.Get(key, [&] { return made += key, Bitmap(100, 100); });
    // A bitmap of 100 by 100 takes 40,000 bytes. The first two frames use all three and may exceed
    // the limit; the third uses just 'a', so the oldest, 'b', goes and has to be made again in the
    // last frame.
    cache.Trim(90'000);  // room for two
  };
  for (const char* keys : {"abc", "abc", "a", "ac", "b"}) frame(keys);
  EXPECT_EQ(made, "abcb");
}

}  // namespace
}  // namespace vq
