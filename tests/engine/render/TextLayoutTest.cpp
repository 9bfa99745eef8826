/*
 * Checks text layout with the shipped fonts: where lines break in each script, how text shrinks to
 * its box, and whether the fonts cover the translations. LayOut always uses the Japanese face,
 * also for Chinese and Korean samples, and Lines turns its glyphs into a string that the break
 * cases can compare. The glyph coverage test goes to the fonts directly, with the face that
 * belongs to each language.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/desktop/AssetFolder.h"

namespace vq {
namespace {

class TextLayoutTest : public testing::Test {
 protected:
  [[nodiscard]] TextLayout LayOut(const TextBlock& block) const {
    return LayOutText(fonts_, block, CjkFace::Japanese);
  }

  // One paragraph without its spaces, with a '/' wherever a line ends.
  [[nodiscard]] std::u32string Lines(const TextBlock& block) const {
    const std::u32string text = DecodeUtf8(block.text);
    const std::vector<TextLayout::PlacedGlyph> glyphs = LayOut(block).glyphs;
    std::u32string lines;
    for (size_t i = 0; i < glyphs.size(); ++i) {
      // A glyph lower than the one before it starts a new line, as y points up. The glyph's
      // character is an index into the decoded text, not into its UTF-8 bytes.
      if (i > 0 && glyphs[i].origin.y < glyphs[i - 1].origin.y) lines += U'/';
      lines += text[glyphs[i].glyph.character];
    }
    return lines;
  }

  Fonts fonts_{FindAssetFolder()};
};

TEST_F(TextLayoutTest, BreaksLinesAsEachScriptExpects) {
  using enum TextStyle::Align;
  // Left fills each line as far as it can, while Centre evens the lines out, as the first two
  // cases show with the same text. In "そろえます。次へ" five characters would fit, but the full stop may
  // not start a line, so "す" moves down with it.
  const std::tuple<const char*, TextStyle::Align, float, std::u32string> cases[] = {
      {"one two one two one two", Left, 92, U"onetwoonetwoone/two"},
      {"one two one two one two", Centre, 92, U"onetwoone/twoonetwo"},
      {"将三个相同的商品", Left, 50, U"将三个相同/的商品"},
      {"そろえます。次へ", Left, 50, U"そろえま/す。次へ"},
      {"あと少し！もう一度続けますか？", Centre, 110, U"あと少し！/もう一度続けますか？"},
      {"すべての商品を並べかえます。", Centre, 100, U"すべての商品を/並べかえます。"},
      {"棚から3組を吸い寄せます。", Left, 100, U"棚から3組を/吸い寄せます。"},
      {"早くクリアしてスターを集めよう", Left, 90, U"早くクリアして/スターを集めよう"},
      {"もう一度お試しください。", Centre, 90, U"もう一度/お試しください。"},
      {"就能开宝箱！", Left, 45, U"就能开/宝箱！"},
      {"같은 상품을 모으면", Left, 40, U"같은/상품을/모으면"},
      {"사라집니다", Left, 30, U"사라집/니다"},
  };
  for (const auto& [text, align, width, expected] : cases) {
    EXPECT_EQ(Lines({text, {.size = 10, .align = align, .wrap = true}, {width, 0}}), expected) << text;
  }
  // The empty line between the two breaks counts, and the invalid byte at the end neither fails
  // nor adds a line.
  EXPECT_EQ(LayOut({"a\n\nb\xff"}).lines, 3);
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsNeededAndReportsOverflow) {
  TextBlock block{"時間が増えます", {.size = 40, .outline = 4}, {200, 50}};
  EXPECT_TRUE(LayOut(block).overflows);

  block.style.shrink = true;
  EXPECT_FALSE(LayOut(block).overflows);
  // The upper limit is the box's 200 and the lower one 192, so shrinking much further than needed
  // fails too.
  EXPECT_NEAR(LayOut(block).size.x, 196, 4);

  // Shrinking is still on, but two lines now fit the taller box, so wrapping is preferred and the
  // size stays 40.
  block.style.wrap = true;
  block.box.y = 100;
  EXPECT_EQ(LayOut(block).font_size, 40);
  EXPECT_EQ(LayOut(block).lines, 2);

  block.box = {20, 10};
  // Even with both allowed, this box is too small, so shrinking has a lower limit and the overflow
  // is reported.
  EXPECT_TRUE(LayOut(block).overflows);
}

TEST_F(TextLayoutTest, TheFontsHaveEveryCharacterOfEveryLanguage) {
  const std::pair<std::string, CjkFace> languages[] = {
      {"en", CjkFace::Chinese}, {"jp", CjkFace::Japanese}, {"kr", CjkFace::Korean}, {"zh", CjkFace::Chinese}};
  for (const auto& [language, face] : languages) {
    std::ifstream file(FindAssetFolder() / "common/language/text" / (language + ".json"));
    const nlohmann::json texts = nlohmann::json::parse(file);
    for (const auto& [key, text] : texts.items()) {
      for (const char32_t character : DecodeUtf8(text.get<std::string>())) {
        // A line break needs no glyph, since it ends a line instead of being drawn.
        EXPECT_TRUE(character == U'\n' || fonts_.HasGlyph(character, face)) << language << ": " << key;
      }
    }
  }
  // Shows that HasGlyph can say no, without which the loop above would prove nothing.
  EXPECT_FALSE(fonts_.HasGlyph(U'\U0001F600', CjkFace::Chinese));
}

}  // namespace
}  // namespace vq
