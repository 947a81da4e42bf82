#pragma once
// A stand-alone mission set up as its scene would set it up, in a small scene of its own: the rifle
// on its post, the mission panels (stand_alone_panels), the river's guide, and the manager wired to
// them, with a coin standing in for each level's group. Counters are raised directly, as the
// characters, hit zones and rifle would raise them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/ui_widgets.h"
#include "game/mission/GM_gong_chang.h"
#include "game/mission/GM_he_bian.h"
#include "game/mission/GM_ji_chang.h"
#include "game/state/dan_li.h"
#include "game_world_fixture.h"

namespace stand_alone_test {

using json = nlohmann::json;

template <class Manager>
inline const char* class_name();
template <>
inline const char* class_name<game::GM_he_bian>() { return "GM_he_bian"; }
template <>
inline const char* class_name<game::GM_gong_chang>() { return "GM_gong_chang"; }
template <>
inline const char* class_name<game::GM_ji_chang>() { return "GM_ji_chang"; }

inline constexpr const char* ui = "ren_wu_ui/";

/// The panel buttons of stand_alone_panels, each bound to the manager of the scene.
inline json buttons_bound_to(const std::string& cls) {
  const std::pair<const char*, const char*> buttons[] = {
      {"zan_ting_an_niu", "zhan_ting_han_shu"},
      {"ren_wu__mian_ban/que_ren_an_niu", "kai_shi_you_xi_an_xia"},
      {"ren_wu__mian_ban/li_kai_you_xi_an_niu", "fan_hui_jie_mian"},
      {"ren_wu__mian_ban/li_kai_you_xi_an_niu/chong_xin_kai_shi_an_niu", "chong_xin_kai_shi_you_xi"},
      {"ren_wu__mian_ban/ji_xu_you_xi_an_niu", "ji_xu_you_xi"},
      {"jie_suan_jie_mian/jiang_li_an_niu", "xian_shi_jiang_li_jie_mian"},
      {"jiang_li_jie_mian/jiang_li_chong_xin_an_niu", "chong_xin_kai_shi_you_xi"},
      {"jiang_li_jie_mian/jiang_li_fan_hui_an_niu", "fan_hui_jie_mian"},
      {"ren_wu_shi_bai/shi_bai_chong_xin_an_niu", "chong_xin_kai_shi_you_xi"},
      {"ren_wu_shi_bai/shi_bai_fan_hui_an_niu", "fan_hui_jie_mian"},
  };
  json overrides = json::object();
  for (const auto& [path, op] : buttons) overrides[path] = {{"components", {{"ui_button", {{"operation", cls + "." + op}}}}}};
  return overrides;
}

/// The manager's fields, wired to the panels and the rifle.
inline json manager_fields(const std::string& cls) {
  const std::string p = ui;
  json f = {
      {"UI_wan_jia_mo_xing", "wan_jia"},
      {"wan_jia_mo_xing", "wan_jia/wan_jia_mo_xing"},
      {"ren_wu__mian_ban", p + "ren_wu__mian_ban"},
      {"ren_wu_1", p + "ren_wu__mian_ban/ren_wu_1"},
      {"ren_wu_2", p + "ren_wu__mian_ban/ren_wu_2"},
      {"ren_wu_3", p + "ren_wu__mian_ban/ren_wu_3"},
      {"que_ren_an_niu", p + "ren_wu__mian_ban/que_ren_an_niu"},
      {"li_kai_you_xi_an_niu", p + "ren_wu__mian_ban/li_kai_you_xi_an_niu"},
      {"ji_xu_you_xi_an_niu", p + "ren_wu__mian_ban/ji_xu_you_xi_an_niu"},
      {"jie_shu_ji_shi_qi", p + "jie_shu_ji_shi_qi"},
      {"jie_suan_jie_mian", p + "jie_suan_jie_mian"},
      {"jiang_li_an_niu", p + "jie_suan_jie_mian/jiang_li_an_niu"},
      {"jiang_li_jie_mian", p + "jiang_li_jie_mian"},
      {"huo_de_jing_bi1", p + "jiang_li_jie_mian/huo_de_jing_bi1"},
      {"huo_de_zhuan_shi1", p + "jiang_li_jie_mian/huo_de_zhuan_shi1"},
      {"ren_wu_shi_bai", p + "ren_wu_shi_bai"},
      {"shi_bai_wen_zi", p + "ren_wu_shi_bai/shuo_ming"},
      {"jia_zai_jin_du", p + "jia_zai_jin_du"},
      {"zan_ting_an_niu", p + "zan_ting_an_niu"},
      {"zui_zhong_de_fen", p + "jie_suan_jie_mian/zui_zhong_de_fen"},
  };
  for (const char* line : {"jie_suan_1", "jie_suan_2", "jie_suan_3", "gou_1", "gou_2", "gou_3", "ming_zhong_lv_de_fen",
                           "bao_tou_de_fen", "qiang_xie_de_fen", "sha_di_shu_de_fen", "yi_dong_ji_sha", "bao_zha_ji_sha",
                           "wei_bei_fa_xian_de_fen", "wei_bao_jing_de_fen", "yi_qiang_shuang_sha_de_fen",
                           "yi_qiang_san_sha_de_fen"})
    f[line] = p + "jie_suan_jie_mian/" + line;
  // A coin stands in for every level's group: the rules need a group, not what is in it.
  f["guan_ka"] = json::array();
  for (int i = 0; i < 11; ++i) f["guan_ka"].push_back("jin_bi");
  if (cls == "GM_he_bian") {
    f["ju_qing_wen_zi"] = "ju_qing_wen_zi";
    f["Canvas"] = p + "zi_mu";
    f["_AudioClip"] = {"yin_yue/bao_jing", "yin_yue/bao_jing"};
    f["you_xi_dao_xiang"] = json::array();
    for (int i = 0; i < 7; ++i) f["you_xi_dao_xiang"].push_back("you_xi_dao_xiang/you_xi_dao_xiang_" + std::to_string(i));
  }
  return f;
}

template <class Manager>
struct mission : game_test::game_world {
  Manager* m = nullptr;

