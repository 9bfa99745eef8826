/*
 * Holds the drawing and hand-back steps used by several race screens: the prize pool picture, the
 * runners of a crowd and the return to an interrupted level.
 */
#include "Popup/SpringHike/RaceViews.h"

#include <fmt/core.h>

#include "Popup/SpringHike/RaceRules.h"
#include "config/CConst.h"
#include "config/state/DataManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "kit/manager/EventManager.h"
#include "kit/manager/popupManager/PopupManager.h"

namespace vq::Race {
namespace {

constexpr int kFaces = 8;
constexpr int kFirstRivalFace = 2;  // the first of all is the player's

}  // namespace

void ShowPool(const Node& coinNumParent) {
  const bool larger = HasLargerPool(DataManager::Instance().data);
  coinNumParent.Child(0).SetActive(!larger);
  coinNumParent.Child(1).SetActive(larger);
}

Node& AddRunner(const Node& model, Node& parent) {
  Node& runner = model.Clone(&parent);
  // The upper bound is excluded, hence the + 1: the faces drawn are 2 to 8.
  const int face = Engine::Instance().Rng().Range(kFirstRivalFace, kFaces + 1);
  runner.At("face").Get<Image>().SetSprite(fmt::format("Assets/common/avatar/{}", face));
  // First among the siblings means drawn first, so each new runner stands behind the earlier ones.
  runner.SetSiblingIndex(0);
  runner.SetActive(true);
  return runner;
}

void HandBackLevel(std::string_view marker) {
  // "fail" and "noTime" report the level's end, while "exit" and "reStart" reopen the pause
  // dialog. Another marker, an empty one included, does nothing.
  if (marker == "fail" || marker == "noTime") {
    EventManager::Instance().Emit(CConst::event_jump_end,
                                  marker == "fail" ? FinishType::failSpace : FinishType::failTime);
  } else if (marker == "exit" || marker == "reStart") {
    PopupManager::Instance().Show(CConst::popup_path_settingGame, {}, {.mode = PopupCacheMode::Frequent});
  }
}

}  // namespace vq::Race
