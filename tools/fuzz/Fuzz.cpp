// libFuzzer on all that comes from outside, run through the whole game. An input's first line names what the
// rest is; README.md beside this file says more.

#include <cstdlib>
#include <fstream>
#include <regex>

#include "config/CConst.h"
#include "config/state/DataManager.h"
#include "config/state/LevelFile.h"
#include "config/state/SaveFormat.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "kit/manager/EventManager.h"
#include "platform/desktop/AssetFolder.h"
#include "support/ScratchFolder.h"
#include "support/TestPlayer.h"

namespace vq {
namespace {

namespace fs = std::filesystem;

constexpr Seconds kLongestWait = 30s;  // with nothing for the player to do
constexpr Seconds kPause = 0.25s;      // between two taps or messages
constexpr int kTapsPerRecord = 8;
constexpr int kMovesPerLevel = 4;
constexpr int kMaxMessages = 12;
constexpr int kLevelWithEvents = 25;

// Removes the first line of `text` and gives it.
std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find('\n'));
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return line;
}

// One run of the game, in which any error line is a finding unless it matches `complaint`.
class Run : public Harness {
 public:
  Run(std::string_view input, const char* complaint)
      : complaint_(complaint), choices_(std::hash<std::string_view>()(input)) {}

  void Require(bool holds, std::string_view what) const {
    if (holds) return;
    fmt::print(stderr, "Finding: {}\n", what);
    if (IsRunning()) fmt::print(stderr, "Screen \"{}\", dialog \"{}\"\n", Screen(), Dialog());
    std::abort();
  }

  void CheckErrors() {
    for (const std::string& error : TakeErrors()) Require(std::regex_search(error, complaint_), error);
  }

  void PrepareSave(int level, bool straight_into_level) {
    Data data;
    data.boxData.level = level;
    data.boxGood.level = kGoodsBoxCount;
    data.boxData.first = straight_into_level;
    Store().Set(CConst::localDataKey, SaveFormat::WriteGameData(data));
  }

  // The loading bar is the same for every input, so it is cut short.
  void Start() {
    Launch();
    Require(WaitFor([] { return DataManager::Instance().IsLoaded(); }), "the record does not load");
    EventManager::Instance().Emit(CConst::event_loading_complete);
    Require(WaitFor([this] { return Screen() != "loading"; }), "the loading screen stays");
  }

  void WaitForButton() {
    for (Seconds waited{}; ReachableButtons().empty(); waited += kPause) {
      CheckErrors();
      Require(waited < kLongestWait, "there is nothing to tap");
      Wait(kPause);
    }
  }

  void TapAnything() {
    WaitForButton();
    const std::vector<Button*> buttons = ReachableButtons();
    TapAt(buttons[choices_.Range(0, static_cast<int>(buttons.size()))]->GetNode().WorldBounds().Centre());
    Wait(kPause);
    CheckErrors();
  }

 private:
  std::regex complaint_;
  Random choices_;
};

// One text a line. Whatever is stored, the game reaches its home screen and can be played from there.
void FuzzStoredTexts(std::string_view input) {
  std::string_view lines = input;
  if (Data data; !SaveFormat::ReadGameData(TakeLine(lines), data)) return;

  // A record may have opened too few goods boxes for its level.
  Run run(input, "^The stored setting|: goodKind must be");
  lines = input;
  for (const char* key :
       {CConst::localDataKey, CConst::localDataKey_challenge, CConst::localDataKey_extra, "cfgAudio"}) {
    run.Store().Set(key, std::string(TakeLine(lines)));
  }
  run.Start();
  // Only the very first start goes straight into a level.
  if (run.Screen() == "game") run.Start();
  run.Require(run.Screen() == "menu", "the home screen is not reached");
  for (int tap = 0; tap < kTapsPerRecord; ++tap) run.TapAnything();
}

// The game's assets, with `text` as the file of the main levels.
fs::path AssetsWithLevels(std::string_view text) {
  static const ScratchFolder scratch;
  fs::path folder = scratch.Path() / "assets";
  if (!fs::exists(folder)) fs::copy(FindAssetFolder(), folder, fs::copy_options::recursive);
  std::ofstream(folder / "prefabs/games/GameBox/res/level/level0.json", std::ios::binary) << text;
  return folder;
}

// A level file. If it loads, its last entry is dealt and can be played.
void FuzzLevels(std::string_view input) {
  const auto levels = ConvertToLevelParamList(input, "level0");
  if (!levels || levels->empty()) return;

  Run run(input, "^level [0-9]+: ");
  run.asset_folder = AssetsWithLevels(input);
  run.PrepareSave(static_cast<int>(levels->size()), /*straight_into_level=*/true);
  run.Start();
  run.WaitForButton();
  run.Require(ShownBoard() != nullptr && !ShownBoard()->GetBoard().goods.empty(), "no goods are dealt");
  TestPlayer(run).Play(kMovesPerLevel);
  run.CheckErrors();
}

// One message a line, as "method text". An empty line is a tap, so that they arrive on every kind of screen.
void FuzzMessages(std::string_view input) {
  Run run(input, "^The store reported the unknown product");
  run.PrepareSave(kLevelWithEvents, /*straight_into_level=*/false);
  run.Start();
  for (int count = 0; count < kMaxMessages && !input.empty(); ++count) {
    const std::string_view line = TakeLine(input);
    if (const size_t blank = line.find(' '); blank != std::string_view::npos) {
      run.world.java.Post(std::string(line.substr(0, blank)), std::string(line.substr(blank + 1)));
    } else if (!line.empty()) {
      run.world.java.Post(std::string(line));
    } else {
      run.TapAnything();
    }
    run.Wait(kPause);
  }
  run.WaitForButton();
  run.CheckErrors();
  Data saved;
  run.Require(SaveFormat::ReadGameData(run.Store().Get(CConst::localDataKey).value_or(""), saved),
              "the save cannot be read");
}

}  // namespace
}  // namespace vq

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  vq::Log::SetLevel(vq::Log::Level::Off);
  std::string_view input(reinterpret_cast<const char*>(bytes), size);
  const std::string_view kind = vq::TakeLine(input);
  if (kind == "saves") vq::FuzzStoredTexts(input);
  if (kind == "levels") vq::FuzzLevels(input);
  if (kind == "messages") vq::FuzzMessages(input);
  return 0;
}
