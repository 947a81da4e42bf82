#include "engine/storage/kv_store.h"

#include "engine/core/utf8_text.h"
#include "engine/storage/move_aside.h"
#include "engine/storage/private_files.h"
#include "engine/storage/sqlite_handles.h"
#include "engine/storage/store_file.h"

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace engine {

namespace fs = std::filesystem;
using storage_detail::open_outcome;

struct kv_store::impl {
  sqlite::owned_database db;
  // Prepared once per open so each get() or set() is a bind and a step, not a parse.
  sqlite::owned_statement select_value, upsert, begin, commit, rollback;
  std::string notice;
  bool read_only = false;
  // Found by reads (which are const to callers); handed out once each by take_unreadable_keys().
  mutable std::set<std::string> unreadable, given_out;

  bool prepare_statements() {
    select_value = sqlite::prepare(db.get(), "SELECT value FROM kv WHERE key = ?1");
    upsert = sqlite::prepare(db.get(),
                             "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    // IMMEDIATE takes the write lock up front, so a batch cannot fail halfway on a lock it could not upgrade.
    begin = sqlite::prepare(db.get(), "BEGIN IMMEDIATE");
    commit = sqlite::prepare(db.get(), "COMMIT");
    rollback = sqlite::prepare(db.get(), "ROLLBACK");
    return select_value && upsert && begin && commit && rollback;
  }

  void close() {
    select_value.reset();
    upsert.reset();
    begin.reset();
    commit.reset();
    rollback.reset();
    db.reset();
    read_only = false;
    unreadable.clear();
    given_out.clear();
  }

  static bool run(sqlite3_stmt* statement) {
    const sqlite::reset_on_exit reset(statement);
    return sqlite3_step(statement) == SQLITE_DONE;
  }

  // A value that is not an integer, or lies outside int32, can only come from a tampered or foreign
  // file; it is treated as missing rather than clamped, so the game falls back to its own default
  // instead of trusting a number it never wrote.
  std::optional<int> lookup(std::string_view key) const {
    if (!db) return std::nullopt;
    sqlite3_stmt* statement = select_value.get();
    const sqlite::reset_on_exit reset(statement);
    if (sqlite::bind_text(statement, 1, key) != SQLITE_OK) return std::nullopt;
    if (sqlite3_step(statement) != SQLITE_ROW) return std::nullopt;
    const std::int64_t value = sqlite3_column_int64(statement, 0);
    if (sqlite3_column_type(statement, 0) != SQLITE_INTEGER || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
      unreadable.emplace(key);
      return std::nullopt;
    }
    return static_cast<int>(value);
  }

  bool holds_row(std::string_view key) const {
    if (!db) return false;
    sqlite3_stmt* statement = select_value.get();
    const sqlite::reset_on_exit reset(statement);
    return sqlite::bind_text(statement, 1, key) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW;
  }

  bool write(std::string_view key, int value) {
    sqlite3_stmt* statement = upsert.get();
    const sqlite::reset_on_exit reset(statement);
    return sqlite::bind_text(statement, 1, key) == SQLITE_OK && sqlite3_bind_int(statement, 2, value) == SQLITE_OK &&
           sqlite3_step(statement) == SQLITE_DONE;
  }

  bool write_all(const std::vector<std::pair<std::string, int>>& writes) {
    if (!db || read_only || !run(begin.get())) return false;
    for (const auto& [key, value] : writes) {
      if (!write(key, value)) return abandon();
    }
    if (!run(commit.get())) return abandon();
    return true;
  }

  bool abandon() {
    // A failed COMMIT may already have ended the transaction on its own.
    if (sqlite3_get_autocommit(db.get()) == 0) run(rollback.get());
    return false;
  }
};

namespace {

// Paths go into the notice as printable text: a folder named in another encoding must not make
// the line unwritable in a log or a dump.
std::string shown(const fs::path& path) { return printable_utf8(path.string()); }

bool disk_full(const fs::path& file) {
  struct statvfs fs_info {};
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  return ::statvfs(folder.c_str(), &fs_info) == 0 && fs_info.f_bavail == 0;
}

}  // namespace

kv_store::kv_store() : impl_(std::make_unique<impl>()) {}
kv_store::~kv_store() = default;

bool kv_store::open(const std::string& path) {
  close();
  std::string& notice = impl_->notice;
  notice.clear();
  if (path.empty()) {
    notice = "No save file path was given; progress will not be saved.";
    return false;
  }

  const fs::path file(path);
  std::error_code error;
  if (file.has_parent_path()) {
    error = make_private_directories(file.parent_path());
    if (error) {
      notice = fmt::format("Cannot create the save directory '{}' ({}); progress will not be saved.",
                           shown(file.parent_path()), error.message());
      return false;
    }
  }

  // A link at the store's name would have SQLite write into whatever it points at: it is moved
  // aside like a foreign file, the link itself and never its target.
  const fs::file_status status = fs::symlink_status(file, error);
  bool existed = fs::exists(status);
  storage_detail::opened_file attempt;
  if (fs::is_symlink(status)) {
    attempt = {open_outcome::unusable, nullptr, "it is a symbolic link, not a file of the game's own"};
  } else if (fs::exists(status) && !fs::is_regular_file(status)) {
    attempt = {open_outcome::unusable, nullptr, "it is not a regular file"};
  } else {
    attempt = storage_detail::open_store_file(path);
  }

  if (attempt.outcome == open_outcome::failed) {
    notice = fmt::format("Cannot open the save file '{}' ({}); progress will not be saved.", shown(file), attempt.reason);
    return false;
  }
  if (attempt.outcome == open_outcome::unusable) {
    const std::string reason = std::move(attempt.reason);
    attempt.db.reset();  // let go of the file before renaming it
    const auto moved = storage_detail::move_aside(file, error);
    if (!moved) {
      notice = fmt::format("The save file '{}' is unusable ({}) and could not be moved aside ({}); progress will not be saved.",
                           shown(file), reason, error.message());
      return false;
    }
    attempt = storage_detail::open_store_file(path);
    if (attempt.outcome != open_outcome::ready) {
      notice = fmt::format("The save file '{}' was unusable ({}) and was moved to '{}', but a fresh one could not be made ({}); "
                           "progress will not be saved.",
                           shown(file), reason, shown(*moved), attempt.reason);
      return false;
    }
    notice = fmt::format("The save file '{}' was unusable ({}); it was moved to '{}' and a fresh save was started.",
                         shown(file), reason, shown(*moved));
    existed = false;
  }
  if (attempt.outcome == open_outcome::read_only) {
    impl_->read_only = true;
    notice = disk_full(file)
                 ? fmt::format("The disk holding the save file '{}' is full ({}); the progress in it is loaded, but "
                               "saves will fail until there is room.",
                               shown(file), attempt.reason)
                 : fmt::format("The save file '{}' cannot be written ({}); the progress in it is loaded, but progress "
                               "cannot be saved.",
                               shown(file), attempt.reason);
  }
  // SQLite makes a new file with the umask's leave; progress is the player's alone. Its log and
  // shared-memory files take the same permissions from it.
  if (!existed && fs::exists(file, error)) ::chmod(file.c_str(), 0600);

  impl_->db = std::move(attempt.db);
  if (!impl_->prepare_statements()) {
    notice = fmt::format("Cannot use the save file '{}' ({}); progress will not be saved.", shown(file),
                         shown(sqlite3_errmsg(impl_->db.get())));
    impl_->close();
    return false;
  }
  return true;
}

const std::string& kv_store::notice() const { return impl_->notice; }

bool kv_store::is_open() const { return impl_->db != nullptr; }

bool kv_store::read_only() const { return impl_->read_only; }

std::vector<std::string> kv_store::take_unreadable_keys() {
  std::vector<std::string> fresh;
  for (const std::string& key : impl_->unreadable)
    if (impl_->given_out.insert(key).second) fresh.push_back(key);
  impl_->unreadable.clear();
  return fresh;
}

int kv_store::get(std::string_view key, int fallback) const { return impl_->lookup(key).value_or(fallback); }

bool kv_store::has(std::string_view key) const { return impl_->lookup(key).has_value(); }

bool kv_store::contains(std::string_view key) const { return impl_->holds_row(key); }

bool kv_store::set(std::string_view key, int value) { return impl_->db && !impl_->read_only && impl_->write(key, value); }

kv_store::batch kv_store::begin_batch() { return batch(impl_.get()); }

void kv_store::close() { impl_->close(); }

kv_store::batch::batch(batch&& other) noexcept
    : owner_(std::exchange(other.owner_, nullptr)), writes_(std::exchange(other.writes_, {})) {}

kv_store::batch& kv_store::batch::operator=(batch&& other) noexcept {
  owner_ = std::exchange(other.owner_, nullptr);
  writes_ = std::exchange(other.writes_, {});
  return *this;
}

// Nothing reached the file before commit(), so dropping the queued writes is the whole rollback.
kv_store::batch::~batch() = default;

void kv_store::batch::set(std::string_view key, int value) { writes_.emplace_back(key, value); }

bool kv_store::batch::commit() {
  if (!owner_ || !owner_->write_all(writes_)) return false;
  writes_.clear();
  return true;
}

}  // namespace engine
