// The rifle rig's set-up: attributes of the rifle the level is played with, the start view and the
// model set by level, and stored values that lie outside the tables.
#include <string>

#include "engine/components/visual.h"
#include "engine/services/input_state.h"
#include "game/mission/mission_table.h"
#include "game/state/dan_li.h"
#include "test_rifle_fixture.h"

using game::dan_li;
using rifle_test::rifle_world;

namespace {

struct loadout {
  const char* what;
  int wu_qi;
  float own_level;  // the equipped rifle's stored upgrade level
  int lent;         // shi_fou_shi_yong_wu_qi
  int lent_rifle;
  int lent_level;
  int level_code;
  // expected
  int magazine;
  float interval;
  float recoil;
  int damage;
  const char* model;
};

void apply(const loadout& l) {
  dan_li::wu_qi = l.wu_qi;
  dan_li::ju_ji_qiang_shu_xing[static_cast<std::size_t>(std::clamp(l.wu_qi, 0, 11))][6] = l.own_level;
  dan_li::shi_fou_shi_yong_wu_qi = l.lent;
  dan_li::shi_yong_wu_qi = l.lent_rifle;
  dan_li::shi_yong_qian_xie_deng_ji = l.lent_level;
  dan_li::dang_qian_guan_ka = l.level_code;
}

TEST(RifleSetup, AttributesComeFromTheRowAndLevelThisLevelIsPlayedWith) {
  const loadout cases[] = {
      {"own rifle 0 at level 1", 0, 1, 0, 0, 0, 3, 2, 1.71f, 7.6f, 132, "wu_qi/M21"},
      {"own rifle 3 at level 10", 3, 10, 0, 0, 0, 3, 16, 0.75f, 1.75f, 260, "wu_qi/SKS"},
      {"a magazine of 2 at level 5 cuts 3.0 to 3", 0, 5, 0, 0, 0, 3, 3, 1.35f, 6.0f, 180, "wu_qi/M21"},
      {"lent rifle 3 at 10 replaces the equipped 0 at 1", 0, 1, 1, 3, 10, 3, 16, 0.75f, 1.75f, 260, "wu_qi/SKS"},
      {"a lent rifle's own level, not its stored one", 3, 10, 1, 3, 0, 3, 8, 1.5f, 3.5f, 130, "wu_qi/SKS"},
      {"second campaign: the second model set", 3, 10, 0, 0, 0, 25, 16, 0.75f, 1.75f, 260, "wu_qi/SKS_H"},
      // Stored values past the tables are read into range rather than read past them.
      {"rifle 99 is the last rifle", 99, 1, 0, 0, 0, 3, 8, 1.615f, 3.8f, 418, "wu_qi/kalamit_52b_sniper_rifle"},
      {"lent rifle -4 at level 1000 is rifle 0 at 10", 3, 1, 1, -4, 1000, 3, 4, 0.9f, 4.0f, 240, "wu_qi/M21"},
      {"an upgrade level of 50 is 10", 3, 50, 0, 0, 0, 3, 16, 0.75f, 1.75f, 260, "wu_qi/SKS"},
      {"level code 100 plays in the second setting", 0, 1, 0, 0, 0, 100, 2, 1.71f, 7.6f, 132, "wu_qi/M21_H"},
      {"level code -7 plays in the first setting", 0, 1, 0, 0, 0, -7, 2, 1.71f, 7.6f, 132, "wu_qi/M21"},
  };
  for (const loadout& l : cases) {
    SCOPED_TRACE(l.what);
    rifle_world rw;
    apply(l);
    ASSERT_EQ(rw.build(rifle_test::rig_scene(rifle_test::probe_box("target", "ren", {0, 0.5f, 20}))), "");
    auto& rig = rw.rig();
    EXPECT_EQ(rig.zui_da_dan_rong, l.magazine);
    EXPECT_EQ(rig.dang_qian_zi_dan_shu_liang, l.magazine);
    EXPECT_FLOAT_EQ(rig.kai_huo_jian_ge, l.interval);
    EXPECT_FLOAT_EQ(rig.hou_zuo_li_tai_qiang, l.recoil);
    ASSERT_TRUE(rig.qiang);
    ASSERT_NE(rig.qiang->get<engine::visual>(), nullptr);
    EXPECT_EQ(rig.qiang->get<engine::visual>()->model, l.model);
    EXPECT_EQ(rig.qiang->parent(), rig.hu_xi_mu_biao.get());
    // The damage the shot carries.
    ASSERT_TRUE(rw.aim("target"));
    rig.she_xian();
    EXPECT_EQ(rw.comp<rifle_test::hit_probe>("target").last_damage, l.damage);
  }
}

TEST(RifleSetup, TheLevelCodePlacesTheStartView) {
  struct row {
    int level_code;
    float pitch, yaw;
  };
  // 100 and 101, the menu's special codes, lie past the tables and start like the second campaign.
  const row rows[] = {{0, 15, -15}, {19, 15, -15}, {20, 20, 2}, {39, 20, 2}, {100, 20, 2}, {101, 20, 2}, {57, 20, 2}, {-3, 15, -15}};
  for (const row& r : rows) {
    SCOPED_TRACE("level code " + std::to_string(r.level_code));
    rifle_world rw;
    dan_li::dang_qian_guan_ka = r.level_code;
    ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
    auto& rig = rw.rig();
    EXPECT_FLOAT_EQ(rig.X_xuan_zhuan, r.pitch);
    EXPECT_FLOAT_EQ(rig.Y_xuan_zhuan, r.yaw);
    const engine::vec3 e = rig.wan_jia_mo_xing->local_euler_angles();
    EXPECT_NEAR(engine::delta_angle(e.x, r.pitch), 0.0f, 1e-3f);
    EXPECT_NEAR(engine::delta_angle(e.y, r.yaw), 0.0f, 1e-3f);
  }
}

// The desktop's mouse look starts from the level's framed view too: the first frame in which play is
// open takes the look from the mouse angles, and they hold that view, not the horizon.
TEST(RifleSetup, DesktopLooksFromTheLevelsStartViewWithTheCursorLocked) {
  for (const int level_code : {0, 20}) {
    SCOPED_TRACE("level code " + std::to_string(level_code));
    rifle_world rw;
    dan_li::shou_ji_dian_nao = false;
    dan_li::dang_qian_guan_ka = level_code;
    ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
    EXPECT_TRUE(rw.w->input.cursor_locked);
    const bool river_bank = game::campaign_band(level_code)->view == &game::river_bank_view;
    const engine::vec3 start = river_bank ? engine::vec3(15, -15, 0) : engine::vec3(20, 2, 0);
    EXPECT_EQ(rw.rig().camAng, start);
    rw.frames(1);
    const engine::vec3 e = rw.rig().wan_jia_mo_xing->local_euler_angles();
    EXPECT_NEAR(engine::delta_angle(start.x, e.x), 0.0f, 0.5f);
    EXPECT_NEAR(engine::delta_angle(start.y, e.y), 0.0f, 0.5f);
  }
  dan_li::shou_ji_dian_nao = true;
}

TEST(RifleSetup, EmptyModelAndSoundSlotsLeaveARigThatStillWorks) {
  rifle_world rw;
  // What the catalogue holds when the assets are missing.
  dan_li::ju_ji_qiang_MO_XING[0] = "";
  dan_li::xiao_yin_kai_huo = "";
  ASSERT_EQ(rw.build(rifle_test::rig_scene(rifle_test::probe_box("target", "ren", {0, 0.5f, 20}))), "");
  auto& rig = rw.rig();
  ASSERT_TRUE(rig.qiang);
  EXPECT_EQ(rig.qiang->get<engine::visual>(), nullptr);
  for (const auto& a : rig._AudioSource) EXPECT_EQ(a->clip, "");
  // The scope still comes up and goes down, and the rifle still fires and sounds.
  rw.frames(15);
  rw.tap("miao_zhuan_dian_wei_zi");
  rw.frames(30);
  EXPECT_TRUE(rig.M_Z_zhuang_tao);
  rw.tap("miao_zhuan_dian_wei_zi");
  rw.frames(30);
  EXPECT_FALSE(rig.M_Z_zhuang_tao);
  ASSERT_TRUE(rw.aim("target"));
  rw.tap("kai_qiang_dian_wei_zi");
  EXPECT_EQ(rw.comp<rifle_test::hit_probe>("target").hits, 1);
  EXPECT_EQ(rw.plays("qiang_sheng_0"), 1);
}

TEST(RifleSetup, TheLookAtAidNeedsARig) {
  rifle_world rw;
  ASSERT_EQ(rw.build(R"({"objects": [{"name": "floor", "tag": "di_mian",
                         "components": {"collider": {"shape": "box", "size": [10, 1, 10]}}}]})"),
            "");
  EXPECT_FALSE(game::look_at(*rw.w, engine::vec3(0, 0, 10)));
}

}  // namespace
