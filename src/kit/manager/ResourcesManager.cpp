/*
 * Looks up sprites and templates in the Catalogue after waiting a frame, and turns failures into
 * an error text or a null result.
 */
#include "kit/manager/ResourcesManager.h"

#include "engine/assets/Catalogue.h"
#include "engine/core/Log.h"

namespace vq {

Task<> ResourcesManager::LoadRes(std::string resPath, SpriteCallback finishCb) {
  if (!finishCb) co_return;
  // An empty path is answered without waiting for the next frame.
  if (resPath.empty()) co_return finishCb("Invalid resPath", nullptr);
  co_await NextFrame();
  const Sprite* sprite = Catalogue::Instance().FindSprite(resPath);
  try {
    finishCb(sprite != nullptr ? "" : "Failed to load asset: " + resPath, sprite);
  } catch (const std::exception& error) {
    finishCb(error.what(), nullptr);
  }
}

Task<const Element*> ResourcesManager::LoadTemplate(std::string address) {
  co_await NextFrame();
  try {
    co_return Catalogue::Instance().FindTemplate(address);
  } catch (const TemplateError& error) {
    Log::Error("{}", error.what());
    co_return nullptr;
  }
}

}  // namespace vq
