// What the hit zones count and when they start the bullet camera: hits and headshots into the
// stand-alone missions' counters, kills into the campaign's (both GM_HB and GM_YS), each kill once,
// the deciding kill shown, and nothing at all for a hit on an owner already down.
#include <vector>

#include "game/characters/TU_guai_wu__zhu_yao_mu_biao.h"
#include "game/characters/jing_wei.h"
#include "game/hitzones/jing_wei_GU_TOU.h"
#include "game/mission/GM_HB.h"
#include "game/mission/GM_YS.h"
#include "game/mission/GM_gong_chang.h"
#include "game/mission/GM_he_bian.h"
#include "game/mission/GM_ji_chang.h"
#include "game/player/UI_wan_jia.h"
#include "game/state/dan_li.h"
#include "test_hitzones_fixture.h"

using hitzone_test::camera;
using hitzone_test::one_character;
using hitzone_test::sorted;

namespace {

struct zone_kind {
  const char* zone;
  const char* owner;
  const char* message;
};

// Every entry of every hit-zone class.
const zone_kind all_zones[] = {
    {"guai_wu_gu_tou", "xun_luo_guai_wu", "ji_zhong"},
    {"ji_chang_guai_wu_GU_TOU", "ji_chang_guai_wu", "ji_zhong"},
    {"ji_chang_guai_wu_GU_TOU", "ji_chang_guai_wu", "ji_zhong_YOU_JUN"},
    {"jin_wei_GAO_KONG_gu_ge", "jin_wei_GAO_KONG", "ji_zhong"},
    {"jing_wei_GU_TOU", "jing_wei", "ji_zhong"},
    {"ju_ji_guai_wu_gu_tou", "ju_ji_shou", "ji_zhong"},
    {"jun_guan_GU_TOU", "zhu_yao_mu_biao_guai", "ji_zhong"},
    {"nv_zhu_jue_1_9_GU_TOU", "nv_zhu_jue_1_9", "ji_zhong"},
    {"P_T_guai_wu_1_9_gu_ge", "P_T_guai_wu_1_9", "ji_zhong"},
    {"TU_guai_wu__zhu_yao_mu_biao_GU_TOU", "TU_guai_wu__zhu_yao_mu_biao", "ji_zhong"},
    {"you_jun_GU_GE", "you_jun", "ji_zhong"},
    {"zhong_dong_guai_gu_ge", "zhong_dong_guai", "ji_zhong"},
    {"zhong_jia_bing_GU_TOU", "zhong_jia_bing", "ji_zhong"},
};

struct count_row {
  zone_kind kind;
  const char* head;      // what a hit on bone type 1 counts
  const char* body;      // what a hit on any other handled type counts
  std::vector<int> handled;
};

const char* HB_GC_head =
    "GM_he_bian.bao_tou_shu+1 GM_he_bian.ji_zhong_shu+1 GM_gong_chang.bao_tou_shu+1 GM_gong_chang.ji_zhong_shu+1";
const char* HB_GC_body = "GM_he_bian.ji_zhong_shu+1 GM_gong_chang.ji_zhong_shu+1";
const char* HB_head = "GM_he_bian.bao_tou_shu+1 GM_he_bian.ji_zhong_shu+1";
const char* HB_body = "GM_he_bian.ji_zhong_shu+1";
const char* JC_head = "GM_ji_chang.bao_tou_shu+1 GM_ji_chang.ji_zhong_shu+1";
const char* JC_body = "GM_ji_chang.ji_zhong_shu+1";

const count_row count_rows[] = {
    {all_zones[0], HB_GC_head, HB_GC_body, {1, 2, 3, 4, 5}},
    {all_zones[1], JC_head, JC_body, {1, 2, 3, 4, 5}},
    // The allies' message is an ally's bullet: it counts nothing of the player's.
    {all_zones[2], "", "", {}},
    // The campaign's zones count no hits, only kills.
    {all_zones[3], "", "", {}},
    {all_zones[4], "", "", {}},
    // The enemy sniper fights in the river and in the factory.
    {all_zones[5], HB_GC_head, HB_GC_body, {1, 2, 3, 4, 5}},
    {all_zones[6], HB_head, HB_body, {1, 2, 3, 4, 5}},
    {all_zones[7], HB_head, HB_body, {1, 2, 3, 4, 5}},
    {all_zones[8], HB_head, HB_body, {1, 2, 3, 4, 5}},
    {all_zones[9], "", "", {}},
    {all_zones[10], HB_head, HB_body, {1, 2, 3, 4, 5}},
    {all_zones[11], HB_head, HB_body, {1, 2, 3, 4, 5}},
    {all_zones[12], HB_head, HB_body, {1, 2, 3, 4, 5}},
};

TEST(HitZoneCounters, AHitTheOwnerSurvivesCountsIntoTheRightClasses) {
  for (const auto& row : count_rows) {
    for (int bone = 0; bone <= 6; ++bone) {
      SCOPED_TRACE(std::string(row.kind.zone) + " " + row.kind.message + " bone " + std::to_string(bone));
      one_character c(row.kind.owner, row.kind.zone, bone);
      c.set_hp(1000);
      const bool handled = std::find(row.handled.begin(), row.handled.end(), bone) != row.handled.end();
      EXPECT_EQ(c.hit(99, row.kind.message), sorted(handled ? (bone == 1 ? row.head : row.body) : ""));
    }
  }
}

struct kill_row {
  const char* why;
  zone_kind kind;
  int bone;
  int hp;  // before the hit of 99
  hitzone_test::json owner_fields;
  hitzone_test::json statics;  // "class.field" -> value, set before the hit
  std::string changed;
};

const std::string HB_GC_kill_body = HB_GC_body;
const std::string HB_GC_kill_head = HB_GC_head;

std::vector<kill_row> kill_rows() {
  using hitzone_test::json;
  const json target = {{"mu_biao_K", true}};
  const json moving = {{"yi_dong_zhong", 1.5}, {"shi_fou_yi_dong", true}};
  const json main_target = {{"mu_biao", true}};
  const json main_moving = {{"mu_biao", true}, {"yi_dong_zhong", 1.5}, {"shi_fou_yi_dong", true}};
  const json goal_2 = {{"GM_he_bian.ji_sha_jie_shu_shu_liang", 2}, {"GM_gong_chang.ji_sha_jie_shu_shu_liang", 2}};
  const json goal_gc_1 = {{"GM_he_bian.ji_sha_jie_shu_shu_liang", 2}, {"GM_gong_chang.ji_sha_jie_shu_shu_liang", 1}};
  const json goal_hb_1 = {{"GM_he_bian.ji_sha_jie_shu_shu_liang", 1}, {"GM_gong_chang.ji_sha_jie_shu_shu_liang", 5}};
  const std::string HB = HB_body, HBh = HB_head, JC = JC_body, JCh = JC_head;
  const std::string campaign_head = "GM_HB.bao_tou_shu_liang+1 GM_YS.bao_tou_shu_liang+1";
  const std::string campaign_moving = "GM_HB.yi_dong_bao_tou_shu_liang+1 GM_YS.yi_dong_bao_tou_shu_liang+1";
  const std::string guard_kill = "GM_HB.ji_sha_jing_wei_shu_liang+1 GM_YS.ji_sha_jing_wei_shu_liang+1";
  return {
      // Patrol enemy: only a mission target's deciding kill is shown.
      {"target patrol, last kill", all_zones[0], 2, 80, target, {}, HB_GC_kill_body + " " + camera},
      {"patrol that is no target", all_zones[0], 1, 99, {}, {}, HB_GC_kill_head},
      {"target patrol, two kills to go", all_zones[0], 1, 99, target, goal_2, HB_GC_kill_head},
      {"target patrol, factory needs one", all_zones[0], 3, 50, target, goal_gc_1, HB_GC_kill_body + " " + camera},
      {"target patrol, river needs one", all_zones[0], 5, 99, target, goal_hb_1, HB_GC_kill_body + " " + camera},
      // Left at 1 it falls, so that kill is the deciding one too.
      {"target patrol left at 1 falls", all_zones[0], 2, 81, target, {}, HB_GC_kill_body + " " + camera},
      // Airfield enemy: its own mission's goal, and only the player's bullets.
      {"airfield target, last kill", all_zones[1], 1, 99, target, {{"GM_ji_chang.ji_sha_jie_shu_shu_liang", 1}}, JCh + " " + camera},
      {"airfield target, two to go", all_zones[1], 2, 80, target, {{"GM_ji_chang.ji_sha_jie_shu_shu_liang", 2}}, JC},
      {"airfield enemy that is no target", all_zones[1], 2, 80, {}, {}, JC},
      {"airfield target blown up", all_zones[1], 5, 99, target, {}, JC},
      {"airfield target killed by an ally", all_zones[2], 2, 80, target, {{"GM_ji_chang.ji_sha_jie_shu_shu_liang", 1}}, ""},
      // High guard: its zone counts the guard kill, and the headshot kill.
      {"high guard, head", all_zones[3], 1, 99, {}, {}, guard_kill + " " + campaign_head},
      {"high guard, chest", all_zones[3], 2, 80, {}, {}, guard_kill},
      {"high guard, legs", all_zones[3], 3, 50, {}, {}, guard_kill},
      {"high guard left at 1 lives", all_zones[3], 1, 100, {}, {}, ""},
      // Guard: a headshot kill, and a moving one only with the agent on and faster than 0.1.
      {"guard, head", all_zones[4], 1, 99, {}, {}, campaign_head},
      {"moving guard, head", all_zones[4], 1, 99, moving, {}, campaign_head + " " + campaign_moving},
      {"guard creeping at 0.1", all_zones[4], 1, 99, {{"yi_dong_zhong", 0.1}, {"shi_fou_yi_dong", true}}, {}, campaign_head},
      {"guard whose agent is off", all_zones[4], 1, 99, {{"yi_dong_zhong", 1.5}, {"shi_fou_yi_dong", false}}, {}, campaign_head},
      {"guard, chest", all_zones[4], 2, 80, moving, {}, ""},
      {"guard left at 1 lives", all_zones[4], 1, 100, {}, {}, ""},
      // Enemy sniper: down at 1 already; an explosion kill counts as such.
      {"sniper blown up", all_zones[5], 5, 99, {}, {}, HB_GC_kill_body + " GM_he_bian.bao_zha_ji_sha_de_feng+1 " + camera},
      {"sniper shot in the chest", all_zones[5], 2, 81, {}, {}, HB_GC_kill_body + " " + camera},
      {"sniper, head, mission goes on", all_zones[5], 1, 99, {}, goal_2, HB_GC_kill_head},
      {"sniper left at 2 lives", all_zones[5], 2, 82, {}, {}, HB_GC_kill_body},
      // Officer and contact: the deciding kill is shown, an explosion's only for the officer.
      {"officer, head", all_zones[6], 1, 99, {}, {}, HBh + " " + camera},
      {"officer blown up", all_zones[6], 5, 99, {}, {}, HB + " " + camera},
      {"officer, two kills to go", all_zones[6], 1, 99, {}, goal_2, HBh},
      {"contact, chest", all_zones[11], 2, 80, {}, {}, HB + " " + camera},
      {"contact blown up", all_zones[11], 5, 99, {}, {}, HB},
      {"heroine's attacker, legs", all_zones[8], 4, 50, {}, {}, HB + " " + camera},
      {"heroine's attacker blown up", all_zones[8], 5, 99, {}, {}, HB},
      // Friends and the armoured soldier have no kill handling.
      {"heroine", all_zones[7], 1, 99, {}, {}, HBh},
      {"ally", all_zones[10], 1, 99, {}, {}, HBh},
      {"armoured soldier", all_zones[12], 1, 99, {}, {}, HBh},
      // Campaign main target: kills counted, the bullet camera for the mission's own only.
      {"main target, head", all_zones[9], 1, 99, main_target, {}, campaign_head + " " + camera},
      {"moving main target, head", all_zones[9], 1, 99, main_moving, {}, campaign_head + " " + campaign_moving + " " + camera},
      {"main target, chest", all_zones[9], 2, 80, main_target, {}, camera},
      {"high-value target, head", all_zones[9], 1, 99, {{"mu_biao", false}}, {}, campaign_head},
      {"main target left at 1 lives", all_zones[9], 1, 100, main_target, {}, ""},
  };
}

TEST(HitZoneKills, KillsCountIntoTheirClassesAndTheDecidingKillStartsTheBulletCamera) {
  for (const auto& row : kill_rows()) {
    SCOPED_TRACE(row.why);
    one_character c(row.kind.owner, row.kind.zone, row.bone);
    for (auto it = row.owner_fields.begin(); it != row.owner_fields.end(); ++it) c.set(it.key(), it.value());
    for (auto it = row.statics.begin(); it != row.statics.end(); ++it)
      ASSERT_EQ(game_test::registries().statics.set(it.key(), it.value()), "");
    c.set_hp(row.hp);
    EXPECT_EQ(c.hit(99, row.kind.message), sorted(row.changed));
  }
}

TEST(HitZoneKills, TheBulletCameraBlocksPlayAndRaisesTheRiflesKillMoment) {
  one_character c("jing_wei", "jing_wei_GU_TOU", 1);  // a guard's kill is never shown
  c.set_hp(10);
  c.hit(99);
  EXPECT_FALSE(game::dan_li::kai_qi_jie_mian_cao_zuo);
  EXPECT_FALSE(game::UI_wan_jia::ji_sha_shi_ke_K);

  one_character t("TU_guai_wu__zhu_yao_mu_biao", "TU_guai_wu__zhu_yao_mu_biao_GU_TOU", 2);
  t.set("mu_biao", true);
  t.set_hp(10);
  t.hit(99);
  EXPECT_TRUE(game::dan_li::kai_qi_jie_mian_cao_zuo);
  EXPECT_TRUE(game::UI_wan_jia::ji_sha_shi_ke_K);
}

TEST(HitZoneDeadOwner, AHitOnAnOwnerAlreadyDownChangesAndCountsNothing) {
  for (const auto& kind : all_zones) {
    if (std::string(kind.zone) == "ju_ji_guai_wu_gu_tou") continue;  // the sniper's corpse still takes hits
    for (int hp : {0, -19}) {
      for (int bone = 1; bone <= 5; ++bone) {
        SCOPED_TRACE(std::string(kind.zone) + " " + kind.message + " hp " + std::to_string(hp) + " bone " +
                     std::to_string(bone));
        one_character c(kind.owner, kind.zone, bone);
        c.set("sheng_ming", hp);
        if (c.character->info().field("mu_biao_K")) c.set("mu_biao_K", true);
        if (c.character->info().field("mu_biao")) c.set("mu_biao", true);
        EXPECT_EQ(c.hit(99, kind.message), "");
        EXPECT_EQ(c.hp(), hp);
      }
    }
  }
}

}  // namespace

