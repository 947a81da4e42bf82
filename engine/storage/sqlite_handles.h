#pragma once
// Owning handles for SQLite objects. Internal to engine/storage: the public headers never include SQLite.

#include <sqlite3.h>

#include <memory>
#include <string_view>

namespace engine::sqlite {

struct database_closer {
  void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
struct statement_finalizer {
  void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};

using owned_database = std::unique_ptr<sqlite3, database_closer>;
using owned_statement = std::unique_ptr<sqlite3_stmt, statement_finalizer>;

/// Compiles `sql` once for repeated use; empty when it does not compile.
owned_statement prepare(sqlite3* db, std::string_view sql);

/// Runs SQL whose rows, if any, are not needed; returns the SQLite result code.
int exec(sqlite3* db, const char* sql);

/// Binds `text` to parameter `index` without copying; the text must outlive the next step.
int bind_text(sqlite3_stmt* statement, int index, std::string_view text);

/// Resets a cached statement when the scope ends, so it never holds a read lock between calls.
class reset_on_exit {
 public:
  explicit reset_on_exit(sqlite3_stmt* statement) : statement_(statement) {}
  ~reset_on_exit() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  reset_on_exit(const reset_on_exit&) = delete;
  reset_on_exit& operator=(const reset_on_exit&) = delete;

 private:
  sqlite3_stmt* statement_;
};

}  // namespace engine::sqlite
