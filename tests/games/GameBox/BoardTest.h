#pragma once

#include <set>

#include "engine/scene/Templates.h"
#include "support/GameTest.h"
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

  // The lit piece that is drawn in that slot, if any.
  static Node* PieceAt(Slot slot) {
    for (Node* piece : Part("nodeMain/box_" + std::to_string(slot.box) + "/main").Children()) {
      const bool lit = piece->Get<ItemGood>().GetLook() == ItemGood::Look::Lit;
      if (lit && piece->At("body/icon").WorldBounds().Contains(Game().WorldPoint(slot))) return piece;
    }
    return nullptr;
  }

  // No slot holds two goods, every kind is whole, and a board at rest shows exactly what it holds.
  static testing::AssertionResult GoodsAreConserved() {
    std::set<std::array<int, 3>> slots;
    std::map<int, int> kinds;
    for (const auto& [index, kind, slot] : Shelves().goods) {
      if (!slots.insert({slot.box, slot.column, slot.layer}).second) {
        return testing::AssertionFailure() << "two goods share a slot of box " << slot.box;
      }
      ++kinds[kind];
    }
    for (const auto& [kind, count] : kinds) {
      if (count != kGoodsPerKind) return testing::AssertionFailure() << count << " goods of kind " << kind;
    }
    if (!Game().IsSettled()) return testing::AssertionSuccess();
    for (const BoxParam& box : Shelves().boxes) {
      if (Part("nodeMain/box_" + std::to_string(box.index) + "/main").ChildCount() !=
          CountGoodsIn(Shelves(), box.index)) {
        return testing::AssertionFailure() << "box " << box.index << " has a piece too many or too few";
      }
      for (int column = 0; column < kColumns && !box.isFrame; ++column) {
        if ((PieceAt({box.index, column}) != nullptr) != slots.contains({box.index, column, 0})) {
          return testing::AssertionFailure() << "a slot of box " << box.index << " is not as it looks";
        }
      }
    }
    return testing::AssertionSuccess();
  }
};

}  // namespace vq
