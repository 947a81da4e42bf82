// Stores the game could misjudge: intact ones it cannot write (read-only files and folders, a full
// disk), later versions with a table of their own, values of the wrong kind, folders and files that
// must stay the player's whatever the umask, and paths that are not UTF-8.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/mount.h>
#include <sys/stat.h>

#include "engine/components/engine_classes.h"
#include "engine/scene/world.h"
#include "engine/runner/state_dump.h"
#include "engine/storage/player_data_dir.h"
#include "engine/storage/private_files.h"
#include "store_fixture.h"

namespace {

using namespace store_test;

unsigned mode_of(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0xFFFFFFFFu;
}

// An intact store the player may no longer write (a read-only file in a read-only folder): it is
// read, not moved aside, and the player hears once that progress cannot be saved.
TEST_F(kv_store_test, an_intact_read_only_store_is_read_and_left_where_it_is) {
  make_store(store_path(), 3);
  const auto original = contents(dir_);
  fs::permissions(store_path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);

  const int result = run_unprivileged([&] {
    engine::kv_store store;
    const bool ok = store.open(store_path().string()) && store.read_only() && store.get("key-2") == 2 &&
                    store.notice().find("cannot be saved") != std::string::npos && !store.set("gold", 5) &&
                    store.notice().find('\n') == std::string::npos;
    auto batch = store.begin_batch();
    batch.set("gold", 6);
    if (!ok || batch.commit()) std::cerr << "read-only open: " << store.notice() << '\n';
    return ok;
  });
  fs::permissions(dir_, fs::perms::owner_all);
  if (result == 77) GTEST_SKIP() << "cannot switch to an unprivileged user here";
  ASSERT_EQ(result, 0);
  EXPECT_TRUE(moved_aside(store_path()).empty());
  EXPECT_EQ(contents(dir_), original) << "nothing was touched";
}

// A full disk at start-up: what is readable is loaded and the notice says saves wait for room.
// The disk is a tiny memory file system, which only root may mount.
TEST_F(kv_store_test, a_full_disk_at_start_up_loads_the_progress_and_says_saves_need_room) {
  const fs::path disk = dir_ / "disk";
  fs::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0)
    GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
  const fs::path path = disk / "progress.db";
  make_store(path, 20);
  {
    std::ofstream filler(disk / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) filler.flush();
  }
  std::vector<std::string> failures;
  {
    engine::kv_store store;
    if (!store.open(path.string())) failures.push_back("not opened: " + store.notice());
    if (!store.read_only()) failures.push_back("not read-only: " + store.notice());
    if (store.get("key-19") != 19) failures.push_back("progress not loaded");
    if (store.notice().find("until there is room") == std::string::npos) failures.push_back("notice: " + store.notice());
    if (store.set("gold", 1)) failures.push_back("a write on a full disk reported success");
  }
  fs::remove(disk / "filler");
  {
    engine::kv_store store;
    if (!store.open(path.string()) || store.read_only() || !store.notice().empty() || !store.set("gold", 2))
      failures.push_back("with room again: " + store.notice());
  }
  ::umount(disk.c_str());
  for (const auto& f : failures) ADD_FAILURE() << f;
}

