#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/assets/Element.h"
#include "engine/assets/Sprite.h"
#include "engine/async/Task.h"
#include "engine/core/Service.h"

namespace vq {

// Loads assets by address. A load takes a frame, and ends with whoever awaits or spawns it.
class ResourcesManager : public Service<ResourcesManager> {
 public:
  // `error` is empty when there is a sprite.
  using SpriteCallback = std::function<void(const std::string& error, const Sprite* sprite)>;

  ResourcesManager() = default;

  // A callback that fails on a loaded sprite is called again with its own failure.
  static Task<> LoadRes(std::string resPath, SpriteCallback finishCb);

  // None when there is no such template, or, with an error in the log, when it is faulty.
  static Task<const Element*> LoadTemplate(std::string address);
};

}  // namespace vq
