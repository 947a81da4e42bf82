/*
 * Checks the settings store from parsing text to keeping a file on disk. The first tests feed text
 * straight into a store built with the standard definitions, then look at the returned problem
 * lines, the typed values and the text written back. The world test covers whose store a world
 * uses. The remaining tests share a fixture that gives each one its own temporary folder, and
 * compare the file's bytes and mode before and after load and save. Load comes first there,
 * because it ties the store to a path that a later save writes to.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/scene/world.h"
#include "engine/services/settings_store.h"
#include "engine/services/standard_settings.h"

namespace fs = std::filesystem;
using engine::settings_store;

namespace {

// Returned by value, so each caller gets a separate store holding only the defaults. A second call
// gives an untouched baseline to compare a changed store against.
settings_store standard() {
  settings_store s;
  engine::define_standard_settings(s);
  return s;
}

// Binary mode keeps the bytes exact, so the result can be compared with what was written. A file
// that cannot be opened reads as an empty string, which makes the caller's comparison fail instead
// of throwing.
std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// the caller goes on to load it. Existing content is replaced.
void write_all(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Bytes are taken as unsigned because a signed char would make UTF-8 bytes from 0x80 up negative,
// and they would pass for control bytes. A newline counts as one too, so a message that passes is
// also a single line.
bool has_raw_control_bytes(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

TEST(Settings, ReadsEveryStandardKeyTyped) {
  settings_store s = standard();
  const auto problems = s.read_text(
      "# comment\ncontrols=desktop\nlook_sensitivity = 2.5\nscope_sensitivity=0.25\ninvert_y=true\n"
      "volume=0.3\nwindow_mode=fullscreen\nresolution=1920x1080\nrender_scale=0.75\n");
  // The streamed message is evaluated only when the expectation fails, which is exactly when the
  // list has a front element to show.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(s.text("controls"), "desktop");
  EXPECT_FLOAT_EQ(s.number("look_sensitivity"), 2.5f);
  EXPECT_FLOAT_EQ(s.number("scope_sensitivity"), 0.25f);
  EXPECT_TRUE(s.flag("invert_y"));
  EXPECT_FLOAT_EQ(s.number("volume"), 0.3f);
  EXPECT_EQ(s.text("window_mode"), "fullscreen");
  EXPECT_EQ(s.resolution("resolution").width, 1920);
  EXPECT_EQ(s.resolution("resolution").height, 1080);
  // Read as text because this key takes either a number or a word, as the next set shows.
  EXPECT_EQ(s.text("render_scale"), "0.75");
  ASSERT_EQ(s.set("render_scale", "auto"), "") << "a scale is a number or the word auto";
  EXPECT_EQ(s.text("render_scale"), "auto");
  // Reading a key as another kind, or a key nobody defined, gives the empty value, never a guess.
  EXPECT_EQ(s.number("controls"), 0.0f);
  EXPECT_FALSE(s.flag("nobody"));
  EXPECT_EQ(s.resolution("volume").width, 0);
}

TEST(Settings, BadLinesAreReportedOneLineEachNamingWhatIsAccepted) {
  struct bad_case {
    const char* line;
    const char* says;  // the message must contain this
  };
  // Among the number cases, 1e39 is refused as not a number because it is beyond the largest
  // float, about 3.4e38, while 1.5 is a good number that only misses its range.
  const bad_case cases[] = {
      {"controls=joystick", "is not one of touch, desktop; using touch"},
      {"look_sensitivity=fast", "is not a number (0.05 to 10); using 1"},
      {"look_sensitivity=20", "out of range 0.05 to 10; using 1"},
      {"scope_sensitivity=0", "out of range 0.05 to 10; using 1"},
      {"volume=1.5", "out of range 0 to 1; using 1"},
      {"volume=nan", "is not a number"},
      {"volume=1e39", "is not a number"},
      {"invert_y=yes", "is not true or false; using false"},
      {"window_mode=borderless", "is not one of windowed, fullscreen"},
      {"resolution=big", "320x240 to 16384x16384; using 1280x720"},
      {"resolution=100x100", "320x240 to 16384x16384"},
      {"render_scale=0.3", "out of range 0.5 to 1; using auto"},
      {"render_scale=fast", "is not a number (auto or 0.5 to 1); using auto"},
      {"volum=0.5", "unknown key \"volum\" (did you mean volume?)"},
      {"look_sensitivty=2", "(did you mean look_sensitivity?)"},
      {"colour=red", "unknown key \"colour\", kept"},
      {"no equals sign", "expected key=value"},
  };
  // An untouched store, so the loop below can show that a refused line left every defined key at
  // its default.
  const settings_store defaults = standard();
  for (const auto& c : cases) {
    settings_store s = standard();
    const auto problems = s.read_text(std::string(c.line) + "\n");
    // Has to stop the test when it fails, since the next lines index the first problem.
    ASSERT_EQ(problems.size(), 1u) << c.line;
    EXPECT_NE(problems[0].find("settings line 1: "), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find(c.says), std::string::npos) << problems[0];
    // No defined key is close to this one, so a suggestion would only mislead; the misspelt keys
    // in the table do get one.
    if (std::string(c.line) == "colour=red") {
      EXPECT_EQ(problems[0].find("did you mean"), std::string::npos);
    }
    for (const auto& k : s.keys()) EXPECT_EQ(s.text(k.name), defaults.text(k.name)) << c.line << " " << k.name;
  }
}

TEST(Settings, WritingBackKeepsThePlayersLinesAndMendsOnlyWhatChanged) {
  settings_store s = standard();
  const std::string text =
      "# my settings\n"
      "look_sensitivity = 2.5   \n"
      "\n"
      "colour=red\n"
      "volume=7\n"
      "# end\n";
  ASSERT_EQ(s.read_text(text).size(), 2u);  // the unknown key and the bad volume
  ASSERT_EQ(s.set("invert_y", "true"), "");
  // Keys the text never mentioned follow its last line, including invert_y with its new value. The
  // two keys already present are not repeated at the end.
  EXPECT_EQ(s.write_text(),
            "# my settings\n"
            "look_sensitivity = 2.5   \n"  // unchanged: written as the player wrote it
            "\n"
            "colour=red\n"
            "volume=1\n"  // refused: rewritten with the default it now holds
            "# end\n"
            "controls=touch\nscope_sensitivity=1\ninvert_y=true\nwindow_mode=windowed\nresolution=1280x720\n"
            "controls_size=1\nleft_handed=false\nrender_scale=auto\n");
  // A changed value replaces the whole line with plain key=value, so the spaces around the equals
  // sign and at the line's end go, while the comment above it stays.
  ASSERT_EQ(s.set_number("look_sensitivity", 0.75f), "");
  const std::string again = s.write_text();
  EXPECT_NE(again.find("# my settings\nlook_sensitivity=0.75\n"), std::string::npos) << again;

  settings_store back = standard();
  EXPECT_EQ(back.read_text(again).size(), 1u);  // only colour, still kept and still reported
  for (const auto& k : s.keys()) EXPECT_EQ(back.text(k.name), s.text(k.name)) << k.name;
}

TEST(Settings, ChecksEveryWriteAndCountsOnlyRealChanges) {
  settings_store s = standard();
  s.define_text("ad_user", "");
  s.define_number("volume", 0.2f, 0.0f, 5.0f);  // a second definition does not replace the first
  // Taken after the definitions, so only the writes below can move the count.
  const auto start = s.revision();
  EXPECT_EQ(s.set_number("volume", 1.0f), "");  // already the value
  EXPECT_EQ(s.revision(), start);
  // 2 lies inside the 0 to 5 of the second definition but outside the 0 to 1 of the first, so the
  // refusal proves which range is in force.
  EXPECT_EQ(s.set_number("volume", 2.0f), "volume \"2\" is out of range 0 to 1");
  EXPECT_EQ(s.set("volum", "0.5"), "unknown setting \"volum\" (did you mean volume?)");
  // Each setting takes one line of the file, so a value with a line break could not be read back
  // as it was.
  EXPECT_NE(s.set("ad_user", "a\nb"), "");
  EXPECT_EQ(s.revision(), start);
  EXPECT_EQ(s.set("ad_user", "3f9a-用户"), "");
  EXPECT_EQ(s.set_flag("invert_y", true), "");
  // Two writes were accepted with a new value, the user text and the flag. The write of an equal
  // value and the three refused ones add nothing.
  EXPECT_EQ(s.revision(), start + 2);
  EXPECT_EQ(s.text("ad_user"), "3f9a-用户");
  EXPECT_TRUE(s.flag("invert_y"));
  EXPECT_FLOAT_EQ(s.number("volume"), 1.0f);
}

TEST(Settings, MessagesNeverCarryRawControlBytes) {
  settings_store s = standard();
  const auto problems = s.read_text("volume=\x1b[31mred\x07\nwin\x01dow=1\n");
  EXPECT_FALSE(problems.empty());
  for (const auto& p : problems) EXPECT_FALSE(has_raw_control_bytes(p)) << p;
  // The literal is split because b is a hex digit and would otherwise be read as part of the
  // escape before it. The lone 0xff is not valid UTF-8 and is escaped as well, while the valid
  // text below passes unchanged.
  EXPECT_EQ(engine::printable("a\x1b" "b\xff"), "a\\x1bb\\xff");
  EXPECT_EQ(engine::printable("准星"), "准星");
}

TEST(Settings, TheWorldOffersTheProcessStoreOrItsOwnDefaults) {
  engine::class_registry classes;
  engine::statics_registry statics;
  engine::world_config cfg;
  cfg.open_store = false;
  engine::world alone(classes, statics, cfg);
  EXPECT_EQ(alone.settings().text("controls"), "touch");
  EXPECT_EQ(alone.settings().save(), "");  // no file: kept in memory only

  settings_store shared = standard();
  ASSERT_EQ(shared.set("controls", "desktop"), "");
  // The world works on this very store and not on a copy, as the volume set through it shows. The
  // store is declared first, so it outlives the world that points to it.
  cfg.settings = &shared;
  engine::world w(classes, statics, cfg);
  ASSERT_EQ(w.settings().set_number("volume", 0.25f), "");
  EXPECT_FLOAT_EQ(shared.number("volume"), 0.25f);
  EXPECT_EQ(w.settings().text("controls"), "desktop");
}

class settings_file_test : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "settings_test-XXXXXX").string();
    // mkdtemp writes the folder's unique name over the six X's in place, so it needs the string's
    // own writable buffer.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // The overload with an error code keeps a failed cleanup from throwing out of the teardown.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  // Directory iteration promises no order, so callers must not rely on which entry comes first.
  std::vector<fs::path> files() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path());
    return out;
  }
  fs::path dir_;
};

TEST_F(settings_file_test, AMissingFileIsCreatedWithTheDefaultsInItsFolder) {
  const fs::path path = dir_ / "sniper" / "settings";
  settings_store s = standard();
  // Neither the folder nor the file exists yet; the load makes both and reports no problem.
  EXPECT_TRUE(s.load(path.string()).empty());
  const std::string text = read_all(path);
  EXPECT_NE(text.find("controls=touch\n"), std::string::npos) << text;
  EXPECT_NE(text.find("resolution=1280x720\n"), std::string::npos) << text;
  ASSERT_EQ(s.set("controls", "desktop"), "");
  ASSERT_EQ(s.save(), "");
  settings_store back = standard();
  EXPECT_TRUE(back.load(path.string()).empty());
  EXPECT_EQ(back.text("controls"), "desktop");
  EXPECT_EQ(fs::directory_iterator(dir_ / "sniper")->path(), path);  // no temporary file left behind
  // Even under a umask that leaves everything open, the folder made for the file is the player's.
  const fs::path nested = dir_ / "open" / "sniper" / "settings";
  // The umask belongs to the whole process, so it is put back right after the load and the result
  // is checked only afterwards.
  const mode_t old_mask = ::umask(0);
  settings_store fresh = standard();
  const bool clean = fresh.load(nested.string()).empty();
  ::umask(old_mask);
  EXPECT_TRUE(clean);
  // The mask drops the file type bits and leaves the permissions. The check inside is an EXPECT
  // because a fatal assertion cannot be used in a function that returns a value.
  const auto mode_of = [](const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 0777;
  };
  for (const fs::path& folder : {dir_ / "open", dir_ / "open" / "sniper"}) EXPECT_EQ(mode_of(folder), 0700u) << folder;
  // The file keeps the player's identifiers and keys: theirs alone when the game makes it; a mode
  // the player chose stays through a write.
  EXPECT_EQ(mode_of(nested), 0600u);
  // Differs from the 0600 the file was created with, so a save that fell back to the creation mode
  // would show below.
  ASSERT_EQ(::chmod(nested.c_str(), 0640), 0);
  ASSERT_EQ(fresh.set("controls", "desktop"), "");
  ASSERT_EQ(fresh.save(), "");
  EXPECT_EQ(mode_of(nested), 0640u);
}

TEST_F(settings_file_test, ABadValueIsMendedInTheFileAndTheRestKept) {
  const fs::path path = dir_ / "settings";
  write_all(path, "# keep me\nvolume=3\nmy_own_note=hello\n");
  settings_store s = standard();
  const auto problems = s.load(path.string());
  // One for the volume and one for the unknown key, which is reported although its line is kept.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].rfind(path.string() + ": settings line 2: volume \"3\" is out of range 0 to 1", 0), 0u)
      << problems[0];
  // No save is called here: the load itself mends the file, then adds the missing keys after the
  // player's lines.
  EXPECT_EQ(read_all(path).rfind("# keep me\nvolume=1\nmy_own_note=hello\ncontrols=touch\n", 0), 0u) << read_all(path);
}

TEST_F(settings_file_test, ADirectoryAtThePathGivesOneLineAndIsNeverTouched) {
  const fs::path path = dir_ / "settings";
  fs::create_directory(path);
  settings_store s = standard();
  const auto problems = s.load(path.string());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("is a directory"), std::string::npos) << problems[0];
  EXPECT_EQ(s.text("volume"), "1");
  EXPECT_NE(s.save().find("cannot save the settings"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(path));
  // A temporary file left inside the directory by the failed save would show here.
  EXPECT_TRUE(fs::is_empty(path));
}

TEST_F(settings_file_test, BinaryGarbageGivesOneCleanLineAndMovesAsideWhole) {
  const fs::path path = dir_ / "settings";
  std::string garbage;
  // 131 is odd, so any 256 steps in a row give every byte value once, and 4096 steps make 16
  // rounds. The first bytes are 7, 138 and 13, since 2 * 131 + 7 is 269 and 269 - 256 is 13.
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 131 + 7) % 256);
  write_all(path, garbage);
  settings_store s = standard();
  const auto problems = s.load(path.string());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_FALSE(has_raw_control_bytes(problems[0])) << problems[0];
  EXPECT_NE(problems[0].find("not a settings file"), std::string::npos) << problems[0];
  const auto present = files();
  ASSERT_EQ(present.size(), 2u);
  // The listing has no fixed order, so the moved file is whichever of the two is not at the
  // settings path.
  const fs::path moved = present[0] == path ? present[1] : present[0];
  EXPECT_EQ(read_all(moved), garbage);  // nothing of the player's is lost
  EXPECT_NE(read_all(path).find("volume=1\n"), std::string::npos);
}

// Someone else's text at the path is never written: not the defaults, not a change made in play.
TEST_F(settings_file_test, OtherTextGivesOneLineAndIsNeverWritten) {
  const fs::path path = dir_ / "settings";
  const std::string other = "{\n  \"volume\": 0.5,\n  \"fullscreen\": true\n}\n";
  write_all(path, other);
  settings_store s = standard();
  const auto problems = s.load(path.string());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("none of them a known key=value"), std::string::npos) << problems[0];
  EXPECT_NE(problems[0].find("changes to the settings are not saved"), std::string::npos) << problems[0];
  // The change is accepted in memory; only the save that follows is refused.
  ASSERT_EQ(s.set_number("volume", 0.25f), "");
  EXPECT_NE(s.save().find("is not a settings file"), std::string::npos);
  EXPECT_EQ(read_all(path), other);
  EXPECT_EQ(files().size(), 1u) << "no temporary file is left";
}

// A link at the path: the settings are read through it, and a save replaces the link itself by the
// file, so whatever it points at is never written.
TEST_F(settings_file_test, ASaveReplacesALinkAndNeverWritesItsTarget) {
  const fs::path real = dir_ / "dotfiles-settings", link = dir_ / "settings";
  write_all(real, "volume=0.5\n");
  fs::create_symlink(real, link);
  settings_store s = standard();
  EXPECT_TRUE(s.load(link.string()).empty());
  EXPECT_FLOAT_EQ(s.number("volume"), 0.5f);
  ASSERT_EQ(s.set_number("volume", 0.25f), "");
  ASSERT_EQ(s.save(), "");
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(read_all(link).rfind("volume=0.25\n", 0), 0u) << read_all(link);
  EXPECT_EQ(read_all(real), "volume=0.5\n");
}

// A key an earlier version kept in the file is dropped without a word.
TEST_F(settings_file_test, ARetiredKeyIsDroppedQuietly) {
  const fs::path path = dir_ / "settings";
  write_all(path, "# mine\nold_secret=0123\nvolume=0.5\n");
  settings_store s = standard();
  // Must come before the load, or the key would be treated as unknown: reported, and its line
  // kept.
  s.retire("old_secret");
  EXPECT_TRUE(s.load(path.string()).empty());
  EXPECT_EQ(read_all(path).rfind("# mine\nvolume=0.5\n", 0), 0u) << read_all(path);
  EXPECT_EQ(read_all(path).find("old_secret"), std::string::npos);
}

}  // namespace
