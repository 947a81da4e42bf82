/*
 * Checks how the content folder is found from the program's path and how a folder given outright
 * is treated. The fixture tests build small trees in a temporary folder of their own, where a
 * folder counts as content once it has a scenes subfolder, and pass find_content_dir program paths
 * that are never created on disk. The answer is the folder's path, or an empty string with the
 * reason left in the error argument.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/services/content_location.h"

namespace fs = std::filesystem;

namespace {

class content_location_test : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "content_location_test-XXXXXX").string();
    // mkdtemp replaces the X's inside the string it is given, so dir_ can take the name only after
    // this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  fs::path content_at(const fs::path& p) const {
    fs::create_directories(dir_ / p / "scenes");
    return dir_ / p;
  }
  fs::path dir_;
};

TEST_F(content_location_test, FindsTheInstalledTreeThenTheUnpackedOneBesideTheProgram) {
  struct layout {
    const char* content;  // where the content folder is, under the test folder ("" for nowhere)
    const char* program;
    const char* found;  // "" when it must not be found
  };
  // All cases share one test folder, so each has its own top folder and cannot find another's
  // content. The last one has a tree under share, but for "other", which a program named "sniper"
  // must not accept.
  const layout cases[] = {
      {"prefix/share/sniper/content", "prefix/bin/sniper", "prefix/share/sniper/content"},
      {"portable/content", "portable/sniper", "portable/content"},
      {"elsewhere/content", "lost/bin/sniper", ""},
      {"prefix2/share/other/content", "prefix2/bin/sniper", ""},
  };
  for (const auto& c : cases) {
    content_at(c.content);
    std::string error;
    const std::string got = engine::find_content_dir((dir_ / c.program).string(), "sniper", "", error);
    if (*c.found) {
      EXPECT_EQ(got, (dir_ / c.found).string()) << c.program;
      EXPECT_EQ(error, "");
    } else {
      EXPECT_EQ(got, "") << c.program;
      EXPECT_NE(error.find("cannot find the game's content"), std::string::npos) << error;
      EXPECT_NE(error.find("--content-dir"), std::string::npos) << error;
    }
  }
}

TEST_F(content_location_test, AGivenFolderWinsAndIsChecked) {
  // Both folders are usable here, so only the order of preference decides the answer.
  const fs::path mine = content_at("mine");
  content_at("prefix/share/sniper/content");
  std::string error;
  EXPECT_EQ(engine::find_content_dir((dir_ / "prefix/bin/sniper").string(), "sniper", mine.string(), error),
            mine.string());
  fs::create_directories(dir_ / "empty");
  EXPECT_EQ(engine::find_content_dir("", "sniper", (dir_ / "empty").string(), error), "");
  EXPECT_NE(error.find("has no scenes/"), std::string::npos) << error;
  EXPECT_EQ(engine::find_content_dir("", "sniper", (dir_ / "missing").string(), error), "");
  EXPECT_NE(error.find("no such folder"), std::string::npos) << error;
}

TEST(ContentLocation, TheProgramKnowsItsOwnPath) {
  const std::string self = engine::executable_path();
  ASSERT_FALSE(self.empty());
  EXPECT_TRUE(fs::exists(self));
  EXPECT_EQ(fs::path(self).filename(), "engine_test_content_location");
}

}  // namespace
