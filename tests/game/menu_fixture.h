#pragma once
// The menu scene loaded over a store filled as a test needs, with handy access to its controller and
// its widgets by name.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/scene/ui_widgets.h"
#include "engine/storage/kv_store.h"
#include "game/frontend/jie_mian_UI.h"
#include "game/mission/mission_table.h"
#include "game/state/dan_li.h"
#include "game_world_fixture.h"

namespace menu_test {

/// A content folder that is the real one, but of the stand-alone missions' scenes holds only `name`
/// (none when empty): the shipped one if there is one, else a copy of "Example".
inline std::filesystem::path content_with_stand_alone_scene(const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path real = game_test::content_dir();
  const fs::path dir = fs::temp_directory_path() / ("sniper-menu-content-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "scenes");
  for (const auto& e : fs::directory_iterator(real))
    if (e.path().filename() != "scenes") fs::create_directory_symlink(e.path(), dir / e.path().filename());
  const auto stand_alone = [](const std::string& scene) {
    for (const game::mission_band& b : game::mission_bands)
      if (b.kind == game::mission_kind::stand_alone && scene == b.scene) return true;
    return false;
  };
  for (const auto& e : fs::directory_iterator(real / "scenes"))
    if (!stand_alone(e.path().stem().string())) fs::create_symlink(e.path(), dir / "scenes" / e.path().filename());
  if (!name.empty()) {
    const fs::path shipped = real / "scenes" / (name + ".json");
    if (fs::exists(shipped))
      fs::create_symlink(shipped, dir / "scenes" / (name + ".json"));
    else
      fs::copy_file(real / "scenes" / "Example.json", dir / "scenes" / (name + ".json"));
  }
  return dir;
}

struct menu : game_test::game_world {
  game::jie_mian_UI* ui = nullptr;

  /// Saves the given entries, then opens the menu (over the real content, or the given folder) and runs
  /// its first frame.
  explicit menu(std::initializer_list<std::pair<const char*, int>> saved = {}, std::filesystem::path data = {},
                engine::settings_store* settings = nullptr, std::string content = game_test::content_dir())
      : game_world(std::move(content), std::move(data), settings) {
    for (const auto& [key, value] : saved) w->store().set(key, value);
    open();
  }
  /// Loads the menu scene again, as when a level returns to it.
  void open() {
    // A level the menu started arrives first, as the player would reach it before coming back.
    if (game::dan_li::jin_du && !game::dan_li::jin_du->done()) frames(1);
    const std::string err = w->load_scene_now("UI_jie_miao");
    EXPECT_EQ(err, "");
    frames(1);
    ui = scene().find_component<game::jie_mian_UI>();
    ASSERT_NE(ui, nullptr);
  }
  engine::object& at(const std::string& name) {
    engine::object* o = scene().find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  std::string text(const std::string& name) { return at(name).get<engine::ui_text>()->text; }
  bool shown(const std::string& name) { return at(name).active(); }
  /// Presses the button as a tap would: only a shown one reacts.
  void press(const std::string& name) {
    engine::object& o = at(name);
    ASSERT_TRUE(o.active()) << name << " is hidden";
    o.get<engine::ui_button>()->press();
  }
};

}  // namespace menu_test
