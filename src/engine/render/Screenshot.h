#pragma once

#include <filesystem>

#include "engine/render/DrawList.h"

namespace vq {

// Draws a frame at one pixel to the design unit, with no display. False when the file cannot be written.
[[nodiscard]] bool SaveScreenshot(const DrawList& list, const std::filesystem::path& asset_folder,
                                  const std::filesystem::path& png);

}  // namespace vq
