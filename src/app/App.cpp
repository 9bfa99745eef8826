/*
 * Builds the services on the platform, connects them, loads the scene and drives each frame.
 * Members are initialised in the order of the class, so platform_ has to stay declared ahead of
 * those that take parts of it.
 */
#include "app/App.h"

#include "app/Components.h"
#include "engine/core/Guard.h"

namespace vq {

App::App(Platform platform, std::string_view scene)
    : platform_(std::move(platform)),
      engine_(platform_.asset_folder, platform_.seed),
      audio_(platform_.store, platform_.audio),
      data_(platform_),
      native_(platform_),
      ads_(platform_) {
  // Must precede Instantiate, because templates refer to components by name.
  ComponentRegistry::Instance().Add(GameComponents());
  popups_.SetGiveUpMarker([this] { return data_.giveUpType_spring; });
  audio_.SetVibrator(std::bind_front(&NativeCall::PlayVibrate, &native_));
  if (!scene.empty()) Instantiate(scene, Scene::Instance().Root());
}

void App::Step() {
  Guarded(Scene::Instance().Root(), [this] {
    platform_.http.Poll();
    ads_.Update();
    native_.Update();
  });
  // Outside the guard above, which covers only the polling of the services.
  engine_.Step();
}

}  // namespace vq
