#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "platform/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vq {

// The settings in one SQLite file. The file is read whole on opening, so that a later read cannot fail and
// pass for a missing save. What a failed Write could not store goes into the next one's transaction.
class SqliteStore final : public SettingsStore {
 public:
  static constexpr const char* kFileName = "save.sqlite";

  // Creates the folder and the file as needed. Throws std::runtime_error, in words meant for the player, when
  // another copy of the game holds the store or it cannot be opened.
  explicit SqliteStore(const std::filesystem::path& folder);
  ~SqliteStore() override;

  [[nodiscard]] std::optional<std::string> Get(std::string_view key) override;
  bool Write(const std::vector<Entry>& entries, Durability durability) override;

  // The file it reads and writes.
  [[nodiscard]] const std::filesystem::path& File() const { return file_; }

  // Where the file that was found damaged on opening is now kept. The store then starts empty.
  [[nodiscard]] const std::optional<std::filesystem::path>& DamagedFile() const { return damaged_file_; }

 private:
  // The system drops the lock when its process ends, however that happens.
  class FolderLock {
   public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

   private:
    int descriptor_ = -1;
  };

  struct Release {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Release>;
  using Values = std::map<std::string, std::string, std::less<>>;

  void Open(const std::filesystem::path& file);
  void CommitUnsaved();
  void Execute(const char* sql);
  Statement Prepare(const char* sql);
  // True when there is a row to read.
  bool Step(const Statement& statement);
  void Check(int status);

  FolderLock lock_;
  std::filesystem::path file_;
  std::unique_ptr<sqlite3, Release> database_;
  Values values_;  // as last written, whether or not that reached the file
  Values unsaved_;
  bool sync_owed_ = false;
  std::optional<std::filesystem::path> damaged_file_;
};

}  // namespace vq
