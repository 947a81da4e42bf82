// The fighters of the stand-alone missions: the allies and the fighting heroine, and the soldiers who
// mirror them (the airfield's enemies, the heroine's attackers). Each runs to its firing position,
// waits, aims, fires bursts of real rays, breaks off a burst when hit, and falls.
#include <string>

#include "engine/components/audio_source.h"
#include "engine/core/messages.h"
#include "game/characters/P_T_guai_wu_1_9.h"
#include "game/characters/ji_chang_guai_wu.h"
#include "game/characters/nv_zhu_jue_1_9.h"
#include "game/characters/you_jun.h"
#include "game/hitzones/nv_zhu_jue_1_9_GU_TOU.h"
#include "game/hitzones/you_jun_GU_GE.h"
#include "game/mission/GM_ji_chang.h"
#include "game/mission/mission_events.h"
#include "test_characters_fixture.h"

using char_test::character;
using char_test::json;
using char_test::yard;
using engine::vec3;
using game::GM_he_bian;
using game::GM_ji_chang;
using game::ji_chang_guai_wu;
using game::nv_zhu_jue_1_9;
using game::P_T_guai_wu_1_9;
using game::you_jun;

namespace {

// Firing positions in the yard's open half, facing +z or -z.
json spot(const std::string& name, vec3 at, float yaw) {
  return {{"name", name}, {"position", {at.x, at.y, at.z}}, {"rotation", {0, yaw, 0}}};
}

// An ally at `from` with its position at `to`, shooting at `target` if given.
json ally(vec3 from, const std::string& to, const std::string& target = "") {
  json f = {{"zhan_dou_wei_zi", to}, {"sheng_ming", 1000}};
  if (!target.empty()) f["kai_huo_mu_biao"] = target;
  return character("ally", "you_jun", from, f);
}

json enemy(const std::string& name, vec3 at, const std::string& to, json extra = json::object()) {
  json f = extra;
  if (!to.empty()) f["zhan_dou_wei_zi"] = to;
  return character(name, "ji_chang_guai_wu", at, f);
}

template <class F>
bool within(yard& y, int frames, F done) {
  return y.frames_until(done, frames) <= frames;
}

TEST(Fighters, AnAllyRunsToItsPositionTakesItsRotationAndDrawsItsWaits) {
  yard y(json::array({spot("wei", {30, 0, -20}, 180), ally({30, 0, -30}, "wei")}));
  auto& a = y.get<you_jun>("ally");
  y.frames(2);
  EXPECT_EQ(y.dong_hua("ally"), 1);
  EXPECT_FALSE(a.dao_da_kai_qiang_dian);
  ASSERT_TRUE(within(y, 8 * 60, [&] { return a.dao_da_kai_qiang_dian; }));
  EXPECT_LT(glm::distance(y.at("ally").position(), y.at("wei").position()), 0.5f);
  EXPECT_NEAR(y.at("ally").euler_angles().y, y.at("wei").euler_angles().y, 0.01f);
  EXPECT_FALSE(y.get<engine::nav_agent>("ally").enabled);
  EXPECT_GE(a.deng_dai_jian_ge, 1.0f);
  EXPECT_LE(a.deng_dai_jian_ge, 5.0f);
  EXPECT_GE(a.kai_huo_jian_ge, 1.0f);
  EXPECT_LE(a.kai_huo_jian_ge, 3.0f);
  // No target: it holds the ready pose and never aims.
  y.seconds(7);
  EXPECT_EQ(y.dong_hua("ally"), 3);
  EXPECT_EQ(a.zhan_dou_bu_zhou, 0);
}

TEST(Fighters, APanelHoldsARunningAllyWhereItIs) {
  yard y(json::array({spot("wei", {30, 0, -20}, 180), ally({30, 0, -30}, "wei")}));
  y.frames(20);
  const vec3 before = y.at("ally").position();
  y.frozen(60);
  EXPECT_LT(glm::distance(y.at("ally").position(), before), 0.05f);
}

// The ally waits, aims for a second, then fires a burst whose bullets reach the enemy's zones through
// the allies' own message: 200 less the limb's half is 100, less the torso's fifth 160.
TEST(Fighters, AnAllysBurstHitsItsTargetWithTheAlliesMessage) {
  yard y(json::array({spot("wei", {30, 0, -20}, 0), spot("di_wei", {30, 0, -17}, 180),
                      ally({30, 0, -20}, "wei", "di"), enemy("di", {30, 0, -17}, "di_wei", {{"sheng_ming", 5000}})}),
         /*level=*/150);
  auto& a = y.get<you_jun>("ally");
  auto& e = y.get<ji_chang_guai_wu>("di");
  ASSERT_EQ(e.sheng_ming, 5000);  // a code without a rule keeps the level's value
  const int before = e.sheng_ming;
  ASSERT_TRUE(within(y, 8 * 60, [&] { return a.zhan_dou_bu_zhou == 1; }));
  EXPECT_EQ(y.dong_hua("ally"), 4);
  ASSERT_TRUE(within(y, 4 * 60, [&] { return a.zhan_dou_bu_zhou == 0; }));
  const int lost = before - e.sheng_ming;
  EXPECT_GT(lost, 0);
  // Every bullet took 100 (legs) or 160 (torso); none struck the head, which takes nothing from allies.
  bool made_of_hits = false;
  for (int legs = 0; legs * 100 <= lost && !made_of_hits; ++legs) made_of_hits = (lost - legs * 100) % 160 == 0;
  EXPECT_TRUE(made_of_hits) << lost;
  // The allies' bullets are not the player's: no hit is counted.
  EXPECT_EQ(GM_ji_chang::ji_zhong_shu, 0);
  EXPECT_EQ(GM_ji_chang::bao_tou_shu, 0);
}

TEST(Fighters, AHitBreaksOffABurstWithoutPausingItsSound) {
  yard y(json::array({spot("wei", {30, 0, -20}, 0), spot("di_wei", {30, 0, -17}, 180),
                      ally({30, 0, -20}, "wei", "di"), enemy("di", {30, 0, -17}, "di_wei", {{"sheng_ming", 50000}})}),
         150);
  auto& a = y.get<you_jun>("ally");
  ASSERT_TRUE(within(y, 8 * 60, [&] { return a.zhan_dou_bu_zhou == 1 && a.mei_yi_qiang_kai_qiang_jian_ge == 0.0f; }));
  y.frames(13);  // one shot fired: its sound runs
  auto& sound = y.get<engine::audio_source>("ally");
  ASSERT_TRUE(sound.playing);
  a.sheng_ming -= 10;
  y.frames(1);
  EXPECT_EQ(a.zhan_dou_bu_zhou, 0);
  EXPECT_EQ(a.shang_yi_ci_sheng_ming, a.sheng_ming);
  EXPECT_FALSE(sound.paused);
}

// The airfield's enemy shoots the ally with 130 through the plain message; the ally's armour takes
// its share. An enemy's bullets are no hits of the player's either.
TEST(Fighters, AnAirfieldEnemyShootsItsAllyFor130LessTheArmour) {
  json a = ally({30, 0, -20}, "wei");
  a["components"]["you_jun"]["sheng_ming"] = 100000;
  yard y(json::array({spot("wei", {30, 0, -20}, 0), spot("di_wei", {30, 0, -17}, 180), a,
                      enemy("di", {30, 0, -17}, "di_wei", {{"kai_huo_mu_biao", "ally"}})}),
         3);
  auto& al = y.get<you_jun>("ally");
  EXPECT_EQ(y.get<ji_chang_guai_wu>("di").sheng_ming, 95);  // 15 x 3 + 50
  const int armour = y.get<game::you_jun_GU_GE>("ally/tui").fang_yu;
  ASSERT_TRUE(within(y, 20 * 60, [&] { return al.sheng_ming < 100000; }));
  EXPECT_EQ((100000 - al.sheng_ming) % std::max(130 - armour, 1), 0);
  EXPECT_EQ(GM_he_bian::ji_zhong_shu, 0);
  EXPECT_FALSE(game::UI_wan_jia::ji_sha_shi_ke_K);
}

// The attacker's bullets reach the heroine for 150 less her armour, and her hit zones count nothing:
// a shot into her head from an enemy's gun is no headshot of the player's.
TEST(Fighters, TheHeroinesAttackerHurtsHerAndCountsNoHitOfThePlayers) {
  yard y(json::array(
      {spot("ta_wei", {30, 0, -20}, 0), spot("gong_wei", {30, 0, -17}, 180),
       character("ta", "nv_zhu_jue_1_9", {30, 0, -20}, {{"zhan_dou_wei_zi", "ta_wei"}, {"sheng_ming", 100000}}),
       character("gong", "P_T_guai_wu_1_9", {30, 0, -17}, {{"zhan_dou_wei_zi", "gong_wei"}, {"nv_jiao_mu_biao", "ta"}})}),
      2);
  auto& h = y.get<nv_zhu_jue_1_9>("ta");
  EXPECT_EQ(y.get<P_T_guai_wu_1_9>("gong").sheng_ming, 80);  // 15 x 2 + 50
  ASSERT_TRUE(within(y, 25 * 60, [&] { return h.sheng_ming < 100000; }));
  const int armour = y.get<game::nv_zhu_jue_1_9_GU_TOU>("ta/tui").fang_yu;
  EXPECT_EQ((100000 - h.sheng_ming) % (150 - armour), 0);
  EXPECT_EQ(GM_he_bian::ji_zhong_shu, 0);
  EXPECT_EQ(GM_he_bian::bao_tou_shu, 0);
  // Straight into her head, as an attacker's gun: health only.
  {
    const game::mission_events::firing gun({.who = game::shooter::attacker});
    engine::deliver(y.at("ta/tou"), "ji_zhong", 150);
  }
  EXPECT_EQ(GM_he_bian::bao_tou_shu, 0);
  // The player's bullet there is a headshot.
  {
    const game::mission_events::firing rifle({.who = game::shooter::player, .shot = 1});
    engine::deliver(y.at("ta/tou"), "ji_zhong", 150);
  }
  EXPECT_EQ(GM_he_bian::bao_tou_shu, 1);
}

// Her first burst has no length, so it ends in its first frame without a shot; she picks the first
// enemy she finds and does not shoot at nobody.
TEST(Fighters, TheHeroinesFirstBurstEndsAtOnceAndLaterOnesLastFourToSix) {
  yard y(json::array({spot("ta_wei", {30, 0, -20}, 0),
                      character("ta", "nv_zhu_jue_1_9", {30, 0, -20}, {{"zhan_dou_wei_zi", "ta_wei"}}),
                      enemy("di", {30, 0, -12}, "di")}),
         150);
  auto& h = y.get<nv_zhu_jue_1_9>("ta");
  ASSERT_TRUE(within(y, 60, [&] { return h.dao_da_kai_qiang_dian; }));
  EXPECT_GE(h.deng_dai_jian_ge, 2.0f);
  EXPECT_LE(h.deng_dai_jian_ge, 4.0f);
  EXPECT_EQ(h.di_ren.get(), &y.at("di"));
  ASSERT_TRUE(within(y, 6 * 60, [&] { return h.zhan_dou_bu_zhou == 1; }));
  y.frames(1);
  EXPECT_EQ(h.zhan_dou_bu_zhou, 0);
  EXPECT_EQ(h._AudioSource_ID, 0);  // no shot was fired
  EXPECT_GE(h.kai_huo_jian_ge, 4.0f);
  EXPECT_LE(h.kai_huo_jian_ge, 6.0f);
  // Her bullets harm nobody.
  const int enemy_health = y.get<ji_chang_guai_wu>("di").sheng_ming;
  y.seconds(20);
  EXPECT_EQ(y.get<ji_chang_guai_wu>("di").sheng_ming, enemy_health);
}

TEST(Fighters, TheHeroineDownFailsTheMissionEveryFrame) {
  yard y(json::array({spot("ta_wei", {30, 0, -20}, 0),
                      character("ta", "nv_zhu_jue_1_9", {30, 0, -20}, {{"zhan_dou_wei_zi", "ta_wei"}})}));
  y.get<nv_zhu_jue_1_9>("ta").sheng_ming = 0;
  y.frames(1);
  EXPECT_TRUE(game::dan_li::you_xi_shi_bai);
  game::dan_li::you_xi_shi_bai = false;
  y.frames(1);
  EXPECT_TRUE(game::dan_li::you_xi_shi_bai);
}

// Each falls once: a corpse with its marker and shadow gone, counted into its mission; an ally left
// at 1 by a bullet still takes the next one and falls of it.
TEST(Fighters, FightersFallOnceAndTheirMissionHearsOfIt) {
  yard y(json::array({spot("wei", {30, 0, -20}, 0), ally({30, 0, -20}, "wei"),
                      enemy("di", {30, 0, -12}, "", {{"mu_biao_K", true}}),
                      character("gong", "P_T_guai_wu_1_9", {20, 0, -12})}),
         150);
  GM_ji_chang::huo_zhe_you_jun = 6;
  GM_ji_chang::ji_sha_jie_shu_shu_liang = 4;
  GM_he_bian::ji_sha_jie_shu_shu_liang = 3;
  EXPECT_TRUE(y.shown("di/miao_zhun_te_xiao"));

  auto& a = y.get<you_jun>("ally");
  a.sheng_ming = 1;
  engine::deliver(y.at("ally/shen_ti"), "ji_zhong", 1);
  y.frames(2);
  y.get<ji_chang_guai_wu>("di").sheng_ming = 0;
  y.get<P_T_guai_wu_1_9>("gong").sheng_ming = -5;
  y.frames(3);
  for (const char* who : {"ally", "di", "gong"}) {
    SCOPED_TRACE(who);
    EXPECT_EQ(y.at(who).tag(), "guai_wu_si_wang");
    EXPECT_EQ(y.dong_hua(who), 10);
    EXPECT_FALSE(y.shown(std::string(who) + "/ying_zi"));
  }
  EXPECT_FALSE(a.huo_zhe);
  EXPECT_FALSE(y.shown("ally/you_jun_te_xiao"));
  EXPECT_FALSE(y.shown("di/miao_zhun_te_xiao"));
  EXPECT_FALSE(y.shown("gong/miao_zhun_te_xiao"));
  EXPECT_EQ(GM_ji_chang::huo_zhe_you_jun, 5);
  EXPECT_EQ(GM_ji_chang::ji_sha_jie_shu_shu_liang, 3);
  EXPECT_EQ(GM_ji_chang::ji_sha_shu_liang, 1);
  EXPECT_EQ(GM_he_bian::ji_sha_jie_shu_shu_liang, 2);
}

// Only the player's bullet starts the kill sequence for the airfield's last target: an enemy's gun
// (a helicopter's burst) bringing it down does not.
TEST(Fighters, OnlyThePlayersBulletStartsTheAirfieldsKillSequence) {
  for (game::shooter who : {game::shooter::attacker, game::shooter::player}) {
    SCOPED_TRACE(static_cast<int>(who));
    yard y(json::array({enemy("di", {30, 0, -12}, "", {{"mu_biao_K", true}, {"sheng_ming", 100}})}), 150);
    GM_ji_chang::ji_sha_jie_shu_shu_liang = 1;
    game::dan_li::kai_qi_jie_mian_cao_zuo = false;
    {
      const game::mission_events::firing shot({.who = who, .shot = who == game::shooter::player ? 1 : 0});
      engine::deliver(y.at("di/shen_ti"), "ji_zhong", 500);
    }
    EXPECT_EQ(game::UI_wan_jia::ji_sha_shi_ke_K, who == game::shooter::player);
    EXPECT_EQ(GM_ji_chang::ji_zhong_shu, who == game::shooter::player ? 1 : 0);
  }
}

}  // namespace
