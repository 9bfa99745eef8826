/*
 * Starts a desktop game on a save folder of its own and reads the texts it draws once the record
 * is loaded. A record that cannot be parsed must lead to a notice saying where it is kept, while a
 * missing or an empty one must not.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/DesktopGame.h"
#include "platform/desktop/AssetFolder.h"
#include "support/ScratchFolder.h"

namespace vq {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// What a desktop game shows once it has loaded its record from a save in `folder` holding `record`.
std::vector<std::string> TextsAfterLoad(const ScratchFolder& folder,
                                        const std::optional<std::string>& record) {
  SqliteStore store(folder.Path());
  // Without a record the key is not written at all, which is a different case from a stored "{}".
  if (record) store.Set("gameData", *record);
  DesktopGame game(store, FindAssetFolder());
  // Loading gets one second's worth of steps at most, so a game that never loads fails the check
  // below and does not hang.
  for (int step = 0; step < kStepsPerSecond && !DataManager::Instance().IsLoaded(); ++step) game.Step();
  EXPECT_TRUE(DataManager::Instance().IsLoaded());
  // One more step lets whatever the load has raised appear in the drawing.
  game.Step();

  std::vector<std::string> texts;
  for (const DrawItem& item : game.Draw().items) {
    if (const auto* block = std::get_if<std::shared_ptr<const TextBlock>>(&item.content)) {
      texts.push_back((*block)->text);
    }
  }
  return texts;
}

TEST(DesktopGame, TellsWhereAnUnreadableRecordIsKept) {
  const ScratchFolder folder;
  // The closing brace is missing, so this is not valid JSON.
  const std::vector<std::string> texts = TextsAfterLoad(folder, R"({"numCoin":5)");
  EXPECT_THAT(texts, Contains("Damaged Save"));
  const std::string file = (folder.Path() / SqliteStore::kFileName).string();
  // Both parts have to be in the same text: the key under which the record is kept and the path of
  // the file.
  EXPECT_THAT(texts, Contains(AllOf(HasSubstr("\"gameData_unreadable\""), HasSubstr(file))));
}

TEST(DesktopGame, RaisesNoNoticeOverAMissingOrReadableRecord) {
  for (const std::optional<std::string>& record :
       {std::optional<std::string>(), std::optional<std::string>("{}")}) {
    // A new folder for each case, so that nothing saved by the first game is found by the second.
    const ScratchFolder folder;
    EXPECT_THAT(TextsAfterLoad(folder, record), Not(Contains("Damaged Save")));
  }
}

}  // namespace
}  // namespace vq
