/*
 * Tests the key-value store against real files, and the functions that choose where player data
 * and settings live. The store tests write through set or a batch, then often close and reopen the
 * file, since only a second open shows what reached the disk. Damaged or foreign files are crafted
 * first and must end up moved aside with their bytes unchanged, while an empty store takes their
 * place. The crash test forks a writer, kills it at random moments and checks the file against
 * counters kept in shared memory.
 */
#include "engine/storage/kv_store.h"
#include "engine/storage/player_data_dir.h"
#include "store_fixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iostream>
#include <iterator>
#include <map>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace store_test;

TEST_F(kv_store_test, values_round_trip_and_missing_keys_read_as_fallback) {
  engine::kv_store store;
  ASSERT_TRUE(store.open(store_path().string()));
  EXPECT_TRUE(store.notice().empty()) << store.notice();
  EXPECT_EQ(store.get("gold"), 0);
  EXPECT_EQ(store.get("gold", 42), 42);
  EXPECT_FALSE(store.has("gold"));

  // The cases run in order on one store, so the second "gold" and "rifle.level" entries overwrite
  // the first. The empty key is valid, and the key with a NUL needs its explicit length of 3,
  // since a plain literal would end at "a".
  const struct {
    std::string_view key;
    int value;
  } cases[] = {{"gold", 1250}, {"gold", -1}, {"", 7}, {"rifle.level", INT_MAX}, {"rifle.level", INT_MIN},
               {std::string_view("a\0b", 3), 3}, {"\xc3\xa9tage", 0}};
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(fmt::format("key '{}' value {}", key, value));
    ASSERT_TRUE(store.set(key, value));
    EXPECT_EQ(store.get(key, 99), value);
    EXPECT_TRUE(store.has(key));
  }
  // Keys that differ only after an embedded NUL or only in case are distinct.
  EXPECT_FALSE(store.has("a"));
  EXPECT_FALSE(store.has("GOLD"));
}

TEST_F(kv_store_test, values_survive_close_and_reopen_in_a_new_directory) {
  // Neither saves nor slot1 exists yet, so open has to create both levels.
  const fs::path nested = dir_ / "saves" / "slot1" / "progress.db";
  {
    engine::kv_store store;
    ASSERT_TRUE(store.open(nested.string())) << store.notice();
    ASSERT_TRUE(store.set("gold", 500));
    auto batch = store.begin_batch();
    batch.set("level", 3);
    batch.set("rifle", 2);
    ASSERT_TRUE(batch.commit());
    store.close();
    EXPECT_FALSE(store.is_open());
    // A closed store behaves like an empty one that refuses writes: get returns the fallback and
    // set returns false, with no crash.
    EXPECT_EQ(store.get("gold", -5), -5);
    EXPECT_FALSE(store.set("gold", 1));
  }
  engine::kv_store reopened;
  ASSERT_TRUE(reopened.open(nested.string()));
  EXPECT_TRUE(reopened.notice().empty()) << reopened.notice();
  EXPECT_EQ(reopened.get("gold"), 500);
  EXPECT_EQ(reopened.get("level"), 3);
  EXPECT_EQ(reopened.get("rifle"), 2);
}

TEST_F(kv_store_test, batch_applies_all_writes_only_on_commit) {
  engine::kv_store store;
  ASSERT_TRUE(store.open(store_path().string()));
  ASSERT_TRUE(store.set("gold", 10));
  {
    // This batch is destroyed without a commit, which must drop its writes.
    auto abandoned = store.begin_batch();
    abandoned.set("gold", 999);
    abandoned.set("level", 9);
  }
  EXPECT_EQ(store.get("gold"), 10);
  EXPECT_FALSE(store.has("level"));

  auto batch = store.begin_batch();
  batch.set("gold", 20);
  batch.set("level", 2);
  // "gold" is queued twice in one batch, and the later value wins: 30 is stored, not 20.
  batch.set("gold", 30);
  EXPECT_EQ(store.get("gold"), 10) << "queued writes must stay invisible until commit";
  ASSERT_TRUE(batch.commit());
  EXPECT_EQ(store.get("gold"), 30);
  EXPECT_EQ(store.get("level"), 2);

  // Reopening the same object shows that the batch reached the file and not just memory.
  store.close();
  ASSERT_TRUE(store.open(store_path().string()));
  EXPECT_EQ(store.get("gold"), 30);
  EXPECT_EQ(store.get("level"), 2);
}

