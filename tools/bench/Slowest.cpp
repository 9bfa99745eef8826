// A walk through the game in the real window, with real sound, that watches every frame.

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <map>

#include "Bench.h"
#include "config/state/DataManager.h"
#include "kit/manager/popupManager/PopupBase.h"
#include "kit/manager/popupManager/PopupManager.h"
#include "platform/desktop/AssetFolder.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/Window.h"
#include "support/TestPlayer.h"

namespace vq::bench {
namespace {

constexpr Seconds kOpeningTime = 0.8s;
constexpr int kSaves = 200;
// All but the last run in processes of their own; the last runs in this one and reports.
constexpr int kWalks = 3;

// The walk is the same each time, frame for frame, and always starts cold. So a frame's least time over
// several walks is its own cost, without the machine's hiccups.
using LeastTimes = std::array<double, 30'000>;  // by frame; 0 until it has been timed

// Plays a fixed script through the harness, while every frame it times is also shown in the window
// and heard. Go must run once before ReportRows, which has nothing to print until frames have been
// noted.
class Walk {
 public:
  explicit Walk(LeastTimes& least) : least_(least) {
    game_.Store().Set("gameData", HomeSave(game_, /*in_race=*/false));
    game_.Launch();
    // Hooked up after Launch, so the timing starts with the first frame that follows it.
    game_.on_frame = [this] { EndFrame(); };
    frame_start_ = CpuMs();
  }

  void Go() {
    Require(game_.WaitFor([this] { return game_.Screen() == "menu"; }), "reach the home screen");
    game_.Wait(2s);
    CloseDialogs();
    VisitDialogs();
    PlayLevel();
    Save();
  }

  void ReportRows() const {
    for (const auto& [activity, worst] : worst_) {
      Report("slowest frame: " + activity, worst.ms, 2 * kFrameMs, "ms",
             fmt::format("{}; {:.0f} ms with the last walk's hiccups", worst.place, worst.raw_ms));
    }
  }

 private:
  // The least time of the worst frame, and the largest time seen in this walk. The two may come
  // from different frames; the place belongs to the first.
  struct Frame {
    double ms = 0;
    double raw_ms = 0;
    std::string place;
  };

  void VisitDialogs() {
    activity_ = "opening a page or a dialog";
    // Ends on page 1, where the taps that follow are made.
    for (const int page : {0, 2, 1}) Press("EventBtnChoseMenu", page);
    for (const char* entry :
         {"EventBtnSet", "EventBtnAddStrength", "EventBtnHomeBoxXing", "EventBtnHomeBoxLevel",
          "EventBtnHomeChallenge", "EventBtnHomeTower", "ClickNoAdsBtn", "ClickgiftPack"}) {
      Press(entry);
      CloseDialogs();
    }
    Press("ClickSpringHike");
    Press("ClickPlay");
    Require(game_.WaitFor([this] { return game_.HasOverlay("mainSpring"); }), "join the race");
    game_.Wait(kOpeningTime);
    Press("Close");
    // Leaves open what PlayLevel confirms with its first tap, so VisitDialogs has to run before
    // it.
    Press("EventBtnHomeStart2");
  }

  void PlayLevel() {
    // Set before the tap, so that the frames of the loading count for this row.
    activity_ = "loading a level";
    Press("EventBtnSure");
    Require(game_.WaitFor([] { return ShownBoard() != nullptr && !ShownBoard()->IsPaused(); }),
            "load a level");
    activity_ = "playing, winning, going home";
    TestPlayer(game_).Play();
    Require(game_.WaitForDialog("GameWin"), "win the level");
    game_.Wait(2s);
    Press("EventBtnExit");
    Require(game_.WaitFor([this] { return game_.Screen() == "menu"; }), "go home");
    game_.Wait(3s);
  }

  // A save waits for the disk, so this row goes by the wall clock.
  void Save() {
    // Taken off, because the loop below presents and notes its frames itself.
    game_.on_frame = {};
    activity_ = "saving";
    for (int i = 0; i < kSaves; ++i) {
      const double start = WallMs();
      ++DataManager::Instance().data.numCoin;
      DataManager::Instance().SetData();
      game_.Step();
      Present();
      Note(WallMs() - start);
    }
  }

  void Press(const char* handler, int index = 0) {
    Require(game_.TapWhenReady(handler, index), fmt::format("tap {} in \"{}\"", handler, Place()));
    game_.Wait(kOpeningTime);
  }

  void CloseDialogs() {
    while (PopupBase* dialog = PopupManager::Instance().Current()) {
      // A dialog whose close button cannot be tapped is hidden directly, or the loop would not
      // end.
      if (!game_.Tap("Close")) dialog->Hide();
      game_.Wait(kOpeningTime);
    }
  }

  void Present() {
    // Taking the sounds out of the scripted world makes each request play once, not again on every
    // frame.
    for (const auto& [file, volume] : std::exchange(game_.world.audio.effects, {}))
      audio_.PlayEffect(file, volume);
    if (const auto music = std::exchange(game_.world.audio.music, {}))
      audio_.PlayMusic(music->file, music->volume);
    game_.Draw(list_);
    window_.Present(list_);
  }

  // A frame is charged with all that has happened since the last one, the input included.
  void EndFrame() {
    Present();
    Note(CpuMs() - frame_start_);
    // Read afresh after Note, so that the bookkeeping is not charged to the next frame.
    frame_start_ = CpuMs();
  }

  // A frame that took 30 ms and 12 ms in the earlier walks and takes 40 ms now keeps 12 as its
  // least, while 40 can only raise the raw figure. The frame number is the key, so a walk that
  // took another course would compare unlike frames. Past the end of the table, at() throws.
  void Note(double ms) {
    Frame& worst = worst_[activity_];
    double& least = least_.at(frame_++);
    if (least == 0 || ms < least) least = ms;
    worst.raw_ms = std::max(worst.raw_ms, ms);
    // The whole entry is replaced, so the raw maximum has to be carried over.
    if (least > worst.ms) worst = {least, worst.raw_ms, Place()};
  }

  // Names what lies on top: the dialog, else the last overlay, else the screen.
  [[nodiscard]] std::string Place() const {
    if (!game_.Dialog().empty()) return game_.Dialog();
    return game_.Overlays().empty() ? game_.Screen() : game_.Overlays().back();
  }

  LeastTimes& least_;
  // Runs on through all the activities, saves included, so that each frame has a slot of its own.
  size_t frame_ = 0;
  Window window_{FindAssetFolder()};
  MixerAudio audio_;
  Harness game_;
  DrawList list_;
  std::string activity_ = "from the launch to the home screen";
  double frame_start_ = 0;
  std::map<std::string, Frame> worst_;  // by activity
};

}  // namespace

void MeasureSlowestFrames() {
  // Shared, since the times that a child process writes into private memory would be lost with it.
  void* shared = mmap(nullptr, sizeof(LeastTimes), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Require(shared != MAP_FAILED, "share memory");
  LeastTimes& least = *new (shared) LeastTimes{};
  for (int i = 1; i < kWalks; ++i) Require(RunApart([&least] { Walk(least).Go(); }), "finish a walk");

  // By now the table holds the earlier walks, so the rows of this one rest on the least of all
  // three.
  Walk walk(least);
  walk.Go();
  walk.ReportRows();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives the peak in units of 1024 bytes: 90,000 of them are 92.16 MB. The walks in other
  // processes are not in it.
  Report("peak memory over all of that", static_cast<double>(usage.ru_maxrss) * 1024 / 1e6, 100, "MB",
         "resident");
}

}  // namespace vq::bench
