// The menu's settings panel: each row changes its setting at once, within the accepted range, and the
// settings file has the change before the panel is closed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/services/standard_settings.h"
#include "game/frontend/settings_panel.h"
#include "menu_fixture.h"
#include "runner_fixture.h"

using game::dan_li;
using menu_test::menu;

namespace {

// A settings store on a file of its own in a temporary directory, which is removed again with the
// object. A test that hands the store to a menu declares this first, so that the menu, destroyed
// in reverse order, goes before the store it points to.
struct settings_file {
  std::filesystem::path path;
  engine::settings_store store;
  settings_file() {
    static int serial = 0;
    // The process id keeps test processes running side by side apart, and the serial keeps apart
    // the fixtures of one process: the first directory ends in "-1", the next in "-2".
    path = std::filesystem::temp_directory_path() /
           ("sniper-settings-" + std::to_string(::getpid()) + "-" + std::to_string(++serial)) / "settings";
    // A directory left behind under a reused process id would bring old values in, so it goes
    // before the load.
    std::filesystem::remove_all(path.parent_path());
    engine::define_standard_settings(store);
    // No file exists yet, and that must load without complaint. EXPECT rather than ASSERT, since
    // ASSERT returns from the function and a constructor can't do that.
    EXPECT_TRUE(store.load(path.string()).empty());
  }
  ~settings_file() { std::filesystem::remove_all(path.parent_path()); }
  // Reads from the disk afresh on each call, not from the store's memory; a file that can't be
  // opened gives an empty string.
  std::string text() const {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
};

TEST(SettingsPanel, EachRowChangesItsSettingAndTheFileAtOnce) {
  // The stored and the shown form are separate because they can differ: a volume kept as "0.7"
  // reads "70%" on the panel.
  struct row {
    const char* button;
    int presses;
    const char* key;
    const char* stored;
    const char* shown;
  };
  const row rows[] = {
      {"she_zhi_jia_look_sensitivity", 2, "look_sensitivity", "1.2", "1.2"},
      {"she_zhi_jian_scope_sensitivity", 1, "scope_sensitivity", "0.9", "0.9"},
      {"she_zhi_jian_volume", 3, "volume", "0.7", "70%"},
      {"she_zhi_jia_controls_size", 2, "controls_size", "1.2", "120%"},
      {"she_zhi_an_niu_invert_y", 1, "invert_y", "true", "开"},
      {"she_zhi_an_niu_left_handed", 1, "left_handed", "true", "开"},
      {"she_zhi_an_niu_window_mode", 1, "window_mode", "fullscreen", "全屏"},
      {"she_zhi_an_niu_controls", 1, "controls", "desktop", "键盘鼠标"},
      {"she_zhi_an_niu_controls", 2, "controls", "touch", "触屏"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.button);
    // A fresh file and menu for each row, so presses don't add up across rows: the second
    // "controls" row starts from touch again and its two presses go to desktop and back.
    settings_file f;
    menu m({}, {}, &f.store);
    m.press("she_zhi_an_niu");
    ASSERT_TRUE(m.shown("she_zhi_UI"));
    // Taken after the panel is open, so that opening it can't account for the rise.
    const std::uint64_t before = f.store.revision();
    for (int i = 0; i < r.presses; ++i) m.press(r.button);
    EXPECT_GT(f.store.revision(), before);  // the platform applies what moved
    EXPECT_EQ(f.store.text(r.key), r.stored);
    // The closing newline makes the match cover the whole value: "volume=0.7" would also be found
    // in "volume=0.75".
    EXPECT_NE(f.text().find(std::string(r.key) + "=" + r.stored + "\n"), std::string::npos) << f.text();
    EXPECT_EQ(m.text("she_zhi_zhi_" + std::string(r.key)), r.shown);
  }
}

TEST(SettingsPanel, NumbersStopAtTheEndsOfTheirRange) {
  menu m;
  m.press("she_zhi_an_niu");
  for (int i = 0; i < 30; ++i) m.press("she_zhi_jia_volume");
  EXPECT_EQ(m.w->settings().number("volume"), 1.0f);
  EXPECT_EQ(m.text("she_zhi_zhi_volume"), "100%");
  for (int i = 0; i < 30; ++i) m.press("she_zhi_jian_controls_size");
  EXPECT_NEAR(m.w->settings().number("controls_size"), 0.6f, 1e-6);
  // The lower end, 0.05, is itself no multiple of a tenth, which the next press depends on.
  for (int i = 0; i < 200; ++i) m.press("she_zhi_jian_look_sensitivity");
  EXPECT_NEAR(m.w->settings().number("look_sensitivity"), 0.05f, 1e-6);
  // Simply adding a tenth to 0.05 would give 0.15; the press has to land on 0.1.
  m.press("she_zhi_jia_look_sensitivity");  // back onto the steps of a tenth
  EXPECT_NEAR(m.w->settings().number("look_sensitivity"), 0.1f, 1e-6);
}

TEST(SettingsPanel, TheControlSchemeReachesTheGameAndThePanelClosesAgain) {
  menu m;
  EXPECT_TRUE(dan_li::shou_ji_dian_nao);
  m.press("she_zhi_an_niu");
  m.press("she_zhi_an_niu_controls");
  EXPECT_FALSE(dan_li::shou_ji_dian_nao);
  m.press("she_zhi_an_niu_controls");
  EXPECT_TRUE(dan_li::shou_ji_dian_nao);
  m.press("she_zhi_guan_bi");
  EXPECT_FALSE(m.shown("she_zhi_UI"));
  EXPECT_TRUE(m.shown("kai_shi_jie_mian_UI"));
}

// A scheme chosen on the command line is the one in the player's hands: the panel shows it, another
// setting changed keeps it, and a press switches away from it (to what the file may already say).
TEST(SettingsPanel, ShowsAndSwitchesTheSchemeInPlayWhicheverChoseIt) {
  settings_file f;  // the file says touch
  menu m({}, {}, &f.store);
  // Set behind the store's back, so the scheme in play and the stored one now disagree.
  dan_li::shou_ji_dian_nao = false;  // as "--controls desktop" leaves it
  m.w->input.touch_scheme = false;
  m.press("she_zhi_an_niu");
  EXPECT_EQ(m.text("she_zhi_zhi_controls"), "键盘鼠标");
  // Applying the volume must not bring the stored "touch" back into play.
  m.press("she_zhi_jia_volume");
  EXPECT_FALSE(dan_li::shou_ji_dian_nao);
  EXPECT_EQ(m.text("she_zhi_zhi_controls"), "键盘鼠标");
  struct row {
    bool touch;
    const char* shown;
    const char* stored;
  };
  // The first press goes to touch, which the store already holds, so a switch that acted only on a
  // changed stored value would miss it.
  for (const row r : {row{true, "触屏", "touch"}, row{false, "键盘鼠标", "desktop"}}) {
    SCOPED_TRACE(r.stored);
    m.press("she_zhi_an_niu_controls");
    EXPECT_EQ(dan_li::shou_ji_dian_nao, r.touch);
    EXPECT_EQ(m.w->input.touch_scheme, r.touch);  // what the window maps its input by
    EXPECT_EQ(m.text("she_zhi_zhi_controls"), r.shown);
    EXPECT_EQ(f.store.text("controls"), r.stored);
  }
}

TEST(SettingsPanel, TheControlsFlagShowsInThePanel) {
  const std::string open = R"({"frame": 2, "press": "she_zhi_an_niu"})" "\n";
  for (const auto& [flag, shown] : {std::pair{"--controls desktop", "键盘鼠标"}, std::pair{"--controls touch", "触屏"}}) {
    SCOPED_TRACE(flag);
    const auto r = runner_test::run_scene("UI_jie_miao", open, std::string(flag) + " --frames 4");
    ASSERT_EQ(r.code, 0);
    // Keeps a label missing from the dump apart from one that is there with empty text.
    std::string text = "<none>";
    for (const auto& u : r.dump["ui"])
      if (u["path"] == "Canvas/she_zhi_UI/she_zhi_an_niu_controls/she_zhi_zhi_controls") text = u.value("text", "");
    EXPECT_EQ(text, shown);
  }
}

TEST(SettingsPanel, OpensOnTheValuesTheFileHolds) {
  settings_file f;
  // An empty answer means the value was accepted. Both values are set before the menu exists, so
  // the panel has to pick them up without a press on their rows.
  ASSERT_EQ(f.store.set("look_sensitivity", "2.5"), "");
  ASSERT_EQ(f.store.set("left_handed", "true"), "");
  menu m({}, {}, &f.store);
  m.press("she_zhi_an_niu");
  EXPECT_EQ(m.text("she_zhi_zhi_look_sensitivity"), "2.5");
  EXPECT_EQ(m.text("she_zhi_zhi_left_handed"), "开");
  // The settings left alone show their defaults.
  EXPECT_EQ(m.text("she_zhi_zhi_scope_sensitivity"), "1");
  EXPECT_EQ(m.text("she_zhi_zhi_window_mode"), "窗口");
}

}  // namespace
