// The airfield hands out targets: allies to enemies, enemies to allies, helicopters to allies; and
// it is the allies' mission: all six alive for the third task, the last one down loses it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "game/characters/ji_chang_guai_wu.h"
#include "game/mission/level_group.h"
#include "game/mission/mission_table.h"
#include "game/characters/you_jun.h"
#include "game/props/zhi_sheng_ji.h"
#include "engine/scene/ui_widgets.h"
#include "stand_alone_fixture.h"

using game::dan_li;
using game::GM_ji_chang;
using stand_alone_test::json;
using stand_alone_test::mission;

namespace {

json placed(const std::string& name, const char* templ, float x, float z) {
  return {{"name", name}, {"template", templ}, {"position", {x, 0, z}}};
}

/// Allies along x = 0, enemies along x = 20, `helicopters` gunships far off.
json airfield(int allies, int enemies, int helicopters) {
  json o = json::array();
  for (int i = 0; i < allies; ++i) o.push_back(placed("ally_" + std::to_string(i), "you_jun", 0.0f, 4.0f * i));
  for (int i = 0; i < enemies; ++i) o.push_back(placed("enemy_" + std::to_string(i), "ji_chang_guai_wu", 20.0f, 4.0f * i));
  for (int i = 0; i < helicopters; ++i) o.push_back(placed("gunship_" + std::to_string(i), "zhi_sheng_ji", -80.0f, 40.0f * i));
  return o;
}

template <class C>
engine::object* target_of(mission<GM_ji_chang>& l, const std::string& path) {
  C* c = l.at(path).get<C>();
  return c ? c->kai_huo_mu_biao.get() : nullptr;
}

TEST(AirfieldTargets, TheFirstFrameArmsEverySide) {
  // Level 29 sends four helicopters' worth of attackers; the level holds two.
  mission<GM_ji_chang> l(29, {}, airfield(2, 3, 2));
  for (const char* ally : {"ally_0", "ally_1"}) {
    engine::object* t = target_of<game::you_jun>(l, ally);
    ASSERT_NE(t, nullptr) << ally;
    EXPECT_EQ(t->tag(), "guai_wu");
  }
  // Enemy 0 stands nearest to ally 0: the running minimum hands that pair's ally to every enemy.
  for (const char* enemy : {"enemy_0", "enemy_1", "enemy_2"}) {
    engine::object* t = target_of<game::ji_chang_guai_wu>(l, enemy);
    ASSERT_NE(t, nullptr) << enemy;
    EXPECT_EQ(t->name(), "ally_0");
  }
  for (const char* gunship : {"gunship_0/fei_ji", "gunship_1/fei_ji"}) {
    engine::object* t = target_of<game::zhi_sheng_ji>(l, gunship);
    ASSERT_NE(t, nullptr) << gunship;
    EXPECT_EQ(t->tag(), "you_jun");
  }
  EXPECT_EQ(l.m->shang_yi_ci_huo_zhe_you_jun, 6);
}

TEST(AirfieldTargets, NoAllyToGiveLeavesTheEnemiesWithout) {
  mission<GM_ji_chang> l(26, {}, airfield(0, 2, 1));
  for (const char* enemy : {"enemy_0", "enemy_1"}) EXPECT_EQ(target_of<game::ji_chang_guai_wu>(l, enemy), nullptr);
  EXPECT_EQ(target_of<game::zhi_sheng_ji>(l, "gunship_0/fei_ji"), nullptr);
  EXPECT_FALSE(l.shown("ren_wu_shi_bai"));
}

// The level's count of helicopters says how many of the gunships, first found first, are given an
// ally to shoot; each draws its own, and the one whose ally falls draws again among the living.
TEST(AirfieldTargets, TheLevelsHelicoptersEachDrawALivingAlly) {
  struct row {
    int code;
    int gunships;
    int armed;
  };
  for (const row& r : {row{26, 3, 2}, row{29, 4, 4}, row{29, 6, 4}, row{22, 2, 0}}) {
    SCOPED_TRACE(r.code);
    SCOPED_TRACE(r.gunships);
    mission<GM_ji_chang> l(r.code, {}, airfield(6, 1, r.gunships));
    std::set<std::string> drawn;
    for (int i = 0; i < r.gunships; ++i) {
      const engine::object* t = target_of<game::zhi_sheng_ji>(l, "gunship_" + std::to_string(i) + "/fei_ji");
      EXPECT_EQ(t != nullptr, i < r.armed) << "gunship " << i;
      if (!t) continue;
      EXPECT_EQ(t->tag(), "you_jun");
      drawn.insert(t->name());
    }
    // Four draws from six allies, one seed: not all alike.
    if (r.armed == 4) {
      EXPECT_GT(drawn.size(), 1u);
    }
  }

  mission<GM_ji_chang> l(26, {}, airfield(2, 1, 2));
  l.play();
  l.at(target_of<game::zhi_sheng_ji>(l, "gunship_0/fei_ji")->name()).get<game::you_jun>()->sheng_ming = 0;
  l.frames(3);
  for (const char* gunship : {"gunship_0/fei_ji", "gunship_1/fei_ji"}) {
    const engine::object* t = target_of<game::zhi_sheng_ji>(l, gunship);
    ASSERT_NE(t, nullptr) << gunship;
    EXPECT_EQ(t->tag(), "you_jun") << gunship << " still aims at the fallen ally";
  }
}

// A gunship left hovering over the last ally (the other five have fallen) shoots him dead with real
// bullets, and the mission is lost with him.
TEST(AirfieldAllies, AGunshipLeftAloneShootsTheLastAllyDead) {
  mission<GM_ji_chang> l(26, {}, airfield(1, 0, 1));
  auto& gunship = *l.at("gunship_0/fei_ji").get<game::zhi_sheng_ji>();
  ASSERT_EQ(gunship.kai_huo_mu_biao.get(), &l.at("ally_0"));
  gunship.you_xi_bu_zhou = game::zhi_sheng_ji::step_attacking;
  l.at("gunship_0/fei_ji").set_position(l.at("ally_0").position() + engine::vec3(0, 8, 20));
  auto& ally = *l.at("ally_0").get<game::you_jun>();
  const int health = ally.sheng_ming;
  GM_ji_chang::huo_zhe_you_jun = 1;
  l.play();
  l.seconds(1.0f);
  EXPECT_LT(ally.sheng_ming, health) << "a burst struck the ally";
  l.seconds(4.0f);
  EXPECT_FALSE(ally.huo_zhe);
  EXPECT_EQ(GM_ji_chang::huo_zhe_you_jun, 0);
  EXPECT_TRUE(l.shown("ren_wu_shi_bai"));
  EXPECT_EQ(l.text("ren_wu_shi_bai/shuo_ming"), "你的队友全死亡了");
}

TEST(AirfieldAllies, OneLostCostsTheThirdTaskAllLostTheMission) {
  {
    mission<GM_ji_chang> l(21);
    EXPECT_EQ(l.text("ren_wu__mian_ban/ren_wu_3"), "队友全活着");
    GM_ji_chang::huo_zhe_you_jun = 5;
    GM_ji_chang::bao_tou_shu = 2;
    l.win();
    EXPECT_TRUE(l.shown("jie_suan_jie_mian/gou_2"));
    EXPECT_FALSE(l.shown("jie_suan_jie_mian/gou_3"));
    EXPECT_EQ(l.m->wan_cheng_ren_wu_shu, 2);
  }
  {
    mission<GM_ji_chang> l(21);
    l.win();
    EXPECT_TRUE(l.shown("jie_suan_jie_mian/gou_3"));
    EXPECT_EQ(l.text("jie_suan_jie_mian/jie_suan_3"), "队友没有死亡");
  }
  {
    mission<GM_ji_chang> l(21);
    l.play();
    GM_ji_chang::huo_zhe_you_jun = 0;
    l.frames(2);
    EXPECT_TRUE(dan_li::you_xi_shi_bai);
    EXPECT_TRUE(l.shown("ren_wu_shi_bai"));
    EXPECT_EQ(l.text("ren_wu_shi_bai/shuo_ming"), "你的队友全死亡了");
  }
}

// Every airfield code fields its six allies, one at each sandbagged firing position of the world: the
// allies live in the level's group, so a level may set their health, and the third task counts them.
TEST(AirfieldAllies, EveryCodeFieldsSixAlliesOneAtEachFiringPosition) {
  const game::mission_band* band = game::band_managed_by("GM_ji_chang");
  ASSERT_NE(band, nullptr);
  int levels = 0;
  std::vector<int> codes;
  for (int code = band->codes.first; code <= band->codes.last; ++code) codes.push_back(code);
  if (band->set_up_only) codes.push_back(*band->set_up_only);
  for (const int code : codes) {
    const std::string templ = band->template_prefix + std::to_string(code);
    if (!std::filesystem::exists(std::filesystem::path(SNIPER_CONTENT_DIR) / game::level_file(templ))) continue;
    SCOPED_TRACE(templ);
    ++levels;
    engine::scene_document doc;
    ASSERT_EQ(game::read_level_document(SNIPER_CONTENT_DIR, templ, doc), "");
    std::set<std::string> positions;
    int allies = 0;
    for (const auto& child : doc.root["objects"][0]["children"]) {
      if (child.value("tag", "") != "you_jun") continue;
      ++allies;
      const auto& ally = child["components"]["you_jun"];
      if (ally.contains("zhan_dou_wei_zi") && ally["zhan_dou_wei_zi"].is_string())
        positions.insert(ally["zhan_dou_wei_zi"].get<std::string>());
    }
    EXPECT_EQ(allies, 6);
    std::set<std::string> expected;
    for (int n = 0; n < 6; ++n) expected.insert("ji_chang_world/you_jun_zhan_wei/sha_dai_" + std::to_string(n) + "/zhan_wei");
    EXPECT_EQ(positions, expected) << "every airfield code puts one ally at each of the world's six firing positions";
  }
  EXPECT_GE(levels, 6);
}

// The shipped airfield, code 20: allies that really fall count down the allies the mission keeps.
struct airfield_scene : game_test::game_world {
  explicit airfield_scene(int code) {
    dan_li::dang_qian_guan_ka = code;
    dan_li::you_xi_ci_shu = 1;
    EXPECT_EQ(w->load_scene_now("ji_chang"), "");
    frames(1);
    press("ren_wu__mian_ban/que_ren_an_niu");
    frames(30);
  }
  engine::object* ui(const std::string& path) { return scene().find_path("ren_wu_ui/" + path); }
  void press(const std::string& path) {
    engine::object* o = ui(path);
    ASSERT_NE(o, nullptr) << path;
    o->get<engine::ui_button>()->press();
  }
  std::string text(const std::string& path) { return ui(path)->get<engine::ui_text>()->text; }
  /// Ally n of the level falls as a bullet would leave it.
  void ally_down(int n) {
    engine::object* a = scene().find_path("ji_chang_20/jc20_you_jun_" + std::to_string(n));
    ASSERT_NE(a, nullptr) << n;
    a->get<game::you_jun>()->sheng_ming = 0;
  }
};

TEST(AirfieldAllies, InTheShippedLevelOneFallenAllyCostsTheThirdTaskAndAllSixTheMission) {
  {
    airfield_scene l(20);
    l.ally_down(3);
    l.frames(2);
    EXPECT_EQ(GM_ji_chang::huo_zhe_you_jun, 5);
    EXPECT_FALSE(l.ui("ren_wu_shi_bai")->active());
    GM_ji_chang::bao_tou_shu = 2;
    GM_ji_chang::ji_sha_jie_shu_shu_liang = 0;
    l.frames(4 * 60 + 10);
    ASSERT_TRUE(l.ui("jie_suan_jie_mian")->active());
    EXPECT_TRUE(l.ui("jie_suan_jie_mian/gou_2")->active());
    EXPECT_FALSE(l.ui("jie_suan_jie_mian/gou_3")->active());
    EXPECT_EQ(l.text("jie_suan_jie_mian/jie_suan_3"), "队友没有死亡");
  }
  {
    airfield_scene l(20);
    for (int n = 0; n < 5; ++n) l.ally_down(n);
    l.frames(2);
    EXPECT_FALSE(l.ui("ren_wu_shi_bai")->active()) << "one ally still fights";
    l.ally_down(5);
    l.frames(2);
    EXPECT_EQ(GM_ji_chang::huo_zhe_you_jun, 0);
    EXPECT_TRUE(dan_li::you_xi_shi_bai);
    ASSERT_TRUE(l.ui("ren_wu_shi_bai")->active());
    EXPECT_EQ(l.text("ren_wu_shi_bai/shuo_ming"), "你的队友全死亡了");
    l.frames(1);
    EXPECT_EQ(l.scene().find_path("ji_chang_20"), nullptr) << "the level's group goes with the failure";
  }
}

}  // namespace
