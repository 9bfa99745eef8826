// The desktop game as a player runs it, on the real clock.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "Bench.h"
#include "app/DesktopGame.h"
#include "config/CConst.h"
#include "platform/desktop/AssetFolder.h"
#include "support/ScratchFolder.h"
#include "support/TestPlayer.h"

namespace vq::bench {
namespace {

constexpr int kLaunches = 15;
constexpr Seconds kUntouchedTime = 10s;
constexpr Seconds kMinimisedTime = 3s;

// The probe ends a program as soon as it has presented a frame.
double TimeToFirstFrame(const std::filesystem::path& program) {
  const std::string probe = ProgramFolder() / "libvarnoquest-bench-probe.so";
  std::array<int, 2> pipe_ends{};
  Require(pipe(pipe_ends.data()) == 0, "make a pipe");
  const double start = WallMs();
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipe_ends[1], STDOUT_FILENO);
    setenv("LD_PRELOAD", probe.c_str(), 1);
    execl(program.c_str(), program.c_str(), nullptr);
    _exit(EXIT_FAILURE);
  }
  close(pipe_ends[1]);
  char signal = 0;
  const bool presented = read(pipe_ends[0], &signal, 1) == 1;
  const double time = WallMs() - start;
  close(pipe_ends[0]);
  waitpid(child, nullptr, 0);
  Require(presented, "launch " + program.string());
  return time;
}

// Lets the real main loop run the game for as long as a scenario needs.
class Stretch final : public WindowContent {
 public:
  Stretch(DesktopGame& game, std::function<bool()> has_ended)
      : game_(game), has_ended_(std::move(has_ended)) {}

  void Handle(const PointerEvent& event) override { game_.Handle(event); }
  void Step() override { game_.Step(); }
  const DrawList& Draw() override { return game_.Draw(); }
  void Suspend() override { game_.Suspend(); }
  [[nodiscard]] bool HasEnded() const override { return has_ended_(); }

 private:
  DesktopGame& game_;
  std::function<bool()> has_ended_;
};

class Desktop {
 public:
  Desktop() {
    store_.Set("gameData", LargestLevelSave());
    game_.emplace(store_, FindAssetFolder());
  }

  // Gives the share of a core that it took, in percent.
  double RunUntil(std::function<bool()> has_ended) {
    const double wall = WallMs();
    const double cpu = CpuMs();
    Stretch stretch(*game_, std::move(has_ended));
    RunMainLoop(window_, stretch);
    return (CpuMs() - cpu) / (WallMs() - wall) * 100;
  }

  double RunFor(Seconds time) {
    return RunUntil([end = Now() + time] { return Now() >= end; });
  }

 private:
  ScratchFolder folder_;
  Window window_{FindAssetFolder()};
  SqliteStore store_{folder_.Path()};
  std::optional<DesktopGame> game_;
};

// Its own time is the game time at which its bar is full. Waiting for anything else, or a stall, adds to it.
void MeasureLoadingScreen(Desktop& desktop) {
  Actor listener;
  Seconds own_time{};
  EventManager::Instance().On(CConst::event_loading_complete, [&] { own_time = Now(); }, &listener);
  const double start = WallMs();
  desktop.RunUntil([] { return DataManager::Instance().stateCur == StateGame::game; });
  const double seconds = (WallMs() - start) / 1000;
  Report("the loading screen, against its own time", seconds / own_time.count(), 1.02, "x",
         fmt::format("{:.2f} s against {:.2f} s", seconds, own_time.count()));
}

// The virtual display has no window manager, so the window is unmapped, as one does to minimise it.
void MeasureMinimised(Desktop& desktop) {
  SDL_Window* window = SDL_GetWindowFromID(1);
  Require(window != nullptr, "find the window");
  SDL_HideWindow(window);
  const std::jthread closer([] {
    std::this_thread::sleep_for(kMinimisedTime);
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  });
  Report("a minimised window, of a core", desktop.RunUntil([] { return false; }), 0.5, "%");
}

}  // namespace

void MeasureLaunch() {
  const ScratchFolder saves;
  setenv("XDG_DATA_HOME", saves.Path().c_str(), 1);
  std::vector<double> game;
  std::vector<double> bare;
  for (int i = 0; i < kLaunches; ++i) {
    game.push_back(TimeToFirstFrame(ProgramFolder() / "varnoquest"));
    bare.push_back(TimeToFirstFrame(ProgramFolder() / "varnoquest-bench-window"));
  }
  const double game_ms = Percentile(game, 50);
  const double bare_ms = Percentile(bare, 50);
  Report("launch to the first frame, against bare SDL", game_ms / bare_ms, 2, "x",
         fmt::format("{:.0f} ms against {:.0f} ms", game_ms, bare_ms));
}

void MeasureRest() {
  Desktop desktop;
  MeasureLoadingScreen(desktop);
  desktop.RunUntil([] { return ShownBoard() != nullptr && !ShownBoard()->IsPaused(); });
  desktop.RunFor(1s);
  Report("an untouched board, of a core", desktop.RunFor(kUntouchedTime), 3, "%", "music included");
  desktop.RunFor(5s);
  Report("the same under the idle hint", desktop.RunFor(4s), 3, "%");
  MeasureMinimised(desktop);
}

}  // namespace vq::bench
