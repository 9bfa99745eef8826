// The least that an SDL program does to show a frame: what the game's launch is compared with.

#include <SDL.h>

int main() {
  // As the game does. Otherwise SDL would load OpenGL here, and the comparison would flatter the game.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 960, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) return 1;
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
}
