#pragma once
// The menu scene loaded over a store filled as a test needs, with handy access to its controller and
// its widgets by name.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/components/ui_widgets.h"
#include "engine/storage/kv_store.h"
#include "game/frontend/jie_mian_UI.h"
#include "game/state/dan_li.h"
#include "game_world_fixture.h"

namespace menu_test {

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
