#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Bitmap.h"

namespace vq {

// The form in which the build leaves pictures: the two sides, then the pixels as they lie in memory,
// compressed with Zstandard. It loads several times as fast as a PNG.
[[nodiscard]] bool SavePacked(const Bitmap& bitmap, const std::filesystem::path& file);
std::optional<Bitmap> LoadPacked(const std::filesystem::path& file);

}  // namespace vq
