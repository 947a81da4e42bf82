// The character templates: each a tagged root with its character, an animator and (where the
// character walks) a navigation agent, and a torso, head and legs that the shot can hit and whose
// zones belong to that character. A shot aimed the way the test scripts aim lands on the torso.
#include <set>

#include "engine/components/animator.h"
#include "engine/scene/collider.h"
#include "engine/components/nav_agent.h"
#include "engine/scene/scene.h"
#include "engine/runner/script.h"
#include "game/characters/TU_guai_wu__zhu_yao_mu_biao.h"
#include "game/characters/jing_wei.h"
#include "game/mission/GM_HB.h"
#include "game/player/UI_wan_jia.h"
#include "test_hitzones_fixture.h"

namespace {

using hitzone_test::json;

struct template_row {
  const char* name;  // the template file and the character class
  const char* tag;   // the root's tag ("" none)
  const char* body_tag;
  const char* zone;  // "" for characters nobody shoots
  const char* owner_field;
  bool walks;
};

const template_row template_rows[] = {
    {"jing_wei", "jin_wei", "ren", "jing_wei_GU_TOU", "jin_wei_", true},
    {"TU_guai_wu__zhu_yao_mu_biao", "te_shu_ren", "ren_T", "TU_guai_wu__zhu_yao_mu_biao_GU_TOU", "TU_guai_wu", true},
    {"jin_wei_GAO_KONG", "ren_G", "ren_G", "jin_wei_GAO_KONG_gu_ge", "jin_wei_GAO_KONG", false},
    {"xun_luo_guai_wu", "guai_wu", "ren", "guai_wu_gu_tou", "guai_wu", true},
    {"zhong_jia_bing", "guai_wu", "ren", "zhong_jia_bing_GU_TOU", "zhong_jia_bing", true},
    {"zhu_yao_mu_biao_guai", "guai_wu", "ren", "jun_guan_GU_TOU", "jun_guan", true},
    {"zhong_dong_guai", "guai_wu", "ren", "zhong_dong_guai_gu_ge", "guai_wu", true},
    {"ju_ji_shou", "", "ren", "ju_ji_guai_wu_gu_tou", "guai_wu", false},
    {"you_jun", "you_jun", "ren", "you_jun_GU_GE", "you_jun", true},
    {"nv_zhu_jue_1_9", "", "ren", "nv_zhu_jue_1_9_GU_TOU", "nv_zhu_jue", true},
    {"ji_chang_guai_wu", "guai_wu", "ren", "ji_chang_guai_wu_GU_TOU", "guai_wu", true},
    {"P_T_guai_wu_1_9", "guai_wu", "ren", "P_T_guai_wu_1_9_gu_ge", "guai_wu", true},
    {"nv_zhu_jiao_1", "", "", "", "", true},
    {"guai_wu_JIAO_ben", "guai_wu", "ren", "guai_wu_gu_tou", "guai_wu", true},
};

std::string scene_with(const std::string& template_name) {
  return json({{"objects", json::array({{{"name", "floor"}, {"tag", "di_mian"}, {"position", {0, -0.5, 0}},
                                         {"components", {{"collider", {{"shape", "box"}, {"size", {60, 1, 60}}}}}}},
                                        {{"name", "who"}, {"template", template_name}, {"position", {0, 0, 20}}}})}})
      .dump();
}

/// The body parts the shot meets on its way from `eye` toward `target`, nearest first.
std::vector<engine::object*> body_parts_on_line(engine::scene& s, engine::vec3 eye, engine::vec3 target) {
  std::vector<engine::scene_hit> hits;
  s.ray_all(eye, glm::normalize(target - eye), 1200.0f, hits);
  std::vector<engine::object*> parts;
  for (const auto& h : hits) {
    const std::string& t = h.hit_object->tag();
    if (t == "ren" || t == "ren_T" || t == "ren_G") parts.push_back(h.hit_object);
  }
  return parts;
}

TEST(CharacterTemplates, EachIsATaggedCharacterWithAnAnimatorAndHitZonesThatBelongToIt) {
  for (const auto& row : template_rows) {
    SCOPED_TRACE(row.name);
    game_test::game_world gw;
    game::dan_li::dang_qian_guan_ka = 2;
    ASSERT_EQ(gw.add(scene_with(row.name)), "");
    gw.frames(1);
    engine::object* who = gw.scene().find("who");
    ASSERT_NE(who, nullptr);
    EXPECT_EQ(who->tag(), row.tag);
    EXPECT_NE(who->get(row.name), nullptr);
    ASSERT_NE(who->get<engine::animator>(), nullptr);
    EXPECT_EQ(who->get<engine::animator>()->int_params.count("dong_hua"), 1u);
    EXPECT_EQ(who->get<engine::nav_agent>() != nullptr, row.walks);
    if (std::string(row.zone).empty()) {
      EXPECT_EQ(who->get_in_children<engine::collider>(), nullptr);
      continue;
    }
    std::set<int> bones;
    for (const char* part_name : {"shen_ti", "tou", "tui"}) {
      engine::object* part = who->child(part_name);
      ASSERT_NE(part, nullptr) << part_name;
      EXPECT_EQ(part->tag(), row.body_tag);
      engine::component* zone = part->get(row.zone);
      ASSERT_NE(zone, nullptr) << part_name;
      bones.insert(zone->info().field("gu_ge_lei_xing")->read(zone).get<int>());
      // The zone found its character up the parent chain.
      const json owner = zone->info().field(row.owner_field)->read(zone);
      EXPECT_EQ(owner, "who") << part_name;
    }
    EXPECT_EQ(bones, (std::set<int>{1, 2, 3}));
    // Humanly proportioned: a small round head at the top of a figure about 1.8 high.
    const auto* head = who->child("tou")->get<engine::collider>();
    EXPECT_EQ(head->shape, "sphere");
    EXPECT_LE(head->radius, 0.15f);
    const auto [lo, hi] = head->world_bounds();
    EXPECT_NEAR(hi.y, 1.84f, 0.06f);
    EXPECT_NEAR(who->child("tui")->get<engine::collider>()->world_bounds().first.y, 0.0f, 0.01f);
    // Standing still where it was put.
    gw.frames(30);
    EXPECT_NEAR(glm::length(who->position() - engine::vec3(0, 0, 20)), 0.0f, 1e-3f);
  }
}

TEST(CharacterTemplates, AShotAtAStandingGuardsBoundsCentreHitsTheTorsoOnly) {
  game_test::game_world gw;
  game::dan_li::dang_qian_guan_ka = 2;
  ASSERT_EQ(gw.add(scene_with("jing_wei")), "");
  gw.frames(1);
  engine::object* guard = gw.scene().find("who");
  const engine::vec3 aim = engine::aim_point_of(*guard);
  // From a sniper's perch: level with the guard, then from high above and to the side.
  for (const engine::vec3 eye : {engine::vec3(0, 1.3f, -30), engine::vec3(-15, 12, -40), engine::vec3(20, 25, -10)}) {
    SCOPED_TRACE(eye.y);
    const auto parts = body_parts_on_line(gw.scene(), eye, aim);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]->name(), "shen_ti");
  }
  // What the rifle does with that line: the damage to every body part on it.
  for (engine::object* part : body_parts_on_line(gw.scene(), engine::vec3(0, 10, -30), aim))
    engine::deliver(*part, "ji_zhong", 99);
  EXPECT_EQ(guard->get<game::jing_wei>()->sheng_ming, 100 - 80);
}

