#pragma once

#include "support/GameTest.h"
#include "support/TestPlayer.h"

namespace vq {

// The fixture of tests that start inside a level of the whole game, with its dialogs and overlays.
class LevelTest : public GameTest {
 protected:
  static const Board& Shelves() { return ShownBoard()->GetBoard(); }

  // Launches straight into that level, for a player who holds `units` of each prop and is past their
  // tutorials.
  void EnterLevel(int level, int units, int coins) {
    EditSave([=](Data& data) {
      data.enterGame = false;
      data.boxData.first = true;
      data.boxData.level = level;
      data.boxGood.level = kGoodsBoxCount;
      data.numCoin = coins;
      for (Prop& prop : data.prop) {
        prop.count = units;
        prop.isGuide = false;
      }
    });
    Launch();
    ASSERT_TRUE(WaitForPlay());
  }
};

}  // namespace vq
