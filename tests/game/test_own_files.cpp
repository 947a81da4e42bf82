// Every file the game writes in the player's folders is its own: a symbolic link at one of their
// names (planted, or left by another program) never carries a write into the file it points at.
// Each row runs as an ordinary user who could write that file, since root ignores file modes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/services/log_sink.h"
#include "engine/services/settings_store.h"
#include "engine/services/standard_settings.h"
#include "engine/storage/data_folder_lock.h"
#include "engine/storage/kv_store.h"
#include "engine/storage/private_files.h"
#include "game/ads/ad_settings.h"
#include "game/game_classes.h"
#include "game/state/balance_seal.h"
#include "../engine/store_fixture.h"

namespace fs = std::filesystem;
using store_test::read_bytes;
using store_test::write_bytes;

namespace {

constexpr uid_t nobody = 65534;

void hand_to_nobody(const fs::path& root) {
  ASSERT_EQ(::lchown(root.c_str(), nobody, nobody), 0);
  for (const auto& e : fs::recursive_directory_iterator(root)) ASSERT_EQ(::lchown(e.path().c_str(), nobody, nobody), 0);
}

// What the window does with its settings: read them, make the advert user id, change a value, save.
bool play_with_settings(const fs::path& file) {
  engine::settings_store s;
  engine::define_standard_settings(s);
  game::define_settings(s);
  s.load(file.string());
  game::ad_settings::read(s);
  s.set_number("volume", 0.3f);
  s.save();
  return true;
}

bool save_progress(const fs::path& data) {
  engine::kv_store store;
  store.open((data / "progress.db").string());
  engine::kv_store::batch b = store.begin_batch();
  b.set("Jin_Bi", 5);
  engine::log_sink log;
  return game::balance_seal::commit_sealed(b, data.string(), 5, 0, log);
}

bool is_plain_file(const fs::path& p) { return fs::is_regular_file(fs::symlink_status(p)); }

TEST(OwnFiles, NoWriteFollowsALinkIntoAForeignFile) {
  struct row {
    const char* what;
    const char* foreign_text;  // what the linked file holds
    const char* link;          // the game's name that is a link, under the work folder
    std::function<bool(const fs::path& work)> act;  // run as the ordinary user
    std::function<void(const fs::path& work)> after;
  };
  const row rows[] = {
      {"settings linked to a note", "my notes\nbuy milk\ncall home\n", "config/settings",
       [](const fs::path& w) { return play_with_settings(w / "config/settings"); },
       [](const fs::path& w) { EXPECT_TRUE(fs::is_symlink(w / "config/settings")) << "a file not of settings is left alone"; }},
      {"settings linked to a settings file elsewhere", "volume=0.5\n", "config/settings",
       [](const fs::path& w) { return play_with_settings(w / "config/settings"); },
       [](const fs::path& w) {
         EXPECT_TRUE(is_plain_file(w / "config/settings")) << "the save replaced the link";
         EXPECT_NE(read_bytes(w / "config/settings").find("volume=0.3"), std::string::npos);
       }},
      {"store linked to an empty file", "", "data/progress.db", [](const fs::path& w) { return save_progress(w / "data"); },
       [](const fs::path& w) { EXPECT_TRUE(is_plain_file(w / "data/progress.db")); }},
      {"seal key linked", "", "data/progress.key", [](const fs::path& w) { return save_progress(w / "data"); },
       [](const fs::path& w) {
         EXPECT_TRUE(is_plain_file(w / "data/progress.key")) << "a new key replaced the link";
         EXPECT_EQ(fs::status(w / "data/progress.key").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
       }},
      {"lock linked", "", "data/progress.lock",
       [](const fs::path& w) {
         engine::data_folder_lock lock;
         return lock.take((w / "data").string()) == engine::data_folder_lock::outcome::held;
       },
       [](const fs::path& w) { EXPECT_TRUE(is_plain_file(w / "data/progress.lock")); }},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    std::string pattern = (fs::temp_directory_path() / "sniper-own-files-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path work = pattern;
    fs::create_directories(work / "config");
    fs::create_directories(work / "data");
    const fs::path foreign = work / "foreign";
    write_bytes(foreign, r.foreign_text);
    fs::create_symlink(foreign, work / r.link);
    hand_to_nobody(work);
    ASSERT_EQ(::chmod(foreign.c_str(), 0644), 0) << "the player could write the file";

    const int result = store_test::run_unprivileged([&] { return r.act(work); });
    if (result == 77) GTEST_SKIP() << "cannot switch to an unprivileged user here";
    EXPECT_EQ(result, 0);
    EXPECT_EQ(read_bytes(foreign), r.foreign_text) << "the linked file was written";
    r.after(work);
    fs::remove_all(work);
  }
}

TEST(OwnFiles, AScreenshotFolderThatIsALinkIsRefused) {
  std::string pattern = (fs::temp_directory_path() / "sniper-own-folder-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path work = pattern, elsewhere = work / "elsewhere";
  fs::create_directories(elsewhere);
  fs::create_symlink(elsewhere, work / "screenshots");
  EXPECT_NE(engine::make_own_folder(work / "screenshots").find("symbolic link"), std::string::npos);
  EXPECT_EQ(engine::make_own_folder(work / "shots"), "");
  EXPECT_TRUE(fs::is_directory(work / "shots"));
  fs::remove_all(work);
}

}  // namespace