TEST_F(kv_store_test, values_a_tampered_file_holds_outside_int32_read_as_missing) {
  // Zero keys still commit an empty batch, which leaves a valid store file with its kv table for
  // the SQL below to fill.
  make_store(store_path(), 0);
  const struct {
    const char* literal;
    std::optional<int> expected;
  } cases[] = {{"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"2147483648", std::nullopt},
               {"-2147483649", std::nullopt}, {"'many'", std::nullopt}, {"1.5", std::nullopt},
               {"x'0102'", std::nullopt}};
  // The literals are pasted in as SQL, so each keeps its own type: integer, text, real or blob.
  // 2147483648 and -2147483649 lie just one step outside the range of int.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    run_sql(store_path(), fmt::format("INSERT INTO kv VALUES('v{}', {})", i, cases[i].literal).c_str());
  }
  engine::kv_store store;
  ASSERT_TRUE(store.open(store_path().string()));
  // One bad value must not condemn the file: it opens without a notice, and only that key reads as
  // missing.
  EXPECT_TRUE(store.notice().empty()) << store.notice();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].literal);
    const std::string key = fmt::format("v{}", i);
    // has and get must agree, so a value that get cannot return is also reported as absent.
    EXPECT_EQ(store.has(key), cases[i].expected.has_value());
    EXPECT_EQ(store.get(key, 77), cases[i].expected.value_or(77));
  }
}

struct corrupt_case {
  const char* name;
  void (*make)(const fs::path& path);
};

