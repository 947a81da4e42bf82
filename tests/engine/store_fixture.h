#pragma once
// What the store's tests share: a fresh folder per test, files crafted byte by byte or by SQL, and
// running a check as an ordinary user (root ignores file modes).
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/storage/kv_store.h"

namespace store_test {

namespace fs = std::filesystem;

inline std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Crafts files the store itself would never write, such as other programs' databases.
inline void run_sql(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int code = sqlite3_exec(db, sql, nullptr, nullptr, &error);
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(code, SQLITE_OK) << message;
}

// Every regular file under `path` (or `path` itself) with its bytes, to prove nothing was lost.
inline std::map<std::string, std::string> contents(const fs::path& path) {
  if (!fs::is_directory(path)) return {{"", read_bytes(path)}};
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(path)) {
    if (entry.is_regular_file()) files[fs::relative(entry.path(), path).string()] = read_bytes(entry.path());
  }
  return files;
}

// Moved-aside copies of `file`, without their SQLite side files.
inline std::vector<fs::path> moved_aside(const fs::path& file) {
  const std::string prefix = file.filename().string() + ".corrupt-";
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    const std::string name = entry.path().filename().string();
    const bool side_file = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
    if (name.starts_with(prefix) && !side_file) found.push_back(entry.path());
  }
  return found;
}

inline void make_store(const fs::path& path, int keys) {
  engine::kv_store store;
  ASSERT_TRUE(store.open(path.string())) << store.notice();
  auto batch = store.begin_batch();
  for (int i = 0; i < keys; ++i) batch.set(fmt::format("key-{}", i), i);
  ASSERT_TRUE(batch.commit());
}

class kv_store_test : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kv_store_test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  fs::path store_path() const { return dir_ / "progress.db"; }

  fs::path dir_;
};

// Root ignores file permissions, so the unreadable file is opened by an ordinary user in a child.
// Returns the check's exit code: 0 passed, 1 failed, 77 when privileges could not be dropped.
inline int run_unprivileged(const std::function<bool()>& check) {
  if (geteuid() != 0) return check() ? 0 : 1;
  const pid_t pid = fork();
  if (pid == 0) {
    constexpr uid_t nobody = 65534;
    if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) _exit(77);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace store_test
