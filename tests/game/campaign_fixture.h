#pragma once
// A campaign level loaded as the menu would start it, with its manager at hand: the scene "he_bian"
// for GM_HB, "yao_shai" for GM_YS. Counters are raised directly, as the characters, hit zones
// and rifle would raise them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/ui_widgets.h"
#include "game/mission/GM_HB.h"
#include "game/mission/GM_YS.h"
#include "game/mission/mission_table.h"
#include "game/state/dan_li.h"
#include "game_world_fixture.h"

namespace campaign_test {

template <class Manager>
struct level : game_test::game_world {
  Manager* m = nullptr;

  /// Level `code` set up, with the play counter at `plays` (0 means the guide has never been seen);
  /// `before` runs just before the scene loads, as the progress a player brings along.
  explicit level(int code, int plays = 1, const std::function<void()>& before = {}) {
    game::dan_li::dang_qian_guan_ka = code;
    game::dan_li::tong_guo_guan_ka = code;
    game::dan_li::you_xi_ci_shu = plays;
    if (before) before();
    EXPECT_EQ(w->load_scene_now(Manager::rules().band->scene), "");
    m = scene().template find_component<Manager>();
    EXPECT_NE(m, nullptr);
  }
  engine::object& at(const std::string& path) {
    engine::object* o = scene().find_path(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  std::string text(const std::string& path) { return at(path).template get<engine::ui_text>()->text; }
  engine::vec4 colour(const std::string& path) { return at(path).template get<engine::ui_text>()->color; }
  bool shown(const std::string& path) { return at(path).active(); }
  /// Presses the button as a tap would: only a shown one reacts.
  void press(const std::string& path) {
    engine::object& o = at(path);
    ASSERT_TRUE(o.active()) << path << " is hidden";
    o.template get<engine::ui_button>()->press();
  }
  /// Confirms the briefing.
  void play() { press("ren_wu_ui/ren_wu__mian_ban/que_ren_an_niu"); }
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  /// The main target falls now, in play (the briefing is confirmed first if it is still up); the
  /// settlement opens eleven seconds of play later and is run in the frame after.
  void settle() {
    if (shown("ren_wu_ui/ren_wu__mian_ban/que_ren_an_niu")) play();
    Manager::ji_sha_zhu_yao_mu_biao = true;
    frames(11 * 60 + 3);
    EXPECT_EQ(m->jie_suan_bu_zhou, 2);
  }
  /// The number at the end of a settlement line.
  int line(const std::string& field, const std::string& label) {
    const std::string t = text("ren_wu_ui/jie_suan_jie_mian/" + field);
    EXPECT_EQ(t.rfind(label, 0), 0u) << t;
    return std::stoi(t.substr(label.size()));
  }
};

inline const engine::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
inline const engine::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};

/// Calls f(std::type_identity<Manager>{}) with the campaign manager the mission table gives a level code.
template <class F>
void with_manager(int code, F&& f) {
  const game::mission_band* band = game::campaign_band(code);
  ASSERT_NE(band, nullptr) << "level " << code << " is in no campaign";
  const std::string_view manager = band->manager;
  if (manager == "GM_HB") f(std::type_identity<game::GM_HB>{});
  else if (manager == "GM_YS") f(std::type_identity<game::GM_YS>{});
  else FAIL() << "no campaign manager class " << manager;
}

}  // namespace campaign_test
