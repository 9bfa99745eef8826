#pragma once

// What the race's page and dialogs share.

#include <fmt/core.h>

#include <algorithm>

#include "config/CConst.h"
#include "config/state/DataManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "kit/manager/EventManager.h"
#include "kit/manager/popupManager/PopupManager.h"
#include "widgets/Countdown.h"

namespace vq::Race {

// The children of `coinNumParent` are the pictures of the ordinary pool and of the larger one.
inline void ShowPool(const Node& coinNumParent) {
  const bool larger = DataManager::IsAlternativeCountry(DataManager::Instance().data.countryKey_data);
  coinNumParent.Child(0).SetActive(!larger);
  coinNumParent.Child(1).SetActive(larger);
}

// A copy of `model` with a random face, behind those already in `parent`.
inline Node& AddRunner(const Node& model, Node& parent) {
  constexpr int kFaces = 8;
  Node& runner = model.Clone(&parent);
  const int face = 1 + Engine::Instance().Rng().Range(0, kFaces);
  runner.Get<Image>().SetSprite(fmt::format("Assets/common/avatar/{}", face));
  runner.SetSiblingIndex(0);
  runner.SetActive(true);
  return runner;
}

// Returns to the failure or the pause that `marker`, a value of giveUpType_spring, names.
inline void HandBackLevel(std::string_view marker) {
  if (marker == "fail" || marker == "noTime") {
    EventManager::Instance().Emit(CConst::event_jump_end,
                                  marker == "fail" ? FinishType::failSpace : FinishType::failTime);
  } else if (marker == "exit" || marker == "reStart") {
    PopupManager::Instance().Show(CConst::popup_path_settingGame, {}, {.mode = PopupCacheMode::Frequent});
  }
}

}  // namespace vq::Race
