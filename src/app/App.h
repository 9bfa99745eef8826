#pragma once

#include <string_view>

#include "config/bridge/AdsManager.h"
#include "config/bridge/NativeCall.h"
#include "config/flow/GameManager.h"
#include "config/state/DataManager.h"
#include "engine/Engine.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"
#include "kit/manager/ResourcesManager.h"
#include "kit/manager/popupManager/PopupManager.h"
#include "platform/Platform.h"

namespace vq {

// One run of the game. It owns everything, and its end saves nothing and runs no game code.
class App {
 public:
  static constexpr std::string_view kMainScene = "scenes/MainScene";

  // With an empty `scene` only the services run.
  explicit App(Platform platform, std::string_view scene = kMainScene);

  // One frame of 1/60 s.
  void Step();
  void Draw(DrawList& list) const { engine_.Draw(list); }

  // In design units from the centre of the canvas, y up.
  void PointerDown(Vec2 at) { engine_.GetPointer().Down(at); }
  void PointerMove(Vec2 at) { engine_.GetPointer().Move(at); }
  void PointerUp(Vec2 at) { engine_.GetPointer().Up(at); }
  void PointerCancel() { engine_.GetPointer().Cancel(); }
  void Wheel(Vec2 at, float notches) { Pointer::Wheel(at, notches); }

  // The setting that holds the player's record when the load could not read it; empty otherwise.
  [[nodiscard]] const std::string& UnreadableRecord() const { return data_.UnreadableRecord(); }

 private:
  Platform platform_;
  Engine engine_;
  EventManager events_;
  ResourcesManager resources_;
  AudioManager audio_;
  PopupManager popups_;
  DataManager data_;
  NativeCall native_;
  AdsManager ads_;
  GameManager routes_;
};

}  // namespace vq