const corrupt_case corrupt_cases[] = {
    {"garbage bytes",
     [](const fs::path& path) {
       std::string bytes;
       for (int i = 0; i < 300; ++i) bytes += "this is not a save file ";
       write_bytes(path, bytes);
     }},
    {"database header followed by garbage",
     [](const fs::path& path) { write_bytes(path, std::string("SQLite format 3\0", 16) + std::string(8176, '\x5a')); }},
    {"truncated database",
     [](const fs::path& path) {
       make_store(path, 400);
       // Cutting the file in half leaves a valid header that promises more pages than remain.
       fs::resize_file(path, fs::file_size(path) / 2);
     }},
    {"database with a damaged page",
     [](const fs::path& path) {
       make_store(path, 400);
       std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
       file.seekp(2 * 4096);  // the third page, past the schema, so only a full page walk notices
       file << std::string(512, '\x5a');
     }},
    {"another program's database",
     [](const fs::path& path) { run_sql(path, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1)"); }},
    {"kv table with the wrong columns",
     [](const fs::path& path) { run_sql(path, "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT); INSERT INTO kv VALUES('gold', 'x')"); }},
    {"kv table beside a stranger's trigger",
     [](const fs::path& path) {
       // The trigger deletes every row right after an insert, so a store that accepted this file
       // would lose each new key it wrote.
       run_sql(path,
               "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
               "CREATE TRIGGER wipe AFTER INSERT ON kv BEGIN DELETE FROM kv; END");
     }},
    {"directory in place of the file",
     [](const fs::path& path) {
       // The file inside must survive too, so the directory has to be moved as a whole and not
       // emptied or deleted.
       fs::create_directory(path);
       write_bytes(path / "keep.txt", "someone's notes");
     }},
};

TEST_F(kv_store_test, unusable_file_is_moved_aside_intact_and_a_fresh_store_works) {
  for (std::size_t i = 0; i < std::size(corrupt_cases); ++i) {
    const auto& [name, make] = corrupt_cases[i];
    SCOPED_TRACE(name);
    // Each case gets its own folder, so moved_aside finds only the copy made by that case.
    const fs::path path = dir_ / fmt::format("case{}", i) / "progress.db";
    fs::create_directories(path.parent_path());
    make(path);
    // Taken before open, as this is what the moved copy must match byte for byte.
    const auto original = contents(path);

    engine::kv_store store;
    ASSERT_TRUE(store.open(path.string())) << store.notice();
    const auto moved = moved_aside(path);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(contents(moved[0]), original);
    EXPECT_NE(store.notice().find(moved[0].string()), std::string::npos) << store.notice();
    EXPECT_EQ(store.notice().find('\n'), std::string::npos) << "the notice must be one line";
    EXPECT_FALSE(store.has("gold"));
    ASSERT_TRUE(store.set("gold", 7));
    store.close();

    // The second open must be silent: the fresh file is a sound store and is not moved aside
    // again.
    ASSERT_TRUE(store.open(path.string()));
    EXPECT_TRUE(store.notice().empty()) << store.notice();
    EXPECT_EQ(store.get("gold"), 7);
  }
}

// Formats a time in UTC as the store does in the names of moved files, for example
// 19700101T000000Z for 0. The decoys below block a name only if both formats agree.
std::string utc_stamp(std::time_t when) {
  std::tm utc{};
  gmtime_r(&when, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

TEST_F(kv_store_test, moving_aside_never_replaces_an_earlier_copy_and_takes_side_files_along) {
  // Occupy the names for this second and the next few, so the store has to pick another.
  std::map<fs::path, std::string> decoys;
  const std::time_t now = std::time(nullptr);
  // Covers four seconds, from now to now + 3, so the plain name is still taken if the clock ticks
  // before the store opens.
  for (std::time_t t = now; t <= now + 3; ++t) {
    const fs::path decoy = fmt::format("{}.corrupt-{}", store_path().string(), utc_stamp(t));
    decoys[decoy] = "earlier copy " + utc_stamp(t);
    write_bytes(decoy, decoys[decoy]);
  }
  write_bytes(store_path(), "garbage that is no database at all, long enough to be a file header....");
  // SQLite treats a file with this suffix as the log of the database beside it, so leaving it
  // behind would pair it with the new file.
  write_bytes(fs::path(store_path().string() + "-wal"), "stale log that must not be replayed into the fresh store");
  const std::string original = read_bytes(store_path());

  engine::kv_store store;
  ASSERT_TRUE(store.open(store_path().string())) << store.notice();
  ASSERT_TRUE(store.set("gold", 1));

  std::vector<fs::path> fresh_copies;
  for (const auto& path : moved_aside(store_path())) {
    // Decoys match the same name pattern, so they are left out to find the one copy the store
    // made.
    if (!decoys.contains(path)) fresh_copies.push_back(path);
  }
  ASSERT_EQ(fresh_copies.size(), 1u);
  EXPECT_EQ(read_bytes(fresh_copies[0]), original);
  // The side file takes the copy's new name plus its old suffix, which keeps the pair together.
  EXPECT_EQ(read_bytes(fs::path(fresh_copies[0].string() + "-wal")),
            "stale log that must not be replayed into the fresh store");
  for (const auto& [decoy, bytes] : decoys) EXPECT_EQ(read_bytes(decoy), bytes) << decoy;
}

TEST_F(kv_store_test, unreadable_file_is_moved_aside_for_a_fresh_store) {
  make_store(store_path(), 3);
  const std::string original = read_bytes(store_path());
  fs::permissions(dir_, fs::perms::all);  // the unprivileged user renames inside it
  // No one but root can read the file now. Its folder stays writable, which is what a rename
  // needs.
  fs::permissions(store_path(), fs::perms::none);

  // As root the check runs in a forked child, where a failed EXPECT would be lost with the
  // process. It therefore returns a bool, which becomes the exit code, and prints the notice
  // itself.
  const int result = run_unprivileged([&] {
    engine::kv_store store;
    const bool ok = store.open(store_path().string()) && store.notice().find(".corrupt-") != std::string::npos &&
                    !store.has("key-1") && store.set("gold", 5);
    if (!ok) std::cerr << "unprivileged open: " << store.notice() << '\n';
    return ok;
  });
  if (result == 77) GTEST_SKIP() << "cannot switch to an unprivileged user here";
  ASSERT_EQ(result, 0);

  const auto moved = moved_aside(store_path());
  ASSERT_EQ(moved.size(), 1u);
  // A rename keeps the file's mode, so the copy is still unreadable and needs read permission
  // before its bytes can be compared.
  fs::permissions(moved[0], fs::perms::owner_read);
  EXPECT_EQ(read_bytes(moved[0]), original);
  engine::kv_store store;
  ASSERT_TRUE(store.open(store_path().string()));
  EXPECT_EQ(store.get("gold"), 5);
}

TEST_F(kv_store_test, uncreatable_directory_fails_softly_and_touches_nothing) {
  // A regular file stands where the path needs a directory, so the parent folders cannot be
  // created, not even by root.
  const fs::path blocker = dir_ / "blocker";
  write_bytes(blocker, "a file where a directory should be");
  engine::kv_store store;
  EXPECT_FALSE(store.open((blocker / "saves" / "progress.db").string()));
  EXPECT_NE(store.notice().find("blocker"), std::string::npos) << store.notice();
  EXPECT_FALSE(store.is_open());
  EXPECT_EQ(store.get("gold", 9), 9);
  EXPECT_FALSE(store.has("gold"));
  EXPECT_FALSE(store.set("gold", 1));
  // A batch can be started and filled on a store that never opened; the failure shows only when
  // commit returns false.
  auto batch = store.begin_batch();
  batch.set("gold", 2);
  EXPECT_FALSE(batch.commit());
  EXPECT_EQ(read_bytes(blocker), "a file where a directory should be");
  EXPECT_TRUE(moved_aside(blocker).empty());
}

// Sets or clears an environment variable for one scope.
class scoped_env {
 public:
  scoped_env(const char* name, const std::optional<std::string>& value) : name_(name) {
    // The old value is copied into a string, because the pointer from getenv may no longer be
    // valid once the variable is changed. If the variable was not set, old_ stays empty and the
    // destructor unsets it again.
    if (const char* old = std::getenv(name)) old_ = old;
    apply(value);
  }
  ~scoped_env() { apply(old_); }
  // A copy would restore the variable a second time, at the wrong moment.
  scoped_env(const scoped_env&) = delete;
  scoped_env& operator=(const scoped_env&) = delete;

 private:
  void apply(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // Only the pointer is kept, so the name must outlive this object; the callers pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

// An empty or relative XDG_DATA_HOME counts as unset and falls back to HOME. An override is used
// exactly as given, without the program's name added.
TEST(player_data_dir, follows_override_then_xdg_then_home) {
  const struct {
    std::optional<std::string> xdg_data_home;
    std::string override_dir, expected;
  } cases[] = {
      {"/data/xdg", "", "/data/xdg/sniper"},
      {std::nullopt, "", "/home/player/.local/share/sniper"},
      {"", "", "/home/player/.local/share/sniper"},
      {"relative/xdg", "", "/home/player/.local/share/sniper"},
      {"/data/xdg", "/custom/saves", "/custom/saves"},
  };
  const scoped_env home("HOME", "/home/player");
  for (const auto& [xdg, override_dir, expected] : cases) {
    SCOPED_TRACE(fmt::format("XDG_DATA_HOME={} override={}", xdg.value_or("(unset)"), override_dir));
    // Restored at the end of each round, so no case sees the value of the one before.
    const scoped_env xdg_env("XDG_DATA_HOME", xdg);
    EXPECT_EQ(engine::player_data_dir("sniper", override_dir), expected);
  }
}

TEST(player_settings_file, follows_xdg_config_home_then_home) {
  const struct {
    std::optional<std::string> xdg_config_home;
    std::string expected;
  } cases[] = {
      {"/conf/xdg", "/conf/xdg/sniper/settings"},
      {std::nullopt, "/home/player/.config/sniper/settings"},
      {"relative/xdg", "/home/player/.config/sniper/settings"},
  };
  const scoped_env home("HOME", "/home/player");
  for (const auto& [xdg, expected] : cases) {
    SCOPED_TRACE(fmt::format("XDG_CONFIG_HOME={}", xdg.value_or("(unset)")));
    const scoped_env xdg_env("XDG_CONFIG_HOME", xdg);
    EXPECT_EQ(engine::player_settings_file("sniper"), expected);
  }
}

// The crash test: a child commits batches until killed; every kill must leave one whole generation.

#if defined(__SANITIZE_ADDRESS__)
constexpr int crash_iterations = 80;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int crash_iterations = 80;
#else
constexpr int crash_iterations = 200;
#endif
#else
constexpr int crash_iterations = 200;
#endif

constexpr int keys_per_batch = 50;

// Lives in memory shared with the child, so the parent knows what the child had done when it died.
struct child_progress {
  std::atomic<int> opened_at{-1};  // generation the child found on opening
  std::atomic<int> begun{0};       // generation of the batch being written
  std::atomic<int> committed{0};   // last generation whose commit() returned true
};
static_assert(std::atomic<int>::is_always_lock_free, "shared between processes without locks");

std::vector<std::string> batch_keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < keys_per_batch; ++i) keys.push_back(fmt::format("k{}", i));
  return keys;
}

// Writes the same number to all 50 keys in each batch, so a batch applied in part shows up as keys
// that disagree. It leaves only by _exit or by being killed, which keeps the child from running on
// into the test's own code.
[[noreturn]] void commit_generations_until_killed(const std::string& path, child_progress& progress) {
  const auto keys = batch_keys();
  engine::kv_store store;
  // A notice would mean the last crash damaged the file and it was moved aside.
  if (!store.open(path) || !store.notice().empty()) _exit(2);
  // Continues from what the last child left; a new file has no "k0" and gives 0, so the first
  // batch is generation 1.
  int generation = store.get("k0");
  progress.opened_at = generation;
  for (;;) {
    // begun is raised before the batch and committed only after commit returns. A kill in between
    // leaves begun ahead, which is how the parent recognises an interrupted batch.
    progress.begun = ++generation;
    auto batch = store.begin_batch();
    for (const auto& key : keys) batch.set(key, generation);
    if (!batch.commit()) _exit(3);
    progress.committed = generation;
  }
}

TEST_F(kv_store_test, killed_writer_leaves_one_whole_generation_and_never_loses_a_commit) {
  // MAP_SHARED keeps parent and child on the same memory after fork; with a private mapping the
  // parent would never see the child's counters.
  void* shared = mmap(nullptr, sizeof(child_progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  const std::string path = store_path().string();
  const auto keys = batch_keys();
  // The fixed seed repeats the same waits and delays on each run, but where a kill lands still
  // depends on scheduling.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> commits_to_wait(0, 3), extra_microseconds(0, 4000);

  int last_generation = 0, killed_mid_batch = 0, rolled_back = 0, progressed = 0;
  for (int iteration = 0; iteration < crash_iterations; ++iteration) {
    SCOPED_TRACE(fmt::format("iteration {}", iteration));
    // Builds the counters anew in the same memory before the fork, so nothing from the previous
    // child remains.
    auto* progress = new (shared) child_progress;
    const int wait_for = commits_to_wait(random);
    const auto delay = std::chrono::microseconds(extra_microseconds(random));

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) commit_generations_until_killed(path, *progress);

    // With no commits to wait for, the kill may land while the child is still opening or recovering.
    int status = 0;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Generations count on across children. With last_generation 12 and wait_for 2, the kill waits
    // until generation 14 is committed.
    while (wait_for > 0 && progress->committed.load() < last_generation + wait_for) {
      // With WNOHANG, 0 means the child is still running. Any other result means that it exited
      // through one of its error codes, crashed or could not be waited for.
      ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "child stopped by itself, status " << status;
      ASSERT_LT(std::chrono::steady_clock::now(), give_up) << "child made no progress";
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    std::this_thread::sleep_for(delay);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    // Waiting for the child's end makes the counters final and ensures that it no longer has the
    // file open when the parent opens it.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended on its own, status " << status;

    const int opened_at = progress->opened_at, begun = progress->begun, committed = progress->committed;
    engine::kv_store store;
    ASSERT_TRUE(store.open(path)) << store.notice();
    ASSERT_TRUE(store.notice().empty()) << store.notice();
    const int generation = store.get("k0");
    for (const auto& key : keys) {
      // Generation 0 means that no batch ever reached the file, so none of the keys may exist;
      // otherwise all of them must.
      ASSERT_EQ(store.has(key), generation != 0) << key;
      ASSERT_EQ(store.get(key), generation) << key << ": a batch was applied only in part";
    }
    // It is still -1 if the kill came before the child had opened the store and read its
    // generation.
    if (opened_at >= 0) {
      ASSERT_EQ(opened_at, last_generation) << "the child read a different state";
    }
    // With committed 13 and begun 14, the file may hold 13 or 14, as the kill can land after the
    // data is durable but before commit has returned. A child killed before its first batch leaves
    // both at 0, so the upper bound falls back to last_generation.
    ASSERT_GE(generation, committed) << "a commit that returned true was lost";
    ASSERT_LE(generation, std::max(begun, last_generation)) << "a generation nobody wrote";
    if (begun > committed) {
      ++killed_mid_batch;
      // If the file already holds begun, the batch was durable and only the counter was late, so
      // it does not count as rolled back.
      if (generation < begun) ++rolled_back;
    }
    if (generation > last_generation) ++progressed;
    last_generation = generation;
  }
  munmap(shared, sizeof(child_progress));

  std::cout << fmt::format("[ crash    ] {} kills: {} mid-batch ({} rolled back, the rest already durable), {} advanced, "
                           "final generation {}\n",
                           crash_iterations, killed_mid_batch, rolled_back, progressed, last_generation);
  // Without these the loop could pass while never actually interrupting a batch.
  EXPECT_GE(killed_mid_batch * 2, crash_iterations);
  // A wait of one to three commits always advances the generation, while a wait of 0, drawn about
  // one time in four, may not. Half of the rounds is therefore a bound well below what is
  // expected.
  EXPECT_GE(progressed * 2, crash_iterations);
}

}  // namespace