namespace {

// The characters are down at 0 health, and so are their zones: a guard at exactly 1 is alive, takes
// the next bullet and dies of it, and its kill is counted then.
TEST(HitZoneOneDeathLine, AGuardLeftAtOneStandsAndTheNextBulletKillsIt) {
  one_character c("jing_wei", "jing_wei_GU_TOU", 1, std::nullopt, 1, /*level=*/2);
  ASSERT_EQ(c.hp(), 100);  // 10 x 2 + 80
  // A headshot of 99, as the first rifle at upgrade 1 fires, leaves the guard standing at 1.
  EXPECT_EQ(c.hit(99), "");
  EXPECT_EQ(c.hp(), 1);
  EXPECT_EQ(c.hit(99), sorted("GM_HB.bao_tou_shu_liang+1 GM_YS.bao_tou_shu_liang+1"));
  EXPECT_EQ(c.hp(), -98);
}

TEST(HitZoneOneDeathLine, EveryOwnerAtOneHealthStillTakesTheHit) {
  for (const auto& kind : all_zones) {
    SCOPED_TRACE(std::string(kind.zone) + " " + kind.message);
    one_character c(kind.owner, kind.zone, 2);
    c.set_hp(1);
    c.hit(99, kind.message);
    EXPECT_LT(c.hp(), 1);
  }
}

// Each zone counts its owner's kill once; the owner's other zones then find it down.
TEST(HitZoneKilledOnce, AGuardKilledByAHeadshotIsCountedOnceWhateverHitsItNext) {
  one_character c("jing_wei", "jing_wei_GU_TOU", 1, std::nullopt, /*bone_2=*/1);
  c.set_hp(300);
  EXPECT_EQ(c.hit(319), sorted("GM_HB.bao_tou_shu_liang+1 GM_YS.bao_tou_shu_liang+1"));
  EXPECT_EQ(c.hp(), -19);
  EXPECT_EQ(c.hit(319, "ji_zhong", /*second_part=*/true), "");
  EXPECT_EQ(c.hit(319), "");
  EXPECT_EQ(c.hp(), -19);
}

TEST(HitZoneKilledOnce, ASnipersCorpseStillTakesBulletsButItsKillIsCountedAndShownOnce) {
  one_character c("ju_ji_shou", "ju_ji_guai_wu_gu_tou", 5, std::nullopt, /*bone_2=*/1);
  c.set_hp(50);
  EXPECT_EQ(c.hit(99), sorted(std::string(HB_GC_body) + " GM_he_bian.bao_zha_ji_sha_de_feng+1 " + camera));
  // The rifle has closed the bullet camera again when the next bullet comes. The river still counts
  // hits on the corpse; in the factory a sniper down is done with.
  game::dan_li::kai_qi_jie_mian_cao_zuo = false;
  game::UI_wan_jia::ji_sha_shi_ke_K = false;
  EXPECT_EQ(c.hit(99), sorted(HB_body));
  EXPECT_EQ(c.hit(99, "ji_zhong", /*second_part=*/true), sorted(HB_body));  // a head on a corpse is no headshot
  EXPECT_EQ(c.hp(), 50 - 3 * 99);
  EXPECT_EQ(c.get("ji_zhong_bu_wei").get<int>(), 1);
}

TEST(HitZoneOwner, TheSceneCanNameTheOwnerElseTheZoneLooksUpItsParents) {
  game_test::game_world gw;
  ASSERT_EQ(gw.add(R"({"objects": [
      {"name": "guard", "components": {"jing_wei": {}}},
      {"name": "loose_head", "tag": "ren", "components": {"jing_wei_GU_TOU": {"gu_ge_lei_xing": 1, "jin_wei_": "guard"}}},
      {"name": "stray_part", "tag": "ren", "components": {"jing_wei_GU_TOU": {"gu_ge_lei_xing": 1}}},
      {"name": "bystander", "components": {"jing_wei": {}},
       "children": [{"name": "arm", "children": [
         {"name": "hand", "tag": "ren", "components": {"jing_wei_GU_TOU": {"gu_ge_lei_xing": 2}}}]}]}
  ]})"),
            "");
  gw.frames(1);
  auto* guard = gw.scene().find("guard")->get<game::jing_wei>();
  auto* bystander = gw.scene().find("bystander")->get<game::jing_wei>();
  engine::deliver(*gw.scene().find("loose_head"), "ji_zhong", 30);
  EXPECT_EQ(guard->sheng_ming, 50);
  engine::deliver(*gw.scene().find_path("bystander/arm/hand"), "ji_zhong", 30);
  EXPECT_EQ(bystander->sheng_ming, 80 - 24);
  EXPECT_EQ(gw.scene().find_path("bystander/arm/hand")->get<game::jing_wei_GU_TOU>()->jin_wei_.get(),
            gw.scene().find("bystander"));
  // A part that belongs to nobody ignores the shot.
  EXPECT_EQ(engine::deliver(*gw.scene().find("stray_part"), "ji_zhong", 30), 1);
  EXPECT_EQ(guard->sheng_ming, 50);
  EXPECT_EQ(bystander->sheng_ming, 56);
}

}  // namespace

