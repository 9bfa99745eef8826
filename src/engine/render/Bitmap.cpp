/*
 * Reads and writes PNG files through libpng's simplified interface, asking for BGRA both ways so
 * that the data matches the layout of Pixel.
 */
#include "engine/render/Bitmap.h"

#include <png.h>

#include <algorithm>

namespace vq {

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& png) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_file(&image, png.c_str()) == 0) return std::nullopt;
  // Set after the header is read, which fills in the file's own format.
  image.format = PNG_FORMAT_BGRA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  // A row stride of 0 means rows without padding, as Bitmap stores them.
  if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) return std::nullopt;
  return bitmap;
}

bool Bitmap::Save(const std::filesystem::path& png) const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_BGRA};
  return png_image_write_to_file(&image, png.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

bool Bitmap::IsOpaque() const {
  // A bitmap without pixels counts as opaque.
  return std::all_of(pixels.data(), pixels.data() + pixels.size(),
                     [](Pixel pixel) { return pixel.a == 255; });
}

}  // namespace vq
