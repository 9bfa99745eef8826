/*
 * Tests the settings store on real files: round trips, locking, damaged databases, failed writes
 * and sudden kills. Most tests write through one store, close it and open another on the same
 * folder to see what reached the disk. Sql() looks at or alters the database over a connection of
 * its own, so that the results do not depend on the store's view.
 */
#include "platform/desktop/SqliteStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <set>

#include "engine/core/Random.h"
#include "support/KillMidway.h"
#include "support/ScratchFolder.h"

namespace vq {
namespace {

namespace fs = std::filesystem;
using enum SettingsStore::Durability;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class SqliteStoreTest : public testing::Test {
 protected:
  // Runs SQL behind the store's back and gives the last value that it selects.
  std::string Sql(const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file_.c_str(), &database);
    std::string value;
    const auto keep = [](void* target, int, char** columns, char**) {
      *static_cast<std::string*>(target) = columns[0];
      return 0;
    };
    EXPECT_EQ(sqlite3_exec(database, sql, keep, &value, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
    return value;
  }

  ScratchFolder scratch_;
  // Neither of these two folders exists yet, so the store has to create both.
  fs::path folder_ = scratch_.Path() / "not yet" / "made";
  fs::path file_ = folder_ / SqliteStore::kFileName;
};

TEST_F(SqliteStoreTest, KeepsAnyTextAcrossRuns) {
  // The explicit length of 3 keeps the zero byte, at which a plain C string would end.
  const std::vector<SettingsStore::Entry> entries{
      {"empty", ""}, {"'; DROP TABLE settings; --", "棚 \"'"}, {"bytes", std::string("a\0\xff", 3)}};
  {
    // This store must be closed before the next one opens, because a folder admits one store at a
    // time.
    SqliteStore store(folder_);
    EXPECT_TRUE(store.Set("empty", "replaced"));
    EXPECT_TRUE(store.Write(entries, Synced));
  }
  SqliteStore store(folder_);
  for (const auto& [key, value] : entries) EXPECT_EQ(store.Get(key), value);
  EXPECT_EQ(store.Get("absent"), std::nullopt);
  EXPECT_FALSE(store.DamagedFile());
}

TEST_F(SqliteStoreTest, RefusesASecondCopyAndAFolderThatCannotBeMade) {
  const auto refused_with = [](const char* words) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(words));
  };
  SqliteStore first(folder_);
  EXPECT_THAT([&] { SqliteStore second(folder_); }, refused_with("already running"));
  // The parent of this path is the database file itself, so no folder can be made there.
  EXPECT_THAT([&] { SqliteStore other(file_ / "inside"); }, refused_with("cannot be opened"));
  EXPECT_TRUE(first.Set("key", "value"));
}

TEST_F(SqliteStoreTest, MovesEachDamagedFileAsideUntouched) {
  using Damage = void (*)(std::string&);
  // Covers a file that is no database, one cut in half, and one with 64 bytes overwritten further
  // in while its beginning stays intact.
  const Damage damages[] = {
      [](std::string& bytes) { bytes = "not a database, but long enough to be taken for one"; },
      [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
      [](std::string& bytes) { bytes.replace(4096, 64, 64, '\x7f'); },
  };
  std::set<fs::path> kept;
  for (const Damage damage : damages) {
    // The temporary store closes at the end of this statement, before the file is read. The long
    // value makes the file reach past offset 4096, where replace() would otherwise throw.
    ASSERT_TRUE(SqliteStore(folder_).Set("gameData", std::string(20'000, 'x')));
    std::string bytes = ReadFile(file_);
    damage(bytes);
    std::ofstream(file_, std::ios::binary) << bytes;

    SqliteStore store(folder_);
    ASSERT_TRUE(store.DamagedFile());
    // Comparing inside EXPECT_TRUE keeps binary contents out of the failure message.
    EXPECT_TRUE(ReadFile(*store.DamagedFile()) == bytes);
    // insert() reports false for a repeated path, so each damaged file needs a name of its own.
    EXPECT_TRUE(kept.insert(*store.DamagedFile()).second);
    EXPECT_EQ(store.Get("gameData"), std::nullopt);
  }
}

TEST_F(SqliteStoreTest, AFailedWriteStoresNothingAndTheNextMakesItGood) {
  constexpr const char* kStored = "SELECT group_concat(value) FROM (SELECT value FROM settings ORDER BY key)";
  SqliteStore store(folder_);
  store.Write({{"a", "old a"}, {"b", "old b"}}, Normal);

  // The trigger lets "a" through and fails on "b". RAISE(FAIL) does not undo earlier changes, so
  // "old a" survives only if the store itself rolls back.
  Sql("CREATE TRIGGER jam BEFORE INSERT ON settings WHEN new.key = 'b' BEGIN SELECT RAISE(FAIL, 'full'); "
      "END");
  EXPECT_FALSE(store.Write({{"a", "new a"}, {"b", "new b"}}, Synced));
  EXPECT_EQ(Sql(kStored), "old a,old b");

  Sql("DROP TRIGGER jam");
  EXPECT_TRUE(store.Set("a", "newest a"));
  // The failed entries are kept for the next write: "b" arrives with the Set() of "a", whose newer
  // value replaces the failed "new a".
  EXPECT_EQ(Sql(kStored), "newest a,new b");
}

TEST_F(SqliteStoreTest, AKillAtAnyMomentLeavesOneWholeWrite) {
  // Repeats the last digit, so 12 becomes "12" followed by 30,000 twos. A record from another
  // write than the count would not match.
  const auto padded = [](const std::string& count) { return count + std::string(30'000, count.back()); };
  Random random(1);
  int last_count = 0;
  for (int round = 0; round < 25; ++round) {
    ASSERT_NO_FATAL_FAILURE(KillMidway(random, 20'000, [&](const auto& ready) {
      SqliteStore store(folder_);
      // Runs until killed. Counting on from the last surviving number lets the check below prove
      // that this round stored something.
      for (int count = last_count + 1;; ++count) {
        const std::string text = std::to_string(count);
        store.Write({{"count", text}, {"record", padded(text)}}, Normal);
        ready();
      }
    }));

    SqliteStore store(folder_);
    ASSERT_FALSE(store.DamagedFile());
    const std::string count = store.Get("count").value_or("0");
    ASSERT_GT(std::stoi(count), last_count);
    ASSERT_TRUE(store.Get("record") == padded(count));
    last_count = std::stoi(count);
  }
}

}  // namespace
}  // namespace vq
