// What a frame costs on the two busiest screens.

#include <fmt/core.h>

#include <numeric>

#include "Bench.h"
#include "SdlTape.h"
#include "engine/render/OffscreenCanvas.h"
#include "platform/desktop/AssetFolder.h"
#include "support/TestPlayer.h"

namespace vq::bench {
namespace {

// Leaves about eight frames above the 99th percentile, so that one stray frame does not decide it.
constexpr int kFrames = 800;

double Mean(const std::vector<double>& values) {
  return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

// The game and the bare loop take turns, frame by frame, so that both meet the same machine.
void MeasureFrames(std::string_view screen, Harness& game, const std::function<void(int frame)>& input) {
  OffscreenCanvas canvas(kWidth, kHeight, FindAssetFolder());
  DrawList list;
  // One untimed draw, so that work done only on a first draw stays out of the figures.
  game.Draw(list);
  canvas.Draw(list);

  std::vector<double> logic;
  std::vector<double> whole;
  std::vector<double> bare;
  for (int frame = 0; frame < kFrames; ++frame) {
    SdlTape::Start();
    const double start = CpuMs();
    input(frame);
    game.Step();
    // Both times count from the same start: the logic is a part of the whole frame, not an
    // addition to it.
    logic.push_back(CpuMs() - start);
    game.Draw(list);
    canvas.Draw(list);
    whole.push_back(CpuMs() - start);

    const double bare_start = CpuMs();
    // Must come before the next Start, which empties the tape. The replayed calls are not recorded
    // again.
    SdlTape::Replay();
    bare.push_back(CpuMs() - bare_start);
  }

  // The goal is on the ratio of the means: 2.6 ms against 2.0 ms would be right at the limit. The
  // quads are those of the last frame only.
  Report(fmt::format("{}: a frame, against bare SDL", screen), Mean(whole) / Mean(bare), 1.3, "x",
         fmt::format("{:.2f} ms against {:.2f} ms, {} quads", Mean(whole), Mean(bare), SdlTape::QuadCount()));
  Report(fmt::format("{}: 99th percentile", screen), Percentile(whole, 99), kFrameMs, "ms");
  Report(fmt::format("{}: logic, of a 60 Hz frame", screen), Mean(logic) / kFrameMs * 100, 2, "%",
         fmt::format("{:.3f} ms, {} nodes", Mean(logic), Scene::Instance().NodeCount()));
}

}  // namespace

void MeasureBoardFrames() {
  Harness game;
  game.Store().Set("gameData", LargestLevelSave());
  game.Launch();
  Require(game.WaitFor([] { return ShownBoard() != nullptr && !ShownBoard()->IsPaused(); }),
          "start the level");
  game.Wait(2s);
  // The finger goes down here and is not lifted, so the moves below drag the good.
  game.Down(ShownBoard()->WorldPoint(ShownBoard()->GetBoard().goods.front().slot));
  MeasureFrames("largest level, dragging", game, [&game](int frame) {
    // In radians: 0.05 a frame, so a circle takes about 126 frames and the run makes some six of
    // them.
    const float turn = static_cast<float>(frame) / 20;
    game.Move(Vec2{std::cos(turn), std::sin(turn)} * 300);
  });
  // Checked after the frames: had the good been dropped on the way, they would have timed a board
  // at rest.
  Require(!ShownBoard()->IsSettled(), "hold a good");
}

void MeasureRaceFrames() {
  Harness game;
  game.Store().Set("gameData", HomeSave(game, /*in_race=*/true));
  game.Launch();
  Require(game.TapWhenReady("ClickSpringHike"), "open the race page");
  game.Wait(2s);
  MeasureFrames("race page, 100 avatars", game, [](int /*frame*/) {});
  Require(game.HasOverlay("mainSpring") && game.Shows("100"), "stay on the race page");
}

}  // namespace vq::bench
