/*
 * Turns text into placed glyphs, and glyphs into spans of coverage. Shape cuts the text into runs
 * that share a font and has HarfBuzz place each run. Ink and Rasterise take the glyphs it returns,
 * whose ids mean something only in the font recorded with them. Measures stay in ems until
 * Rasterise scales them to pixels.
 */
#include "engine/render/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <span>
#include <stdexcept>

#include "engine/render/Owned.h"

namespace vq {
namespace {

constexpr uint8_t kLatin = 0;

using Buffer = Owned<hb_buffer_t, hb_buffer_destroy>;

std::span<const hb_glyph_info_t> Contents(const Buffer& buffer) {
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  return {infos, count};
}

}  // namespace

// One face of a memory-mapped font file. HarfBuzz places its glyphs and FreeType fills them.
class Fonts::Font {
 public:
  Font(const std::filesystem::path& file, int index)
      : blob_(hb_blob_create_from_file(file.c_str())), index_(index) {
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob_.get(), index));
    // HarfBuzz answers an unreadable file with an empty face, not with null, so the glyph count is
    // the test.
    if (hb_face_get_glyph_count(face.get()) == 0) throw std::runtime_error("no font in " + file.string());
    // The font holds its own reference to the face, so the local one may go.
    font_.reset(hb_font_create(face.get()));
    units_per_em_ = static_cast<float>(hb_face_get_upem(face.get()));
  }

  [[nodiscard]] hb_font_t* Shaper() const { return font_.get(); }
  // A new HarfBuzz font is scaled to its units per em, so positions arrive in font units: 250
  // units of 1000 to the em give 0.25.
  [[nodiscard]] float Ems(hb_position_t units) const { return static_cast<float>(units) / units_per_em_; }

  [[nodiscard]] bool Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font_.get(), character, &glyph) != 0;
  }

  void Rasterise(uint32_t glyph, Vec2 origin, float em, SpanSink& sink) {
    if (!face_) OpenOutlines();
    // Without an outline nothing is drawn. FT_LOAD_NO_SCALE leaves the points in font units, which
    // the matrix below expects.
    if (!face_ || FT_Load_Glyph(face_.get(), glyph, FT_LOAD_NO_SCALE) != 0) return;
    constexpr float kSubpixels = 64;
    constexpr float kFixedOne = 65536;
    FT_Outline* outline = &face_->glyph->outline;
    // A 16.16 factor from font units to 1/64 pixels. An em of 20 pixels with 1000 units gives 20 /
    // 1000 * 64 = 1.28, stored as 83886.
    const FT_Fixed scale = std::lround(em / units_per_em_ * kSubpixels * kFixedOne);
    const FT_Matrix matrix{scale, 0, 0, scale};
    FT_Outline_Transform(outline, &matrix);
    // The origin is in pixels, so the move must follow the scaling.
    FT_Outline_Translate(outline, std::lround(origin.x * kSubpixels), std::lround(origin.y * kSubpixels));

    FT_Raster_Params params{};
    // Direct mode hands spans to the callback instead of filling a bitmap. No clip box is set, so
    // spans may lie outside the sink's target.
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT;
    params.user = &sink;
    params.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
      for (const FT_Span& span : std::span(spans, count)) {
        (*static_cast<SpanSink*>(user))(span.x, y, span.len, span.coverage);
      }
    };
    FT_Outline_Render(library_.get(), outline, &params);
  }

 private:
  // Put off until the first glyph is drawn: most runs never need the large CJK faces.
  void OpenOutlines() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    library_.reset(library);
    unsigned size = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(blob_.get(), &size));
    FT_Face face = nullptr;
    // FreeType reads from the blob's bytes without copying them. After a failure face_ stays
    // empty, and the next glyph tries again.
    if (FT_New_Memory_Face(library, bytes, size, index_, &face) == 0) face_.reset(face);
  }

  // The order of the members matters, as they are destroyed from the last to the first: face_ must
  // go before library_, and both before the bytes in blob_.
  Owned<hb_blob_t, hb_blob_destroy> blob_;
  int index_;
  float units_per_em_ = 1;
  Owned<hb_font_t, hb_font_destroy> font_;
  Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
  Owned<FT_FaceRec, FT_Done_Face> face_;
};

