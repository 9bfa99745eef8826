#include "engine/Engine.h"

namespace vq {

Engine::Engine(std::filesystem::path asset_folder, uint64_t seed)
    : catalogue_(std::move(asset_folder)), random_(seed) {}

// Routines go first, while the nodes that their locals may touch are still there.
Engine::~Engine() { scheduler_.Clear(); }

void Engine::Step() {
  scheduler_.BeginFrame();
  scene_.Update();
  scheduler_.RunJobs();
  scene_.LateUpdate();
  scene_.DestroyDoomed();
}

void Engine::Draw(DrawList& list) const {
  scene_.Paint(list);
  list.face = language_.Face();
}

}  // namespace vq