  /// Code `code` set up in its manager's scene, with `extra` objects beside the level (its
  /// characters); `before` runs before the set-up, as the progress a player brings along.
  explicit mission(int code, const std::function<void()>& before = {}, json extra = json::array()) {
    game::dan_li::dang_qian_guan_ka = code;
    game::dan_li::you_xi_ci_shu = 1;
    if (before) before();
    EXPECT_EQ(w->load_scene_now("SampleScene"), "");
    const std::string cls = class_name<Manager>();
    json objects = json::array();
    objects.push_back({{"name", "wan_jia"}, {"template", "rig"}, {"position", {0, 11.6, 0}}});
    objects.push_back({{"name", "ren_wu_ui"}, {"template", "stand_alone_panels"}, {"child_overrides", buttons_bound_to(cls)}});
    if (cls == "GM_he_bian")
      objects.push_back({{"name", "you_xi_dao_xiang"}, {"template", "campaign_guide"}, {"parameters", {{"manager", cls}}}});
    for (const json& o : extra) objects.push_back(o);
    objects.push_back(
        {{"name", "GM"}, {"components", {{"audio_source", {{"clip", "yin_yue/bao_jing"}}}, {cls, manager_fields(cls)}}}});
    EXPECT_EQ(add(json{{"objects", objects}}.dump()), "");
    frames(1);
    m = scene().template find_component<Manager>();
    EXPECT_NE(m, nullptr);
  }
  engine::object& at(const std::string& path) {
    engine::object* o = scene().find_path(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  std::string text(const std::string& path) { return at(ui + path).template get<engine::ui_text>()->text; }
  engine::vec4 colour(const std::string& path) { return at(ui + path).template get<engine::ui_text>()->color; }
  bool shown(const std::string& path) { return at(ui + path).active(); }
  /// Presses the button as a tap would: only a shown one reacts.
  void press(const std::string& path) {
    engine::object& o = at(ui + path);
    ASSERT_TRUE(o.active()) << path << " is hidden";
    o.template get<engine::ui_button>()->press();
  }
  void key(const char* name) {
    w->input.key_down(name);
    frames(1);
    w->input.key_up(name);
  }
  /// Confirms the briefing.
  void play() { press("ren_wu__mian_ban/que_ren_an_niu"); }
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  /// The last kill of the goal now, in play; the settlement comes four seconds later.
  void win() {
    if (shown("ren_wu__mian_ban/que_ren_an_niu")) play();
    Manager::ji_sha_jie_shu_shu_liang = 0;
    seconds(4.2f);
    EXPECT_EQ(m->jie_suan_bu_zhou, 2);
  }
  /// The number at the end of a settlement line.
  int line(const std::string& field, const std::string& label) {
    const std::string t = text("jie_suan_jie_mian/" + field);
    EXPECT_EQ(t.rfind(label, 0), 0u) << t;
    return std::stoi(t.substr(label.size()));
  }
};

inline const engine::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace stand_alone_test
