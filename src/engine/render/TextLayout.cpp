/*
 * Breaks a text into lines, fits them to a box and places each visible glyph. Every paragraph is
 * shaped once into cells measured in ems, so trying another font size needs no new shaping. Fit
 * runs through sizes and qualities of break, and for each attempt Set wraps the cells, balances
 * centred text and measures the result. Lines are spans into the paragraphs, which must therefore
 * outlive every Setting. The chosen setting is finally turned into glyph origins around the
 * alignment point, with y running upwards.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/render/LineBreaks.h"

namespace vq {
namespace {

constexpr float kLinePitch = 1.22f;  // ems
// In ems above the baseline: half a capital, and the middle of a Han sign.
constexpr float kOpticalMiddle = 0.37f;
constexpr float kShrinkStep = 0.97f;
constexpr float kSmallestShare = 0.4f;  // of the style's size
constexpr float kSmallestShareForWholeWords = 0.8f;
constexpr float kTolerance = 0.01f;  // design units
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct Cell {
  Fonts::Glyph glyph;
  bool space = false;
  Break before = Break::InWord;
};

using Paragraph = std::vector<Cell>;
using Line = std::span<const Cell>;

Paragraph ShapeParagraph(const Fonts& fonts, std::u32string_view text, CjkFace face) {
  const std::vector<Break> breaks = FindBreaks(text, face);
  Paragraph cells;
  for (const Fonts::Glyph& glyph : fonts.Shape(text, face)) {
    // Shaping may give a different number of glyphs than characters, so spaces and breaks are
    // looked up by the character that the glyph names.
    const size_t i = glyph.character;
    cells.push_back({glyph, text[i] == U' ' || text[i] == U'\u3000', breaks[i]});
  }
  return cells;
}

std::vector<Paragraph> ShapeParagraphs(const Fonts& fonts, std::u32string_view text, CjkFace face) {
  std::vector<Paragraph> paragraphs;
  // The bound includes the end of the text, so an empty text or a closing line feed still yields
  // an empty paragraph.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(U'\n', start), text.size());
    paragraphs.push_back(ShapeParagraph(fonts, text.substr(start, end - start), face));
    start = end + 1;
  }
  return paragraphs;
}

float Width(Line line) {
  float width = 0;
  for (const Cell& cell : line) width += cell.glyph.advance;
  return width;
}

float Widest(const std::vector<Line>& lines) {
  float widest = 0;
  for (const Line line : lines) widest = std::max(widest, Width(line));
  return widest;
}

// Gives at least one cell whenever any are left, which is what lets Wrap finish. With cells of 1
// em, a limit of 3 and a break before "c", "ab cde" gives 3 cells, the space included. A stretch
// with no permitted break runs past the limit up to the next one, unless breaks inside words are
// allowed.
size_t CellsInFirstLine(Line rest, float limit, Break least) {
  float width = 0;
  size_t last_break = 0;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i].before >= std::max(least, Break::Tolerated)) last_break = i;
    width += rest[i].glyph.advance;
    // A space may hang over the limit, as Wrap strips it from the end of the line.
    if (width <= limit || rest[i].space || i == 0) continue;
    if (last_break > 0) return last_break;
    if (least == Break::InWord) return i;
  }
  return rest.size();
}

// `limit` is in ems.
std::vector<Line> Wrap(Line rest, float limit, Break least) {
  std::vector<Line> lines;
  // The body runs once even for an empty paragraph, so a blank line keeps its height.
  do {
    Line line = rest.first(CellsInFirstLine(rest, limit, least));
    rest = rest.subspan(line.size());
    while (!line.empty() && line.back().space) line = line.first(line.size() - 1);
    lines.push_back(line);
  } while (!rest.empty());
  return lines;
}

// The narrowest setting with no more lines, at the best breaks that allow as few.
std::vector<Line> Balance(Line paragraph, std::vector<Line> lines, float room) {
  constexpr float kNarrower = 0.05f;  // ems
  Break least = Break::Tolerated;
  for (const Break better : {Break::Word, Break::Phrase}) {
    std::vector<Line> tidier = Wrap(paragraph, room, better);
    if (tidier.size() > lines.size() || Widest(tidier) > room) break;
    lines = std::move(tidier);
    least = better;
  }
  while (lines.size() > 1) {
    // Each pass asks for slightly less than the present width. Twelve cells of 1 em that can break
    // anywhere, first set as 10 and 2, end as 6 and 6, because a limit below 6 would need a third
    // line.
    const float limit = Widest(lines) - kNarrower;
    std::vector<Line> narrower = Wrap(paragraph, limit, least);
    if (narrower.size() > lines.size() || Widest(narrower) > limit) break;
    lines = std::move(narrower);
  }
  return lines;
}

struct Setting {
  std::vector<Line> lines;
  float font_size = 0;
  float outline = 0;
  Vec2 size;
  bool fits = false;
};

Setting Set(const std::vector<Paragraph>& paragraphs, const TextBlock& block, float share, Break least) {
  const TextStyle& style = block.style;
  const Vec2 room{block.box.x > 0 ? block.box.x : kUnlimited, block.box.y > 0 ? block.box.y : kUnlimited};
  Setting setting{.font_size = style.size * share, .outline = style.outline * share};
  // The room left inside the outline is turned into ems, so smaller type fits more. A box of 200
  // with size 40 and outline 2 holds 4.9 ems, and at half size 9.9.
  const float limit = style.wrap ? (room.x - 2 * setting.outline) / setting.font_size : kUnlimited;
  for (const Paragraph& paragraph : paragraphs) {
    std::vector<Line> lines = Wrap(paragraph, limit, least);
    if (style.align == TextStyle::Align::Centre) lines = Balance(paragraph, std::move(lines), limit);
    setting.lines.insert(setting.lines.end(), lines.begin(), lines.end());
  }
  // The first line counts as 1 em high and later ones add the pitch, so three lines take 3.44 ems.
  // There is at least one line, which keeps the subtraction from wrapping round.
  setting.size = {Widest(setting.lines) * setting.font_size + 2 * setting.outline,
                  (1 + kLinePitch * static_cast<float>(setting.lines.size() - 1)) * setting.font_size};
  setting.fits = setting.size.x <= room.x + kTolerance && setting.size.y <= room.y + kTolerance;
  return setting;
}

// The largest setting that fits, or else the smallest that may be tried.
Setting Shrink(const std::vector<Paragraph>& paragraphs, const TextBlock& block, float smallest,
               Break least) {
  for (float share = 1;; share *= kShrinkStep) {
    Setting setting = Set(paragraphs, block, share, least);
    // The test follows the attempt, so the last share may lie just below the smallest: for 0.8 the
    // steps end at about 0.78.
    if (setting.fits || !block.style.shrink || share <= smallest) return setting;
  }
}

// Text shrinks a little to avoid a poor break, and as far as it may to avoid a wrong one.
Setting Fit(const std::vector<Paragraph>& paragraphs, const TextBlock& block) {
  Setting setting = Shrink(paragraphs, block, kSmallestShareForWholeWords, Break::Word);
  if (!setting.fits) setting = Shrink(paragraphs, block, kSmallestShare, Break::Tolerated);
  // Dividing recovers the share last tried, so words are cut at that size. LayOutText has already
  // turned away a size of zero.
  if (!setting.fits) setting = Set(paragraphs, block, setting.font_size / block.style.size, Break::InWord);
  return setting;
}

float LineStart(TextStyle::Align align, float width, float outline) {
  if (align == TextStyle::Align::Left) return outline;
  return align == TextStyle::Align::Right ? -width - outline : -width / 2;
}

}  // namespace

TextLayout LayOutText(const Fonts& fonts, const TextBlock& block, CjkFace face) {
  if (block.text.empty() || block.style.size <= 0) return {};
  const std::vector<Paragraph> paragraphs = ShapeParagraphs(fonts, DecodeUtf8(block.text), face);
  const Setting setting = Fit(paragraphs, block);
  const float em = setting.font_size;
  TextLayout layout{.font_size = em,
                    .outline = setting.outline,
                    .lines = static_cast<int>(setting.lines.size()),
                    .size = setting.size,
                    .overflows = !setting.fits};

  // The block is centred on the optical middle. Three lines have baselines at 0.85, -0.37 and
  // -1.59 ems.
  Vec2 pen{0, (kLinePitch * static_cast<float>(layout.lines - 1) / 2 - kOpticalMiddle) * em};
  for (const Line line : setting.lines) {
    pen.x = LineStart(block.style.align, Width(line) * em, setting.outline);
    for (const Cell& cell : line) {
      // Spaces draw nothing but still move the pen.
      if (!cell.space) layout.glyphs.push_back({cell.glyph, pen + cell.glyph.offset * em});
      pen.x += cell.glyph.advance * em;
    }
    pen.y -= kLinePitch * em;
  }
  return layout;
}

}  // namespace vq
