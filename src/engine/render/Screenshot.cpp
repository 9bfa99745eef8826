/*
 * Draws the list on an offscreen canvas of kCanvasSize, cut to whole pixels, then saves the pixels
 * it reads back.
 */
#include "engine/render/Screenshot.h"

#include "engine/render/OffscreenCanvas.h"

namespace vq {

bool SaveScreenshot(const DrawList& list, const std::filesystem::path& asset_folder,
                    const std::filesystem::path& png) {
  OffscreenCanvas canvas(static_cast<int>(kCanvasSize.x), static_cast<int>(kCanvasSize.y), asset_folder);
  canvas.Draw(list);
  return canvas.Pixels().Save(png);
}

}  // namespace vq