namespace {

// A prop's accident kill goes past the hit zones: the prop sets the health to 0 and calls za_si_ren().
TEST(AccidentKill, CountsOnBothCampaignManagersOnlyForACharacterTheFallBroughtDown) {
  struct row {
    const char* owner;
    int hp;
    const char* changed;
    int pose;  // 7: the pose it had
  } rows[] = {
      {"jing_wei", 0, "GM_HB.yi_wai_ji_sha_shu_liang+1 GM_YS.yi_wai_ji_sha_shu_liang+1", 4},
      {"jing_wei", 1, "GM_HB.yi_wai_ji_sha_shu_liang+1 GM_YS.yi_wai_ji_sha_shu_liang+1", 4},
      {"jing_wei", 40, "", 7},
      {"TU_guai_wu__zhu_yao_mu_biao", 0, "GM_HB.yi_wai_ji_sha_shu_liang+1 GM_YS.yi_wai_ji_sha_shu_liang+1", 2},
      {"TU_guai_wu__zhu_yao_mu_biao", 1, "GM_HB.yi_wai_ji_sha_shu_liang+1 GM_YS.yi_wai_ji_sha_shu_liang+1", 2},
      {"TU_guai_wu__zhu_yao_mu_biao", 40, "", 7},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.owner) + " at " + std::to_string(r.hp));
    one_character c(r.owner, std::string(r.owner) == "jing_wei" ? "jing_wei_GU_TOU" : "TU_guai_wu__zhu_yao_mu_biao_GU_TOU", 1);
    c.set_hp(r.hp);
    c.set("dang_qian_duo_bi_dian_ID", 7);
    const auto before = hitzone_test::statics_now();
    if (auto* g = c.owner->get<game::jing_wei>()) g->za_si_ren();
    if (auto* t = c.owner->get<game::TU_guai_wu__zhu_yao_mu_biao>()) t->za_si_ren();
    EXPECT_EQ(hitzone_test::changes(before, hitzone_test::statics_now()), sorted(r.changed));
    EXPECT_EQ(c.get("dang_qian_duo_bi_dian_ID").get<int>(), r.pose);
    // The guard drops to 0 itself; the main target leaves its health to the prop.
    EXPECT_EQ(c.hp(), r.hp <= 1 && std::string(r.owner) == "jing_wei" ? 0 : r.hp);
  }
}

}  // namespace

