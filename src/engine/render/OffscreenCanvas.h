#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

namespace vq {

// The software renderer on a surface in memory. It needs no display.
class OffscreenCanvas {
 public:
  // Throws when the surface cannot be made or the fonts cannot be opened.
  OffscreenCanvas(int width, int height, const std::filesystem::path& asset_folder);
  ~OffscreenCanvas();

  void Draw(const DrawList& list);
  void DrawChanges(const DrawList& list);

  [[nodiscard]] const Renderer& GetRenderer() const;
  [[nodiscard]] Bitmap Pixels() const;

 private:
  struct Target;

  std::unique_ptr<Target> target_;
  Renderer renderer_;
};

}  // namespace vq
