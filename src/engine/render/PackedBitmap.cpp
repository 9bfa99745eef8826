/*
 * Writes a picture as its two sides followed by one Zstandard frame, and reads it back a row at a
 * time. Opening loads the compressed bytes whole and checks the stated size; rows are then decoded
 * in order into a single buffer. The decoder, the input position and the row number belong
 * together: they advance together and are reset together.
 */
#include "engine/render/PackedBitmap.h"

#include <zstd.h>

#include <algorithm>
#include <fstream>

#include "engine/render/Owned.h"

namespace vq {
namespace {

constexpr int kCompressionLevel = 9;
// 2 to the power of 17 is 131072 bytes, which holds 32 rows of 4096 bytes.
constexpr int kWindowBits = 17;  // the decoder keeps this much of the past: some dozens of rows

}  // namespace

void PackedBitmap::FreeDecoder::operator()(ZSTD_DCtx* decoder) const { ZSTD_freeDCtx(decoder); }

bool PackedBitmap::Save(const Bitmap& bitmap, const std::filesystem::path& file) {
  const Owned<ZSTD_CCtx, ZSTD_freeCCtx> encoder(ZSTD_createCCtx());
  ZSTD_CCtx_setParameter(encoder.get(), ZSTD_c_compressionLevel, kCompressionLevel);
  ZSTD_CCtx_setParameter(encoder.get(), ZSTD_c_windowLog, kWindowBits);
  std::vector<char> packed(ZSTD_compressBound(bitmap.Bytes()));
  const size_t size =
      ZSTD_compress2(encoder.get(), packed.data(), packed.size(), bitmap.pixels.data(), bitmap.Bytes());
  if (ZSTD_isError(size)) return false;

  const Sides sides{static_cast<uint16_t>(bitmap.width), static_cast<uint16_t>(bitmap.height)};
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&sides), sizeof sides);
  out.write(packed.data(), static_cast<std::streamsize>(size));
  return out.flush().good();
}

std::optional<PackedBitmap> PackedBitmap::Open(const std::filesystem::path& file) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size < sizeof(Sides)) return std::nullopt;
  PackedBitmap picture;
  picture.packed_.resize(size - sizeof(Sides));
  std::ifstream in(file, std::ios::binary);
  in.read(reinterpret_cast<char*>(&picture.sides_), sizeof(Sides));
  in.read(picture.packed_.data(), std::ssize(picture.packed_));

  const size_t bytes = sizeof(Bitmap::Pixel) * picture.Width() * picture.Height();
  const auto stated_bytes = ZSTD_getFrameContentSize(picture.packed_.data(), picture.packed_.size());
  // Zstandard reports an unknown size or a bad header as huge values, which fail the comparison as
  // well.
  if (!in || bytes == 0 || stated_bytes != bytes) return std::nullopt;
  picture.decoder_.reset(ZSTD_createDCtx());
  picture.row_.resize(picture.Width());
  return picture;
}

const Bitmap::Pixel* PackedBitmap::Row(int y) {
  // After row 5, asking for row 2 unpacks rows 0, 1 and 2 again, while asking for row 5 unpacks
  // nothing.
  if (y < y_) {
    ZSTD_DCtx_reset(decoder_.get(), ZSTD_reset_session_only);
    read_ = 0;
    y_ = -1;
  }
  for (; y_ < y; ++y_) UnpackNextRow();
  return row_.data();
}

Bitmap PackedBitmap::Unpack() {
  Bitmap bitmap(Width(), Height());
  for (int y = 0; y < Height(); ++y) std::copy_n(Row(y), Width(), bitmap.Row(y));
  return bitmap;
}

void PackedBitmap::UnpackNextRow() {
  if (damaged_) return;
  ZSTD_inBuffer in{packed_.data(), packed_.size(), read_};
  ZSTD_outBuffer out{row_.data(), row_.size() * sizeof(Bitmap::Pixel), 0};
  // All the remaining input is on offer, so a short row means that the data has run out. The flag
  // outlasts a rewind, and from then on row_ keeps what it held.
  damaged_ = ZSTD_isError(ZSTD_decompressStream(decoder_.get(), &out, &in)) || out.pos != out.size;
  read_ = in.pos;
}

}  // namespace vq
