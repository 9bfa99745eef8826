/*
 * Keeps settings as key and value rows in an SQLite file, with a full copy in memory. The
 * constructor takes the folder's lock, then Open checks the file and reads its rows into values_;
 * a damaged file is moved aside and a new one opened. Get looks only in memory, while Write
 * updates memory first and then commits whatever unsaved_ holds in one transaction. SQLite
 * failures travel as SqliteError to the constructor, which rewords them, or to Write, which
 * returns false.
 */
#include "platform/desktop/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"

namespace vq {
namespace {

namespace fs = std::filesystem;

struct SqliteError : std::runtime_error {
  SqliteError(int code, const std::string& message) : std::runtime_error(message), status(code) {}

  // Our SQL is fixed, so a plain error too means that the file is not what we wrote. A full disk or a
  // missing permission does not.
  [[nodiscard]] bool IsDamage() const {
    return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
  }

  int status;
};

std::runtime_error CannotOpen(const fs::path& folder, std::string_view reason) {
  return std::runtime_error(fmt::format("The save in {} cannot be opened: {}.", folder.string(), reason));
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  // An empty value comes back as a null pointer with a length of 0, which still makes an empty
  // string. Going by length also keeps any zero bytes inside the text.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return {bytes, bytes + sqlite3_column_bytes(row, column)};
}

// The write-ahead log goes along: it holds the newest saves.
fs::path MoveAside(const fs::path& file) {
  // Finds the first free name: "save.sqlite.damaged-1", or "-2" if that exists. The log's suffix
  // goes after the new name, because SQLite finds a log by its database's name.
  std::string kept;
  for (int number = 1; kept.empty() || fs::exists(kept); ++number) {
    kept = fmt::format("{}.damaged-{}", file.string(), number);
  }
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, kept + suffix);
  }
  return kept;
}

}  // namespace

SqliteStore::FolderLock::FolderLock(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw CannotOpen(folder, error.message());

  // The lock belongs to the open descriptor, so a child process that inherited it could hold the
  // lock after the game ends; O_CLOEXEC prevents that.
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) throw CannotOpen(folder, std::generic_category().message(errno));

  // A file system that has no locks must not keep the player out.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when a constructor throws.
    close(descriptor_);
    throw std::runtime_error(
        fmt::format("Varnoquest is already running: another copy is using the save in {}.", folder.string()));
  }
}

SqliteStore::FolderLock::~FolderLock() { close(descriptor_); }

// sqlite3_close refuses while a statement is still open. Statements here are locals, gone before
// the database is released.
void SqliteStore::Release::operator()(sqlite3* database) const { sqlite3_close(database); }

void SqliteStore::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStore::SqliteStore(const fs::path& folder) : lock_(folder), file_(fs::absolute(folder / kFileName)) {
  try {
    try {
      Open(file_);
    } catch (const SqliteError& error) {
      if (!error.IsDamage()) throw;
      // The file must be closed before it is moved, and Open may have read some rows before it
      // failed.
      database_.reset();
      values_.clear();
      damaged_file_ = MoveAside(file_);
      Log::Error("The save is damaged ({}) and has been moved to {}", error.what(), damaged_file_->string());
      Open(file_);
    }
  } catch (const std::runtime_error& error) {
    throw CannotOpen(folder, error.what());
  }
}

SqliteStore::~SqliteStore() {
  // A last try at what an earlier Write could not store. A sync still owed is honoured, despite
  // Normal.
  if (!unsaved_.empty()) Write({}, Durability::Normal);
}

std::optional<std::string> SqliteStore::Get(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

bool SqliteStore::Write(const std::vector<Entry>& entries, Durability durability) {
  // If a key comes twice, the last value wins. After a failure unsaved_ stays: if writing A fails,
  // the next Write of B commits both.
  for (const Entry& entry : entries) values_[entry.key] = unsaved_[entry.key] = entry.value;
  sync_owed_ = sync_owed_ || durability == Durability::Synced;
  try {
    CommitUnsaved();
  } catch (const SqliteError& error) {
    Log::Error("Saving failed: {}", error.what());
    // Without this a transaction left open would make the next BEGIN fail. If BEGIN itself failed
    // there is nothing to roll back, and the error is ignored.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  unsaved_.clear();
  sync_owed_ = false;
  return true;
}

void SqliteStore::Open(const fs::path& file) {
  sqlite3* database = nullptr;
  const int status = sqlite3_open(file.c_str(), &database);
  // Even a failed open usually gives a handle, which has to be closed and from which Check reads
  // the message.
  database_.reset(database);
  Check(status);

  // Closing folds the log into the file and deletes it, which must not happen to a damaged pair.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (const Statement check = Prepare("PRAGMA integrity_check(1)");
      !Step(check) || ColumnText(check.get(), 0) != "ok") {
    throw SqliteError(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
  }
  Execute(
      "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
      "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
  const Statement rows = Prepare("SELECT key, value FROM settings");
  while (Step(rows)) values_[ColumnText(rows.get(), 0)] = ColumnText(rows.get(), 1);
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SqliteStore::CommitUnsaved() {
  // SQLite does not allow this setting to change inside a transaction, so it comes before BEGIN.
  Execute(sync_owed_ ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
  Execute("BEGIN IMMEDIATE");
  const Statement put = Prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
  for (const auto& [key, value] : unsaved_) {
    // SQLITE_STATIC means SQLite does not copy the bytes; unsaved_ stays unchanged until the
    // statement is done with them.
    Check(sqlite3_bind_text64(put.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
    Check(sqlite3_bind_text64(put.get(), 2, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    Step(put);
    sqlite3_reset(put.get());
  }
  Execute("COMMIT");
}

void SqliteStore::Execute(const char* sql) {
  Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

SqliteStore::Statement SqliteStore::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

bool SqliteStore::Step(const Statement& statement) {
  const int status = sqlite3_step(statement.get());
  // A row and the end of the rows are both successes, but Check accepts only SQLITE_OK.
  if (status != SQLITE_ROW && status != SQLITE_DONE) Check(status);
  return status == SQLITE_ROW;
}

void SqliteStore::Check(int status) {
  if (status != SQLITE_OK) throw SqliteError(status, sqlite3_errmsg(database_.get()));
}

}  // namespace vq
