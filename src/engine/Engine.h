#pragma once

#include <filesystem>

#include "engine/assets/Catalogue.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Random.h"
#include "engine/scene/Pointer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Language.h"

namespace vq {

// The engine's services, and the order of a frame.
class Engine : public Service<Engine> {
 public:
  Engine(std::filesystem::path asset_folder, uint64_t seed);
  ~Engine();

  // Advances the game by one frame of 1/60 s.
  void Step();
  void Draw(DrawList& list) const;

  [[nodiscard]] Pointer& GetPointer() { return pointer_; }
  [[nodiscard]] Random& Rng() { return random_; }

 private:
  Catalogue catalogue_;
  ComponentRegistry components_;
  Language language_;
  Scheduler scheduler_;
  Scene scene_;
  Pointer pointer_;
  Random random_;
};

}  // namespace vq
