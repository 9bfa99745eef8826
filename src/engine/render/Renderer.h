#pragma once

#include <SDL_rect.h>

#include <filesystem>
#include <memory>

#include "engine/render/DrawList.h"

struct SDL_Renderer;

namespace vq {

// Draws frames through an SDL renderer, GPU or software, which must outlive it.
class Renderer {
 public:
  // Throws when the fonts cannot be opened.
  Renderer(SDL_Renderer* sdl, const std::filesystem::path& asset_folder);
  ~Renderer();

  // Letterboxes the canvas into the current output size. The caller presents. Both give the pixels of the
  // output that they drew.
  SDL_Rect Draw(const DrawList& list);
  // The same, with less work, for an output that still holds the last frame.
  SDL_Rect DrawChanges(const DrawList& list);

  // From pixels of the output, origin at its upper left, to the canvas.
  [[nodiscard]] Vec2 ToCanvas(float pixel_x, float pixel_y) const;

 private:
  class Impl;

  std::unique_ptr<Impl> impl_;
};

}  // namespace vq
