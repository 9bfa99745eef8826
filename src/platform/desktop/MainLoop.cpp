/*
 * Drives a window's content in fixed steps: it runs those that are due, draws once after them and
 * handles events until the next.
 */
#include "platform/desktop/MainLoop.h"

#include "platform/desktop/FramePacer.h"

namespace vq {

void RunMainLoop(Window& window, WindowContent& content) {
  const auto now = std::chrono::steady_clock::now;
  const auto wait = [&](std::optional<std::chrono::milliseconds> limit) {
    for (const PointerEvent& event : window.WaitForEvents(limit)) content.Handle(event);
  };

  FramePacer pacer(now());
  while (!window.IsClosed() && !content.HasEnded()) {
    if (window.IsMinimised()) {
      content.Suspend();
      wait(std::nullopt);
      // The old pacer would count the minimised time as due and run a burst of catch-up steps.
      pacer = FramePacer(now());
      continue;
    }

    const int steps = pacer.TakeDueSteps(now());
    for (int step = 0; step < steps; ++step) content.Step();
    if (steps > 0) window.Present(content.Draw());
    wait(pacer.TimeToNextStep(now()));
  }
}

}  // namespace vq
