// What a frame costs on the largest board while a good is dragged. Times are for one frame; one at 60 Hz
// has 16.7 ms.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "engine/render/OffscreenCanvas.h"
#include "platform/desktop/AssetFolder.h"
#include "support/TestPlayer.h"

namespace vq {
namespace {

constexpr int kFrames = 2000;  // well inside the level's clock

void EnterLargestLevel(Harness& game) {
  game.Store().Set("gameData", R"({"boxData":{"level":68},"boxGood":{"level":13}})");
  game.Launch();
  game.WaitFor([] { return ShownBoard() != nullptr && ShownBoard()->TakesPress(); });
  game.Wait(3s);
}

void Dragging(benchmark::State& state, bool draws) {
  Harness game;
  EnterLargestLevel(game);
  OffscreenCanvas canvas(450, 960, FindAssetFolder());
  DrawList list;
  game.Draw(list);
  canvas.Draw(list);
  const auto& goods = ShownBoard()->GetBoard().goods;
  game.Down(ShownBoard()->WorldPoint(goods.front().slot));

  std::vector<double> milliseconds;
  for ([[maybe_unused]] const auto frame : state) {
    const auto start = std::chrono::steady_clock::now();
    game.Move({static_cast<float>(milliseconds.size() % 300), 0});
    game.Step();
    game.Draw(list);
    if (draws) canvas.Draw(list);
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

BENCHMARK_CAPTURE(Dragging, logic, false)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Dragging, software_450x960, true)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vq

BENCHMARK_MAIN();
