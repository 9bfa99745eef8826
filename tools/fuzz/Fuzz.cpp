// libFuzzer on all that comes from outside. An input's first byte says what the rest is:
// 'g', 'c' and 'x' the three stored texts, 'l' a level file, 'j' Java messages, one a line.
//   cmake --preset fuzz && cmake --build --preset fuzz
//   build-fuzz/varnoquest-fuzz -max_total_time=600 build-fuzz/corpus tools/fuzz/seeds

#include <cstdlib>

#include "config/CConst.h"
#include "config/state/LevelFile.h"
#include "config/state/SaveFormat.h"
#include "engine/assets/Element.h"
#include "engine/core/Log.h"
#include "support/Harness.h"

namespace vq {
namespace {

// Whatever is stored, the game must get past its loading screen to something that can be tapped.
void LoadStoredText(const char* key, std::string_view text, bool (*read)(std::string_view, Data&)) {
  if (Data data; !read(text, data)) return;
  Harness game;
  game.Store().Set(key, std::string(text));
  game.Launch();
  if (!game.WaitFor([&] { return !game.ReachableButtons().empty(); }, 60s)) std::abort();
}

void DeliverMessages(std::string_view text) {
  Harness game;
  game.LaunchBare();
  for (const std::string_view line : SplitWords(text, '\n')) {
    const size_t blank = std::min(line.find(' '), line.size());
    game.world.java.Post(std::string(line.substr(0, blank)),
                         std::string(line.substr(std::min(blank + 1, line.size()))));
  }
  game.Wait(0.1s);
}

}  // namespace
}  // namespace vq

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  using namespace vq;
  if (size == 0) return 0;
  Log::SetLevel(Log::Level::Off);
  const std::string_view text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  if (bytes[0] == 'g') LoadStoredText(CConst::localDataKey, text, SaveFormat::ReadGameData);
  if (bytes[0] == 'c') LoadStoredText(CConst::localDataKey_challenge, text, SaveFormat::ReadChallenge);
  if (bytes[0] == 'x') LoadStoredText(CConst::localDataKey_extra, text, SaveFormat::ReadExtra);
  if (bytes[0] == 'l') ConvertToLevelParamList(text, "fuzzed");
  if (bytes[0] == 'j') DeliverMessages(text);
  return 0;
}
