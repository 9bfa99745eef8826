#pragma once

#include "engine/scene/Templates.h"
#include "support/GameTest.h"
#include "support/GoodsCheck.h"
#include "support/TestPlayer.h"

namespace vq {

// The board by itself, with its dialogs but no scene root, so no overlay covers it.
class BoardTest : public GameTest {
 protected:
  // Starts that level, for a player who has every good and is past the props' tutorials.
  void OpenLevel(int level, bool challenge = false) {
    LaunchBare();
    DataManager& state = DataManager::Instance();
    state.SetGameState(challenge ? StateGame::challenge : StateGame::game);
    state.enterChallengeBool = challenge;
    (challenge ? Record().challengeData.level : Record().boxData.level) = level;
    Record().boxGood.level = kGoodsBoxCount;
    for (Prop& prop : Record().prop) prop.isGuide = false;
    Instantiate(CConst::pathGameBox, Scene::Instance().Root());
    Emit(CConst::event_game_start);
  }

  template <class... Values>
  static void Emit(const char* event, const Values&... values) {
    EventManager::Instance().Emit(event, values...);
  }

  static GameBox& Game() { return *ShownBoard(); }
  static const Board& Shelves() { return Game().GetBoard(); }
  static Node& Part(std::string_view path) { return Game().GetNode().At(path); }
};

}  // namespace vq
