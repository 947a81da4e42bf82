#include "engine/storage/sqlite_handles.h"

namespace engine::sqlite {

owned_statement prepare(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  return owned_statement(raw);
}

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

int bind_text(sqlite3_stmt* statement, int index, std::string_view text) {
  // An empty view may carry a null pointer, which SQLite would bind as NULL rather than "".
  const char* data = text.empty() ? "" : text.data();
  return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace engine::sqlite
