// Preloaded into a program, this writes one byte and ends it when its first frame has been presented.

#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_RenderPresent(void* renderer) {
  reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
  _exit(write(STDOUT_FILENO, "!", 1) == 1 ? 0 : 1);
}