Fonts::Fonts(const std::filesystem::path& asset_folder) {
  fonts_[kLatin] = std::make_unique<Font>(asset_folder / "fonts/latin.otf", 0);
  // The collection begins with its Japanese, Korean and Simplified Chinese faces: the order of CjkFace.
  for (size_t i = 1; i < fonts_.size(); ++i) {
    // Entry i holds face i - 1, which is why FontFor adds 1 to the CjkFace.
    fonts_[i] = std::make_unique<Font>(asset_folder / "fonts/cjk.ttc", static_cast<int>(i) - 1);
  }
}

Fonts::~Fonts() = default;

uint8_t Fonts::FontFor(char32_t character, CjkFace face) const {
  // The Latin font wins wherever it has the character. The CJK face is the fallback even if it
  // lacks the character too, so HasGlyph has to ask again.
  return fonts_[kLatin]->Has(character) ? kLatin : 1 + static_cast<uint8_t>(face);
}

bool Fonts::HasGlyph(char32_t character, CjkFace face) const {
  return fonts_[FontFor(character, face)]->Has(character);
}

std::vector<Fonts::Glyph> Fonts::Shape(std::u32string_view text, CjkFace face) const {
  std::vector<Glyph> glyphs;
  for (size_t next = 0; next < text.size();) {
    const uint8_t index = FontFor(text[next], face);
    const Font& font = *fonts_[index];
    const Buffer run(hb_buffer_create());
    hb_buffer_set_content_type(run.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (; next < text.size() && FontFor(text[next], face) == index; ++next) {
      // The cluster is the index in the whole text, not in the run, so a glyph leads back to its
      // character.
      hb_buffer_add(run.get(), text[next], static_cast<unsigned>(next));
    }
    hb_buffer_set_direction(run.get(), HB_DIRECTION_LTR);
    // The face picks the regional forms; the system's locale must not.
    hb_buffer_set_language(run.get(), hb_language_from_string("und", -1));
    // Fills in only what is unset, here the script.
    hb_buffer_guess_segment_properties(run.get());
    hb_shape(font.Shaper(), run.get(), nullptr, 0);

    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(run.get(), nullptr);
    for (const hb_glyph_info_t& info : Contents(run)) {
      const Vec2 offset{font.Ems(position->x_offset), font.Ems(position->y_offset)};
      glyphs.push_back({index, info.codepoint, info.cluster, font.Ems(position->x_advance), offset});
      ++position;
    }
  }
  return glyphs;
}

Rect Fonts::Ink(const Glyph& glyph) const {
  const Font& font = *fonts_[glyph.font];
  hb_glyph_extents_t ink{};
  hb_font_get_glyph_extents(font.Shaper(), glyph.id, &ink);
  // HarfBuzz's height runs down from the top and is negative: a top of 700 with a height of -900
  // puts the lower edge at -200.
  return {{font.Ems(ink.x_bearing), font.Ems(ink.y_bearing + ink.height)},
          {font.Ems(ink.x_bearing + ink.width), font.Ems(ink.y_bearing)}};
}

void Fonts::Rasterise(const Glyph& glyph, Vec2 origin, float em, SpanSink sink) const {
  fonts_[glyph.font]->Rasterise(glyph.id, origin, em, sink);
}

std::u32string DecodeUtf8(std::string_view text) {
  const Buffer buffer(hb_buffer_create());
  hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
  std::u32string characters;
  // The buffer is never shaped, so it still holds characters and not glyph ids. Malformed bytes
  // come out as U+FFFD, HarfBuzz's default replacement.
  for (const hb_glyph_info_t& info : Contents(buffer)) characters.push_back(info.codepoint);
  return characters;
}

}  // namespace vq
