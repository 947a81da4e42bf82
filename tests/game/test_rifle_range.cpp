// The range scene through the real runner, driven by a script as a player would drive it: a shot
// through both guards, a deciding kill on the main target and its bullet camera, a reload, and a shot
// at the armoured soldier. The dump alone shows what happened.
#include <gtest/gtest.h>

#include <string>

#include "runner_fixture.h"

using nlohmann::json;
using runner_test::object_named;
using runner_test::run_result;

namespace {

run_result run_range(const std::string& script, const std::string& flags) {
  return runner_test::run_scene("range", script, flags);
}

TEST(RifleRange, AScriptedAfternoonOnTheRange) {
  const std::string script = R"(
{"frame": 20, "look_at": "range_guard_a"}
{"frame": 20, "touch_down": "kai_qiang_dian_wei_zi", "id": 0}
{"frame": 22, "touch_up": 0}
{"frame": 150, "look_at": "range_target"}
{"frame": 150, "touch_down": "kai_qiang_dian_wei_zi", "id": 0}
{"frame": 152, "touch_up": 0}
{"frame": 440, "touch_down": "huan_dan_jia_diab_ji_wei_zi", "id": 0}
{"frame": 442, "touch_up": 0}
{"frame": 700, "look_at": "range_heavy"}
{"frame": 700, "touch_down": "kai_qiang_dian_wei_zi", "id": 0}
{"frame": 702, "touch_up": 0}
)";
  const run_result start = run_range("", "--frames 1");
  const run_result r = run_range(script, "--frames 720");
  ASSERT_EQ(start.code, 0);
  ASSERT_EQ(r.code, 0);
  ASSERT_TRUE(r.dump.is_object());
  const json& statics = r.dump["statics"];
  for (const char* manager : {"GM_HB", "GM_YS", "GM_he_bian", "GM_gong_chang", "GM_ji_chang"})
    EXPECT_EQ(statics[manager]["kai_qiang_shu"], 3) << manager;
  // The bullet camera ran and handed play back.
  EXPECT_EQ(statics["UI_wan_jia"]["ji_sha_shi_ke_K"], false);
  EXPECT_EQ(statics["dan_li"]["kai_qi_jie_mian_cao_zuo"], false);

  const json* a = object_named(r.dump, "range_guard_a");
  const json* b = object_named(r.dump, "range_guard_b");
  const json* target = object_named(r.dump, "range_target");
  const json* heavy = object_named(r.dump, "range_heavy");
  const json* rig = object_named(r.dump, "wan_jia");
  ASSERT_TRUE(a && b && target && heavy && rig);
  const auto health = [](const json* o, const char* cls) { return (*o)["components"][cls]["sheng_ming"].get<int>(); };
  const json* heavy_at_start = object_named(start.dump, "range_heavy");
  const json* a_at_start = object_named(start.dump, "range_guard_a");
  ASSERT_TRUE(heavy_at_start && a_at_start);
  EXPECT_LT(health(a, "jing_wei"), health(a_at_start, "jing_wei"));
  EXPECT_EQ(health(b, "jing_wei"), health(a, "jing_wei"));
  EXPECT_LE(health(target, "TU_guai_wu__zhu_yao_mu_biao"), 0);
  // Armour 50 takes 50 off the 120 of a new player's rifle 0 (upgrade level 0, as the store gives it).
  EXPECT_EQ(health(heavy, "zhong_jia_bing"), health(heavy_at_start, "zhong_jia_bing") - (120 - 50));
  // Two rounds, a reload to two, one more shot.
  const json& rifle = (*rig)["components"]["UI_wan_jia"];
  EXPECT_EQ(rifle["zui_da_dan_rong"], 2);
  EXPECT_EQ(rifle["dang_qian_zi_dan_shu_liang"], 1);
  EXPECT_EQ(rifle["huan_dan_jia_K"], false);
}

TEST(RifleRange, TheDesktopSchemeShootsWithTheMouse) {
  const std::string script = R"(
{"frame": 20, "look_at": "range_guard_a"}
{"frame": 20, "mouse_down": 0}
{"frame": 21, "mouse_up": 0}
{"frame": 30, "mouse_move": [40, -10]}
)";
  const run_result r = run_range(script, "--controls desktop --frames 60");
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.dump["statics"]["GM_HB"]["kai_qiang_shu"], 1);
  const json* a = object_named(r.dump, "range_guard_a");
  ASSERT_TRUE(a);
  EXPECT_LT((*a)["components"]["jing_wei"]["sheng_ming"].get<int>(),
            (*a)["components"]["jing_wei"]["zui_da_sheng_ming"].get<int>());
}

// A script can aim at one part of a character by its path from the character: the head takes the
// headshot, whichever way the character stands.
TEST(RifleRange, AScriptAimsAtAPartOfACharacterByItsPath) {
  const std::string script = R"(
{"frame": 20, "look_at": "range_guard_a/tou"}
{"frame": 20, "touch_down": "kai_qiang_dian_wei_zi", "id": 0}
{"frame": 22, "touch_up": 0}
)";
  const run_result r = run_range(script, "--frames 40");
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.dump["statics"]["GM_HB"]["bao_tou_shu_liang"], 1);
  EXPECT_EQ(r.dump["statics"]["GM_HB"]["kai_qiang_shu"], 1);
}

}  // namespace
