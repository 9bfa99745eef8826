#include "engine/render/PackedBitmap.h"

#include <zstd.h>

#include <cstdint>
#include <fstream>

namespace vq {
namespace {

constexpr int kCompressionLevel = 9;

struct Header {
  uint16_t width = 0;
  uint16_t height = 0;
};

}  // namespace

bool SavePacked(const Bitmap& bitmap, const std::filesystem::path& file) {
  std::vector<char> packed(ZSTD_compressBound(bitmap.Bytes()));
  const size_t size =
      ZSTD_compress(packed.data(), packed.size(), bitmap.pixels.data(), bitmap.Bytes(), kCompressionLevel);
  if (ZSTD_isError(size)) return false;
  const Header header{static_cast<uint16_t>(bitmap.width), static_cast<uint16_t>(bitmap.height)};
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(packed.data(), static_cast<std::streamsize>(size));
  return out.flush().good();
}

std::optional<Bitmap> LoadPacked(const std::filesystem::path& file) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  Header header;
  if (error || size < sizeof header) return std::nullopt;
  std::vector<char> packed(size - sizeof header);
  std::ifstream in(file, std::ios::binary);
  in.read(reinterpret_cast<char*>(&header), sizeof header);
  in.read(packed.data(), std::ssize(packed));

  const size_t bytes = sizeof(Bitmap::Pixel) * header.width * header.height;
  if (!in || bytes == 0 || ZSTD_getFrameContentSize(packed.data(), packed.size()) != bytes)
    return std::nullopt;
  Bitmap bitmap(header.width, header.height);
  if (ZSTD_decompress(bitmap.pixels.data(), bytes, packed.data(), packed.size()) != bytes)
    return std::nullopt;
  return bitmap;
}

}  // namespace vq
