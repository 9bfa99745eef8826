#pragma once

#include "platform/desktop/Window.h"

namespace vq {

// What a window shows.
class WindowContent {
 public:
  virtual ~WindowContent() = default;

  virtual void Handle(const PointerEvent& event) = 0;
  // One frame of 1/60 s.
  virtual void Step() = 0;
  // Valid until the next call.
  virtual const DrawList& Draw() = 0;
  // No steps will come for a while.
  virtual void Suspend() {}
  [[nodiscard]] virtual bool HasEnded() const { return false; }
};

// Returns when the window is closed or its content ends.
void RunMainLoop(Window& window, WindowContent& content);

}  // namespace vq
