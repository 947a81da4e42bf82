#include "engine/storage/store_file.h"

#include "engine/core/utf8_text.h"

#include <fmt/format.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <strings.h>

namespace engine::storage_detail {
namespace {

struct problem {
  open_outcome outcome;
  std::string reason;
};

std::string column_text(sqlite3_stmt* statement, int column) {
  const auto* text = sqlite3_column_text(statement, column);
  return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// SQLite's messages quote names from the file, which may hold line breaks (a damaged schema, a
// stranger's table); the player's notice stays one line of printable text.
std::string one_line(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return printable_utf8(text);
}

bool same_word(const std::string& a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.c_str(), b.data(), b.size()) == 0;
}

// Only damage to the file itself justifies moving the player's data aside; a busy or failing disk
// may be fine on the next start, so those leave the file where it is.
problem classify(sqlite3* db, int code, bool file_existed) {
  const std::string message = one_line(db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return {open_outcome::unusable, fmt::format("it is damaged: {}", message)};
    case SQLITE_CANTOPEN:
      if (file_existed) return {open_outcome::unusable, fmt::format("it cannot be read: {}", message)};
      return {open_outcome::failed, message};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return {open_outcome::failed, fmt::format("it is in use by another program: {}", message)};
    default:
      return {open_outcome::failed, message};
  }
}

std::optional<problem> check_integrity(sqlite3* db, bool file_existed) {
  // quick_check skips the index-versus-table cross checks, so it stays cheap yet still walks every page.
  const auto statement = sqlite::prepare(db, "PRAGMA quick_check(1)");
  if (!statement) return classify(db, sqlite3_errcode(db), file_existed);
  const int code = sqlite3_step(statement.get());
  if (code != SQLITE_ROW) return classify(db, code, file_existed);
  std::string verdict = column_text(statement.get(), 0);
  if (verdict == "ok") return std::nullopt;
  // The verdict spans lines ("*** in database main ***" then the finding); the notice must stay one line.
  if (const auto end = verdict.rfind('\n'); end != std::string::npos) verdict.erase(0, end + 1);
  return problem{open_outcome::unusable, fmt::format("it is damaged: {}", one_line(verdict))};
}

std::optional<problem> create_table_if_empty(sqlite3* db, bool file_existed) {
  const auto count = sqlite::prepare(db, "SELECT count(*) FROM sqlite_master");
  if (!count) return classify(db, sqlite3_errcode(db), file_existed);
  const int code = sqlite3_step(count.get());
  if (code != SQLITE_ROW) return classify(db, code, file_existed);
  if (sqlite3_column_int64(count.get(), 0) > 0) return std::nullopt;
  const int created = sqlite::exec(db, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
  if (created != SQLITE_OK) return classify(db, created, file_existed);
  return std::nullopt;
}

// Tables without ours mean the file belongs to something else. Beside a sound table of ours, more
// tables (a later version's) are left alone; a trigger would run on our writes, so it is refused.
std::optional<problem> check_schema(sqlite3* db, bool file_existed) {
  const auto objects = sqlite::prepare(db, "SELECT type, name FROM sqlite_master");
  if (!objects) return classify(db, sqlite3_errcode(db), file_existed);
  bool has_table = false;
  std::optional<std::string> stranger;
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(objects.get())) == SQLITE_ROW) {
    const std::string type = column_text(objects.get(), 0);
    const std::string name = column_text(objects.get(), 1);
    if (type == "table" && name == "kv") {
      has_table = true;
    } else if (type == "trigger") {
      return problem{open_outcome::unusable, fmt::format("it holds a trigger '{}' that would run on our writes", one_line(name))};
    } else if (!stranger) {
      stranger = fmt::format("{} '{}'", one_line(type), one_line(name));
    }
  }
  if (code != SQLITE_DONE) return classify(db, code, file_existed);
  if (!has_table) {
    if (stranger) return problem{open_outcome::unusable, fmt::format("it is another program's database (it has {})", *stranger)};
    return std::nullopt;  // nothing in it yet, so nothing to clash with
  }

  const auto columns = sqlite::prepare(db, "PRAGMA table_info(kv)");
  if (!columns) return classify(db, sqlite3_errcode(db), file_existed);
  struct expected_column {
    std::string_view name, type;
    bool primary_key, not_null;
  };
  static constexpr expected_column expected[] = {{"key", "TEXT", true, false}, {"value", "INTEGER", false, true}};
  std::size_t seen = 0;
  bool matches = true;
  while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
    if (seen >= std::size(expected)) {
      matches = false;
      break;
    }
    const expected_column& want = expected[seen++];
    // table_info columns: cid, name, type, notnull, dflt_value, pk.
    matches = matches && column_text(columns.get(), 1) == want.name && same_word(column_text(columns.get(), 2), want.type) &&
              (sqlite3_column_int(columns.get(), 5) == 1) == want.primary_key &&
              (!want.not_null || sqlite3_column_int(columns.get(), 3) == 1);
  }
  if (code != SQLITE_ROW && code != SQLITE_DONE) return classify(db, code, file_existed);
  if (!matches || seen != std::size(expected)) {
    return problem{open_outcome::unusable, "its 'kv' table has the wrong columns"};
  }
  return std::nullopt;
}