// A later version may keep more in the same file; the game's own sound table is enough.
TEST_F(kv_store_test, a_store_with_one_more_table_beside_ours_is_accepted_and_that_table_kept) {
  make_store(store_path(), 3);
  run_sql(store_path(), "CREATE TABLE achievements(name TEXT, got INTEGER); INSERT INTO achievements VALUES('first', 1)");
  engine::kv_store store;
  ASSERT_TRUE(store.open(store_path().string()));
  EXPECT_TRUE(store.notice().empty()) << store.notice();
  EXPECT_TRUE(moved_aside(store_path()).empty());
  EXPECT_EQ(store.get("key-2"), 2);
  EXPECT_TRUE(store.set("gold", 9));
  store.close();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store_path().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT got FROM achievements WHERE name = 'first'", -1, &st, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 1);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

TEST_F(kv_store_test, values_of_the_wrong_kind_are_named_once) {
  make_store(store_path(), 0);
  run_sql(store_path(),
          "INSERT INTO kv VALUES('Jin_Bi', 'lots'), ('Zhuan_Shi', 2.5), ('Wu_Qi', x'01'), ('You_Xi_Ci_Shu', 4294967296), "
          "('Tong_Guo_Guan_Ka', 7)");
  engine::kv_store store;
  ASSERT_TRUE(store.open(store_path().string()));
  for (const char* key : {"Jin_Bi", "Zhuan_Shi", "Wu_Qi", "You_Xi_Ci_Shu", "Tong_Guo_Guan_Ka", "never_written"})
    store.get(key);
  const std::vector<std::string> expected = {"Jin_Bi", "Wu_Qi", "You_Xi_Ci_Shu", "Zhuan_Shi"};
  EXPECT_EQ(store.take_unreadable_keys(), expected);
  store.get("Jin_Bi");
  EXPECT_TRUE(store.take_unreadable_keys().empty()) << "each key is named once";
}

// With umask 000 nothing of the player's may come out open to everyone.
TEST_F(kv_store_test, folders_and_files_keep_their_modes_whatever_the_umask) {
  const mode_t old_mask = ::umask(0);
  const fs::path nested = dir_ / "share" / "sniper";
  engine::kv_store store;
  const bool opened = store.open((nested / "progress.db").string());
  const bool wrote = store.set("gold", 1);
  const std::string dump_error = engine::write_file_with_mode((dir_ / "dump.json").string(), "{}\n", 0644);
  ::umask(old_mask);
  ASSERT_TRUE(opened) << store.notice();
  ASSERT_TRUE(wrote);
  EXPECT_EQ(mode_of(dir_ / "share"), 0700u);
  EXPECT_EQ(mode_of(nested), 0700u);
  EXPECT_EQ(mode_of(nested / "progress.db"), 0600u);
  for (const char* side : {"progress.db-wal", "progress.db-shm"})
    if (fs::exists(nested / side)) {
      EXPECT_EQ(mode_of(nested / side), 0600u) << side;
    }
  EXPECT_EQ(dump_error, "");
  EXPECT_EQ(mode_of(dir_ / "dump.json"), 0644u);
  EXPECT_EQ(read_bytes(dir_ / "dump.json"), "{}\n");
}

TEST(player_data_dir, a_relative_home_is_not_a_data_directory) {
  const char* old_home = std::getenv("HOME");
  const std::string saved = old_home ? old_home : "";
  ::setenv("HOME", "relative/home", 1);
  ::unsetenv("XDG_DATA_HOME");
  const std::string dir = engine::player_data_dir("sniper", "");
  if (old_home) ::setenv("HOME", saved.c_str(), 1);
  else ::unsetenv("HOME");
  EXPECT_EQ(dir.rfind("relative", 0), std::string::npos) << dir;
}

// A data folder named in another encoding: the store's notice names it, and the log line and the
// dump still come out whole.
TEST_F(kv_store_test, a_data_folder_whose_name_is_not_utf8_survives_in_the_log_and_the_dump) {
  const fs::path folder = dir_ / "saves-\xff\xfe";
  fs::create_directory(folder);
  write_bytes(folder / "progress.db", std::string(4096, 'z'));  // damaged, so the store has a notice
  engine::class_registry classes;
  engine::register_engine_classes(classes);
  engine::statics_registry statics;
  engine::world_config cfg;
  cfg.content_dir = std::string(SNIPER_TEST_DATA_DIR) + "/content";
  cfg.data_dir = folder.string();
  engine::world w(classes, statics, cfg);
  ASSERT_FALSE(w.log.lines().empty());
  const std::string line = w.log.lines().back();
  EXPECT_NE(line.find("saves-\\xff\\xfe"), std::string::npos) << line;
  std::string dumped;
  EXPECT_NO_THROW(dumped = engine::dump_state(w).dump());
  EXPECT_NE(dumped.find("saves-\\\\xff\\\\xfe"), std::string::npos);
}

}  // namespace

namespace {

// Files the store fuzzer found; each must open (moved aside, if need be) with a one-line notice.
TEST_F(kv_store_test, files_the_fuzzer_found_give_one_line_notices) {
  for (const char* found : {"schema_name_with_a_line_break.db"}) {
    SCOPED_TRACE(found);
    fs::copy_file(fs::path(SNIPER_TEST_DATA_DIR) / "stores" / found, store_path(), fs::copy_options::overwrite_existing);
    engine::kv_store store;
    EXPECT_TRUE(store.open(store_path().string())) << store.notice();
    EXPECT_EQ(store.notice().find('\n'), std::string::npos) << store.notice();
    EXPECT_TRUE(store.set("gold", 1));
    store.close();
    for (const auto& moved : moved_aside(store_path())) fs::remove(moved);
  }
}

}  // namespace
