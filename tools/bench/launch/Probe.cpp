// Preloaded into a program, this writes one byte and ends it when its first frame has been presented, whether
// through a renderer or, as the game does with the software renderer, straight from the window's surface.

#include <dlfcn.h>
#include <unistd.h>

namespace {

[[noreturn]] void Report() { _exit(write(STDOUT_FILENO, "!", 1) == 1 ? 0 : 1); }

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
  reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
  Report();
}

extern "C" int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
  reinterpret_cast<int (*)(void*, const void*, int)>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects"))(
      window, rects, count);
  Report();
}