std::optional<problem> set_durability(sqlite3* db, bool file_existed) {
  const auto mode = sqlite::prepare(db, "PRAGMA journal_mode=WAL");
  if (!mode) return classify(db, sqlite3_errcode(db), file_existed);
  const int code = sqlite3_step(mode.get());
  if (code != SQLITE_ROW) return classify(db, code, file_existed);
  const bool wal = column_text(mode.get(), 0) == "wal";
  // With WAL, FULL syncs the log on every commit, which is what makes a commit survive power loss.
  // Without WAL (file systems lacking shared memory), only EXTRA also syncs the directory after the
  // journal is deleted, and that deletion is the commit.
  const int synced = sqlite::exec(db, wal ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=EXTRA");
  if (synced != SQLITE_OK) return classify(db, synced, file_existed);
  return std::nullopt;
}

std::optional<problem> refuse_read_only(sqlite3* db, bool) {
  // SQLite quietly falls back to read-only when the file denies writing; the writing connection
  // gives up then, and a reading one takes the player's progress instead.
  if (sqlite3_db_readonly(db, "main") == 1) return problem{open_outcome::failed, "it cannot be written"};
  return std::nullopt;
}

// SQLite's URI form, for the immutable flag: the characters it reads as syntax are escaped.
std::string file_uri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    else uri += c;
  }
  return uri + "?immutable=1";
}

using check = std::optional<problem> (*)(sqlite3* db, bool file_existed);

opened_file connect(const std::string& path, int flags, bool file_existed, std::initializer_list<check> checks) {
  sqlite3* raw = nullptr;
  // No link is followed, even one put in the file's place after the checks above.
  const int opened = sqlite3_open_v2(path.c_str(), &raw, flags | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOFOLLOW, nullptr);
  sqlite::owned_database db(raw);  // a handle comes back even on failure and must still be closed
  if (opened != SQLITE_OK) {
    auto [outcome, reason] = classify(db.get(), opened, file_existed);
    return {outcome, nullptr, std::move(reason)};
  }
  // A second copy of the game starting at the same moment should wait briefly rather than fail.
  sqlite3_busy_timeout(db.get(), 2000);
  for (const check step : checks) {
    if (auto found = step(db.get(), file_existed)) return {found->outcome, nullptr, std::move(found->reason)};
  }
  return {open_outcome::ready, std::move(db), {}};
}

// A plain reading connection first. A reader of a write-ahead-logged file needs its shared-memory
// file, which a read-only mount cannot give; reading the file as immutable needs none (and misses
// only a log that a crash left behind, which the next writable start replays).
opened_file read_only_look(const std::string& path, bool file_existed) {
  auto look = connect(path, SQLITE_OPEN_READONLY, file_existed, {check_integrity, check_schema});
  if (look.outcome == open_outcome::ready) return look;
  auto immutable = connect(file_uri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, file_existed, {check_integrity, check_schema});
  return immutable.outcome == open_outcome::ready ? std::move(immutable) : std::move(look);
}

}  // namespace

opened_file open_store_file(const std::string& path) {
  std::error_code ignored;
  const bool file_existed = std::filesystem::exists(path, ignored);

  // A read-write connection that meets a damaged file may checkpoint into it or delete its write-ahead
  // log when closed, and both belong with the file when it is moved aside. A read-only look first
  // leaves every byte alone. Its other failures (such as a hot journal only a writer may roll back)
  // are left for the read-write connection, which repeats every check.
  const bool has_data = file_existed && std::filesystem::file_size(path, ignored) > 0;
  if (has_data) {
    auto look = read_only_look(path, file_existed);
    if (look.outcome == open_outcome::unusable) return look;
  }
  auto writable = connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, file_existed,
                          {refuse_read_only, check_integrity, create_table_if_empty, check_schema, set_durability});
  if (writable.outcome != open_outcome::failed || !has_data) return writable;
  // It cannot be written now (read-only file, folder or mount, a full disk): the progress it holds
  // is still the player's, so it is read.
  auto reading = read_only_look(path, file_existed);
  if (reading.outcome != open_outcome::ready) return writable;
  reading.outcome = open_outcome::read_only;
  reading.reason = std::move(writable.reason);
  return reading;
}

}  // namespace engine::storage_detail
