// Measures the game against its goals; see docs/performance.md.

#include "Bench.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <span>

namespace vq::bench {
namespace {

struct Scenario {
  std::string_view name;
  void (*measure)();
};

constexpr Scenario kScenarios[] = {
    {"board", MeasureBoardFrames}, {"race", MeasureRaceFrames}, {"slowest", MeasureSlowestFrames},
    {"launch", MeasureLaunch},     {"rest", MeasureRest},       {"long", MeasureLongRun},
};

constexpr const char* kRowFormat = "{:<50} {:>11}  {:>11}  {:<6}  {}\n";

// Set by Report and read in RunApart's child just before it exits. Each child changes its own
// copy, so a miss reaches the parent through the exit status, not through this variable.
bool missed_a_goal = false;

// In milliseconds: 2 s and 500,000 ns give 2000.5.
double ReadClock(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Starts this program again on a virtual display, on which the game's window comes out 450 x 960.
void MoveToVirtualDisplay(std::span<char*> arguments) {
  constexpr const char* kMarker = "VARNOQUEST_BENCH_DISPLAY";
  // The environment outlives the exec, so the second start finds the marker and goes on instead of
  // launching itself forever.
  if (std::getenv(kMarker) != nullptr) return;
  setenv(kMarker, "1", 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Resolved here because inside xvfb-run the link would name the program that reads it, not this
  // one.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  std::vector<const char*> command{"xvfb-run", "-a", "-s", "-screen 0 1280x1067x24 -noreset", self.c_str()};
  command.insert(command.end(), arguments.begin(), arguments.end());
  command.push_back(nullptr);
  execvp(command[0], const_cast<char**>(command.data()));
  // Reached only if execvp fails, since on success it does not return.
  throw std::runtime_error("the benchmark needs xvfb-run");
}

bool Run(std::span<char*> arguments) {
  // Names are checked before the restart, so a mistyped one is reported without needing a display.
  for (const std::string_view name : arguments) {
    if (std::ranges::count(kScenarios, name, &Scenario::name) > 0) continue;
    throw std::runtime_error("usage: varnoquest-bench [board] [race] [slowest] [launch] [rest] [long]");
  }
  MoveToVirtualDisplay(arguments);
  fmt::print(kRowFormat, "what", "measured", "at most", "goal", "");
  bool met = true;
  for (const Scenario& scenario : kScenarios) {
    // Scenarios run in table order, and a name given twice runs once. `&=` does not short-circuit,
    // so a miss does not stop those that follow.
    if (arguments.empty() || std::ranges::count(arguments, scenario.name) > 0)
      met &= RunApart(scenario.measure);
  }
  return met;
}

}  // namespace

bool RunApart(const std::function<void()>& work) {
  // Text still buffered at the fork would be copied into the child and printed twice.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    work();
    std::exit(missed_a_goal ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  // Stays -1 if the wait fails, which then counts as a miss.
  int status = -1;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) fmt::print("a scenario was ended by signal {}\n", WTERMSIG(status));
  return status == 0;
}

void Report(std::string_view what, double figure, double at_most, std::string_view unit,
            std::string_view detail) {
  // A figure equal to the limit meets it; NaN misses, as it compares false.
  const bool met = figure <= at_most;
  missed_a_goal |= !met;
  const auto amount = [unit](double value) { return fmt::format("{:.2f} {:<2}", value, unit); };
  fmt::print(kRowFormat, what, amount(figure), amount(at_most), met ? "met" : "MISSED", detail);
}

double WallMs() { return ReadClock(CLOCK_MONOTONIC); }

// CPU time of the whole process, all threads together; it stands still while they sleep.
double CpuMs() { return ReadClock(CLOCK_PROCESS_CPUTIME_ID); }

double Percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  // Rounds down to a measured value: for 10 values at 95 percent, 9 * 95 / 100 gives index 8, the
  // ninth smallest. An empty list makes `at` throw.
  return values.at((values.size() - 1) * percent / 100);
}

std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string LargestLevelSave() { return R"({"boxData":{"level":68},"boxGood":{"level":13}})"; }

std::string HomeSave(const Harness& game, bool in_race) {
  // Doubled braces are literal ones to fmt. Times come from the game's own clock, not the
  // system's.
  return fmt::format(R"({{"boxData":{{"first":false,"level":68}},"boxGood":{{"level":13}},"numCoin":5000,
      "challengeData":{{"guide":{{"isTouchChallenge":false,"isTouchGift":false}}}},
      "strength":{{"count":3}},"firstNoads":false,"firstOpeneveryDay":false,"everyDayFirstLoginTime":{0},
      "SpringData":{{"joinBool":{1},"joinTime":{2},"firstOpen":false}}}})",
                     game.world.clock.unix_milliseconds, in_race,
                     in_race ? game.world.clock.unix_milliseconds : 0);
}

void Require(bool done, std::string_view step) {
  // Inside a scenario this unwinds to main in the child, which prints it and exits with failure,
  // so RunApart returns false.
  if (!done) throw std::runtime_error(fmt::format("the benchmark could not {}", step));
}

}  // namespace vq::bench

int main(int argc, char** argv) {
  try {
    return vq::bench::Run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print("{}\n", error.what());
    return EXIT_FAILURE;
  }
}
