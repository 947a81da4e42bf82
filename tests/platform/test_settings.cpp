/*
 * Checks the settings text format in both directions. Parsing returns a settings value and adds a
 * message to the caller's list for a line it cannot use, and formatting must produce text that the
 * parser accepts. The three tests cover good input, bad input one line at a time, and a round
 * trip.
 */
#include <gtest/gtest.h>

#include "platform/settings.h"

namespace {

TEST(Settings, ReadsEveryKey) {
  std::vector<std::string> problems;
  const auto s = platform::parse_settings(
      "# comment\ncontrols=desktop\nlook_sensitivity = 2.5\nscope_sensitivity=0.25\ninvert_y=true\n"
      "volume=0.3\nwindow_mode=fullscreen\nresolution=1920x1080\n",
      problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(s.controls, "desktop");
  EXPECT_FLOAT_EQ(s.look_sensitivity, 2.5f);
  EXPECT_FLOAT_EQ(s.scope_sensitivity, 0.25f);
  EXPECT_TRUE(s.invert_y);
  EXPECT_FLOAT_EQ(s.volume, 0.3f);
  EXPECT_EQ(s.window_mode, "fullscreen");
  EXPECT_EQ(s.width, 1920);
  EXPECT_EQ(s.height, 1080);
}

TEST(Settings, BadValuesAreReportedOneLineEachAndKeepTheDefault) {
  // Covers unknown words, numbers out of range (volume 1.5, resolution 100x100), an unknown key
  // and a line without an equals sign.
  const std::string lines[] = {"controls=joystick", "look_sensitivity=fast", "scope_sensitivity=0",
                               "invert_y=yes",      "volume=1.5",            "window_mode=borderless",
                               "resolution=big",    "resolution=100x100",    "colour=red",
                               "no equals sign"};
  const platform::settings defaults;
  for (const std::string& line : lines) {
    std::vector<std::string> problems;
    const auto s = platform::parse_settings(line + "\n", problems);
    ASSERT_EQ(problems.size(), 1u) << line;
    EXPECT_NE(problems[0].find("line 1"), std::string::npos) << problems[0];
    EXPECT_EQ(s.controls, defaults.controls) << line;
    EXPECT_EQ(s.look_sensitivity, defaults.look_sensitivity) << line;
    EXPECT_EQ(s.volume, defaults.volume) << line;
    EXPECT_EQ(s.width, defaults.width) << line;
  }
}

TEST(Settings, WrittenDefaultsReadBackUnchanged) {
  platform::settings s;
  s.controls = "desktop";
  // Writing fewer than two decimals would break this: 1.75 would come back as 1.8.
  s.look_sensitivity = 1.75f;
  s.invert_y = true;
  s.width = 1600, s.height = 900;
  std::vector<std::string> problems;
  const auto back = platform::parse_settings(platform::format_settings(s), problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(back.controls, "desktop");
  EXPECT_FLOAT_EQ(back.look_sensitivity, 1.75f);
  EXPECT_TRUE(back.invert_y);
  EXPECT_EQ(back.width, 1600);
  EXPECT_EQ(back.height, 900);
}

}  // namespace
