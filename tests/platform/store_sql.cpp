// Edits a progress store the way a player with a database tool would: runs SQL on the file.
#include <sqlite3.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: store_sql FILE SQL\n");
    return 2;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "store_sql: cannot open %s: %s\n", argv[1], sqlite3_errmsg(db));
    sqlite3_close(db);
    return 1;
  }
  char* error = nullptr;
  const int code = sqlite3_exec(db, argv[2], nullptr, nullptr, &error);
  if (code != SQLITE_OK) std::fprintf(stderr, "store_sql: %s\n", error ? error : sqlite3_errstr(code));
  sqlite3_free(error);
  sqlite3_close(db);
  return code == SQLITE_OK ? 0 : 1;
}
