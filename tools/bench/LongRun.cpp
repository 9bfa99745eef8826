// Five hundred levels in one run of the game: nothing may pile up.

#include <fmt/core.h>
#include <malloc.h>

#include "Bench.h"
#include "config/state/DataManager.h"
#include "engine/render/OffscreenCanvas.h"
#include "platform/desktop/AssetFolder.h"
#include "support/TestPlayer.h"

namespace vq::bench {
namespace {

constexpr int kEarlyLevels = 50;
constexpr int kLateLevels = 500;
constexpr int kMaxActionsForALevel = 2000;
constexpr int kFramesPerPicture = 300;  // enough to keep the caches of textures turning over

struct Footprint {
  double nodes = 0;
  double megabytes = 0;  // of the heap in use
};

class Marathon {
 public:
  Marathon() {
    game_.Store().Set("gameData", R"({"boxData":{"first":false}})");
    game_.Launch();
    game_.on_frame = [this, frame = 0]() mutable {
      if (++frame % kFramesPerPicture == 0) Draw();
    };
  }

  // Taken on the home screen, so that the size of the last board plays no part.
  Footprint FootprintAfter(int levels) {
    for (int level = Level(); level <= levels; ++level) {
      PlayUntil([&] { return Level() > level; }, "EventBtnNext");
    }
    PlayUntil([this] { return game_.CanTap("EventBtnHomeStart2"); }, "EventBtnExit");
    Draw();
    ForgetRecords();
    const struct mallinfo2 heap = mallinfo2();
    return {static_cast<double>(Scene::Instance().NodeCount()),
            static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6};
  }

 private:
  static int Level() { return DataManager::Instance().data.boxData.level; }

  void PlayUntil(const std::function<bool()>& done, const char* favourite) {
    for (int action = 0; !done(); ++action) {
      Require(action < kMaxActionsForALevel,
              fmt::format("get past \"{}\" at level {}", game_.Dialog(), Level()));
      DataManager::Instance().data.numCoin = 10'000;  // for the shuffles and revives of a poor game
      if (!TapOnward(favourite) && !PlayBoard()) game_.Wait(0.3s);
    }
  }

  bool TapOnward(const char* favourite) {
    for (const char* handler :
         {favourite, "Button", "EventBtnChallenge", "EventBtnGift", "EventBtnOpen", "EventBtnClaim",
          "ClickGet", "EventBtnPlayOn", "EventBtnRefill", "EventBtnSure", "Close", "EventBtnHome",
          "EventBtnExit", "EventBtnHomeStart2"}) {
      if (game_.CanTap(handler) && game_.TapWhenReady(handler)) return game_.Wait(0.3s), true;
    }
    return false;
  }

  bool PlayBoard() {
    const GameBox* board = ShownBoard();
    if (board == nullptr || board->IsFinished() || !game_.Dialog().empty()) return false;
    return TestPlayer(game_).Play() > 0 || game_.Tap("EventBtnRefresh");
  }

  void Draw() {
    game_.Draw(list_);
    canvas_.Draw(list_);
  }

  // What the scripted world notes down is no part of the game's memory.
  void ForgetRecords() {
    ScriptedWorld& world = game_.world;
    const auto forget = [](auto&... records) { (std::exchange(records, {}), ...); };
    forget(world.http.urls, world.java.calls, world.adverts.loads, world.adverts.shown,
           world.attribution.revenues, world.analytics.events, world.audio.effects);
  }

  Harness game_;
  OffscreenCanvas canvas_{kWidth, kHeight, FindAssetFolder()};
  DrawList list_;
};

double GrowthPercent(double from, double to) { return (to / from - 1) * 100; }

}  // namespace

void MeasureLongRun() {
  Marathon marathon;
  const Footprint early = marathon.FootprintAfter(kEarlyLevels);
  const Footprint late = marathon.FootprintAfter(kLateLevels);
  Report("live nodes, growth from level 50 to 500", GrowthPercent(early.nodes, late.nodes), 5, "%",
         fmt::format("{} to {}", early.nodes, late.nodes));
  Report("memory, growth from level 50 to 500", GrowthPercent(early.megabytes, late.megabytes), 5, "%",
         fmt::format("{:.1f} MB to {:.1f} MB of heap", early.megabytes, late.megabytes));
}

}  // namespace vq::bench
