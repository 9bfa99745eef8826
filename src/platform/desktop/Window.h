#pragma once

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Owned.h"
#include "engine/render/Renderer.h"
#include "platform/desktop/PointerEvent.h"

namespace vq {

// Whether an OpenGL driver of that name draws on the CPU, as one does where there is no GPU to use.
bool IsCpuRasteriser(std::string_view gl_driver);

// A resizable portrait window with one pointer: the left mouse button, followed until it is released.
class Window {
 public:
  // Throws std::runtime_error, with a message of one line, when there is no display.
  explicit Window(std::filesystem::path asset_folder);

  // Sleeps until something happens, for at most `limit`, and gives what the pointer did.
  std::vector<PointerEvent> WaitForEvents(std::optional<std::chrono::milliseconds> limit);

  // Costs no more than a comparison when the window already shows this frame.
  void Present(const DrawList& frame);

  [[nodiscard]] bool IsClosed() const { return closed_; }
  [[nodiscard]] bool IsMinimised() const;

 private:
  struct Video {
    Video();
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  void CreateRenderer();
  void SetIcon();
  std::optional<PointerEvent> Handle(const SDL_Event& event);
  [[nodiscard]] Vec2 ToCanvas(int x, int y) const;

  std::filesystem::path asset_folder_;
  Video video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> sdl_;
  std::optional<Renderer> renderer_;
  std::optional<DrawList> shown_;  // none: the window needs drawing whatever the frame
  bool software_ = false;          // drawing into the window's own surface
  bool pointer_down_ = false;
  bool closed_ = false;
};

}  // namespace vq