TEST(CharacterTemplates, AHeadshotDownTheLineOfTheHeadKillsAMainTargetAndShowsIt) {
  game_test::game_world gw;
  ASSERT_EQ(gw.add(R"({"objects": [{"name": "boss", "template": "TU_guai_wu__zhu_yao_mu_biao", "position": [3, 0, 25],
                                    "components": {"TU_guai_wu__zhu_yao_mu_biao": {"mu_biao": true}}}]})"),
            "");
  gw.frames(1);
  engine::object* boss = gw.scene().find("boss");
  const auto [lo, hi] = boss->child("tou")->get<engine::collider>()->world_bounds();
  const auto parts = body_parts_on_line(gw.scene(), engine::vec3(0, 8, -20), (lo + hi) * 0.5f);
  ASSERT_FALSE(parts.empty());
  EXPECT_EQ(parts[0]->name(), "tou");
  for (engine::object* part : parts) engine::deliver(*part, "ji_zhong", 200);
  EXPECT_LE(boss->get<game::TU_guai_wu__zhu_yao_mu_biao>()->sheng_ming, 0);
  EXPECT_EQ(game::GM_HB::bao_tou_shu_liang, 1);
  EXPECT_TRUE(game::UI_wan_jia::ji_sha_shi_ke_K);
}

}  // namespace