namespace {

// Another shooter's bullet (an ally's, an enemy's, a helicopter's) hurts every character of the
// stand-alone missions but is none of the player's: no hit, no headshot, no bullet camera for the
// kill it makes, on the officer and the enemy sniper as on the soldiers.
TEST(HitZoneShooter, AnotherShootersBulletOnlyLowersHealth) {
  const zone_kind zones[] = {all_zones[0], all_zones[1], all_zones[5],  all_zones[6], all_zones[7],
                             all_zones[8], all_zones[10], all_zones[11], all_zones[12]};
  for (const auto& kind : zones) {
    for (const game::shooter who : {game::shooter::ally, game::shooter::attacker}) {
      SCOPED_TRACE(std::string(kind.zone) + " shooter " + std::to_string(static_cast<int>(who)));
      one_character c(kind.owner, kind.zone, 1);
      if (c.character->info().field("mu_biao_K")) c.set("mu_biao_K", true);
      c.set_hp(60);
      const game::mission_events::firing shot({.who = who});
      EXPECT_EQ(c.hit(99), "");
      EXPECT_LT(c.hp(), 60);
    }
    // The player's own bullet through the same zone counts.
    SCOPED_TRACE(std::string(kind.zone) + " player");
    one_character c(kind.owner, kind.zone, 1);
    c.set_hp(1000);
    const game::mission_events::firing shot({.who = game::shooter::player, .shot = 1});
    EXPECT_NE(c.hit(99), "");
  }
}

}  // namespace
