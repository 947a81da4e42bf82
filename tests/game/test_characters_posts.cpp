// The characters that never walk: the high guard on its roof, radioing when alerted and falling onto
// whoever stands below its landing point once dead, and the enemy sniper of the stand-alone missions.
#include <set>
#include <vector>

#include "engine/core/messages.h"
#include "game/mission/GM_gong_chang.h"
#include "test_characters_fixture.h"

using char_test::character;
using char_test::json;
using char_test::yard;
using engine::vec3;
using game::GM_HB;
using game::GM_YS;
using game::jin_wei_GAO_KONG;
using game::jing_wei;
using game::ju_ji_shou;
using game::TU_guai_wu__zhu_yao_mu_biao;

namespace {

// ---------------------------------------------------------------- high guard

json high_guard(bool forward_fall = false) {
  return character("gao", "jin_wei_GAO_KONG", {30, 8, 30}, {{"xia_luo_wei_zi", "luo_di"}, {"xia_luo_Z_Y", forward_fall}});
}

TEST(HighGuard, AHitStartsEightSecondsOfRadioThatNoLaterQuietStops) {
  yard y(json::array({high_guard()}));
  auto& h = y.get<jin_wei_GAO_KONG>("gao");
  y.seconds(3);
  EXPECT_FALSE(h.fa_shi_ti_K);
  EXPECT_FALSE(y.shown("gao/dui_jiang_ji"));
  h.sheng_ming -= 30;
  y.frames(1);
  EXPECT_TRUE(h.fa_shi_ti_K);
  EXPECT_EQ(h.zui_da_sheng_ming, h.sheng_ming);
  EXPECT_EQ(game::UI_wan_jia::bao_jing_shu_liang, 1);
  EXPECT_TRUE(GM_HB::you_ren_fa_xian_le);
  EXPECT_TRUE(GM_YS::you_ren_fa_xian_le);
  EXPECT_EQ(y.dong_hua("gao"), 3);
  EXPECT_TRUE(y.shown("gao/dui_jiang_ji"));
  const int radio = y.frames_until([] { return game::dan_li::bao_jing_K; }, 900);
  EXPECT_NEAR(radio, 8 * 60 - 1, 2);
  EXPECT_EQ(game::UI_wan_jia::bao_jing_shu_liang, 1);
}

TEST(HighGuard, KilledWithinItsEightSecondsItRaisesNoAlarm) {
  yard y(json::array({high_guard()}));
  GM_HB::huo_zhe_jing_wei = GM_YS::huo_zhe_jing_wei = 3;
  auto& h = y.get<jin_wei_GAO_KONG>("gao");
  h.fa_shi_ti_K = true;  // the corpse watch saw a body near it
  y.seconds(5);
  EXPECT_EQ(game::UI_wan_jia::bao_jing_shu_liang, 1);
  h.sheng_ming = 0;
  y.seconds(10);
  EXPECT_FALSE(game::dan_li::bao_jing_K);
  EXPECT_FALSE(h.huo_zhe);
  EXPECT_EQ(game::UI_wan_jia::bao_jing_shu_liang, 0);
  EXPECT_FALSE(y.shown("gao/dui_jiang_ji"));
  EXPECT_FALSE(y.shown("gao/ying_zi"));
  EXPECT_EQ(y.dong_hua("gao"), 2);
}

// The kill sequence of a won mission freezes play while the main target's death waits: a high guard
// radioing meanwhile must not fail that mission.
TEST(HighGuard, ItsRadioCallWaitsWhilePlayIsFrozen) {
  yard y(json::array({high_guard()}));
  auto& h = y.get<jin_wei_GAO_KONG>("gao");
  h.sheng_ming -= 30;
  y.seconds(2);
  y.frozen(60 * 10);
  EXPECT_FALSE(game::dan_li::bao_jing_K);
  EXPECT_NEAR(h.bao_jing_dao_ji_shi, 6.0f, 0.05f);
  const int rest = y.frames_until([] { return game::dan_li::bao_jing_K; }, 900);
  EXPECT_NEAR(rest, 6 * 60, 2);
}

struct fall_row {
  bool forward_fall;  // xia_luo_Z_Y
  int pose;
};

TEST(HighGuard, ItsDeathSendsItDownOntoTheLandingWhereItCrushesThoseWithinFiveOnce) {
  for (const fall_row r : {fall_row{false, 2}, fall_row{true, 1}}) {
    SCOPED_TRACE(r.forward_fall);
    yard y(json::array({high_guard(r.forward_fall), character("near", "jing_wei", {32, 0, 30}),
                        character("far", "jing_wei", {36, 0, 30}),
                        character("boss", "TU_guai_wu__zhu_yao_mu_biao", {30, 0, 33})}));
    GM_HB::huo_zhe_jing_wei = GM_YS::huo_zhe_jing_wei = 4;
    auto& h = y.get<jin_wei_GAO_KONG>("gao");
    // The scene's trigger means nothing while it lives.
    engine::deliver(y.at("gao"), "xia_luo");
    y.frames(30);
    EXPECT_FALSE(h.xia_luo_K);
    EXPECT_NEAR(y.at("gao").position().y, 8.0f, 1e-4f);

    h.sheng_ming = 0;
    y.frames(1);
    EXPECT_EQ(y.dong_hua("gao"), r.pose);
    EXPECT_EQ(GM_HB::huo_zhe_jing_wei, 3);
    const int fell = y.frames_until([&] { return !h.xia_luo_si_wang_yi_ci; }, 300);
    EXPECT_LT(fell, 300);
    EXPECT_FLOAT_EQ(y.anim("gao").speed, 0.8f);
    y.frames_until([&] { return !h.xia_luo_K; }, 300);
    EXPECT_FALSE(h.xia_luo_K);
    EXPECT_LT(y.at("gao").position().y, 0.0f);
    EXPECT_EQ(y.at("gao").tag(), "guai_wu_si_wang");
    y.frames(2);
    EXPECT_FALSE(y.get<jing_wei>("near").huo_zhe);
    EXPECT_TRUE(y.get<jing_wei>("far").huo_zhe);
    EXPECT_FALSE(y.get<TU_guai_wu__zhu_yao_mu_biao>("boss").huo_zhe);
    EXPECT_FLOAT_EQ(y.anim("near").get_float("si_wang"), 4.0f);
    EXPECT_EQ(GM_HB::yi_wai_ji_sha_shu_liang, 2);
    EXPECT_EQ(GM_YS::yi_wai_ji_sha_shu_liang, 2);
    // Its death and its landing each take one off the living; the two crushed take theirs.
    EXPECT_EQ(GM_HB::huo_zhe_jing_wei, 0);
    EXPECT_EQ(GM_YS::huo_zhe_jing_wei, 0);
    // A guard that walks onto the spot afterwards is not crushed again.
    y.at("far").set_position({30, 0, 31});
    y.seconds(2);
    EXPECT_TRUE(y.get<jing_wei>("far").huo_zhe);
    EXPECT_EQ(GM_HB::yi_wai_ji_sha_shu_liang, 2);
  }
}

// The rifle's kill of a main target freezes play behind the bullet camera; a guard the same volley
// killed waits there for its fall. The high guard, killed too, falls meanwhile and lands on both: the
// dead guard is no accident, the living target beside it is, counted once play resumes.
TEST(HighGuard, ItsLandingCrushesOnlyTheLivingWhilePlayIsFrozen) {
  yard y(json::array({high_guard(), character("shot", "jing_wei", {31, 0, 30}),
                      character("boss", "TU_guai_wu__zhu_yao_mu_biao", {30, 0, 32})}));
  auto& h = y.get<jin_wei_GAO_KONG>("gao");
  auto& shot = y.get<jing_wei>("shot");
  y.frames(5);
  game::dan_li::kai_qi_jie_mian_cao_zuo = true;
  shot.sheng_ming = 0;
  h.sheng_ming = 0;
  y.frozen(1);
  engine::deliver(y.at("gao"), "xia_luo");
  y.frozen(400);
  ASSERT_FALSE(h.xia_luo_si_wang_yi_ci) << "it landed behind the frozen moment";
  EXPECT_LE(y.get<TU_guai_wu__zhu_yao_mu_biao>("boss").sheng_ming, 0);
  game::dan_li::kai_qi_jie_mian_cao_zuo = false;
  y.frames(3);
  EXPECT_FALSE(shot.huo_zhe);
  EXPECT_FALSE(y.get<TU_guai_wu__zhu_yao_mu_biao>("boss").huo_zhe);
  EXPECT_EQ(GM_HB::yi_wai_ji_sha_shu_liang, 1) << "only the target was an accident";
  EXPECT_EQ(GM_YS::yi_wai_ji_sha_shu_liang, 1);
}

// ---------------------------------------------------------------- enemy sniper

TEST(EnemySniper, IsDownAtOneHealthAndCountsItOnce) {
  yard y(json::array({character("ju", "ju_ji_shou", {0, 0, 0})}));
  auto& s = y.get<ju_ji_shou>("ju");
  EXPECT_EQ(s.sheng_ming, 50);
  s.sheng_ming = 1;
  y.frames(3);
  EXPECT_TRUE(s.si_wang_K);
  EXPECT_EQ(y.dong_hua("ju"), 10);
  EXPECT_EQ(game::GM_he_bian::ji_sha_shu_liang, 1);
  EXPECT_EQ(game::GM_he_bian::ji_sha_jie_shu_shu_liang, -1);
  EXPECT_EQ(game::GM_gong_chang::ji_sha_shu_liang, 1);
  EXPECT_EQ(game::GM_gong_chang::ji_sha_jie_shu_shu_liang, -1);
  EXPECT_FALSE(y.shown("ju/miao_zhun_te_xiao"));
}

TEST(EnemySniper, AWoundRaisesTheAlarmFourSecondsAfterItsFlinchThenItFiresEveryOneToThreeSeconds) {
  yard y(json::array({character("ju", "ju_ji_shou", {0, 0, 0})}));
  auto& s = y.get<ju_ji_shou>("ju");
  s.sheng_ming -= 20;
  y.frames(1);
  EXPECT_EQ(s.zhuang_tai, 1);
  EXPECT_EQ(y.dong_hua("ju"), 2);
  const int alarm = y.frames_until([] { return game::dan_li::bao_jing_K; }, 600);
  EXPECT_NEAR(alarm, (0.3 + 4.0) * 60, 3);
  EXPECT_FALSE(y.shown("ju/gan_tan_hao"));
  auto& flash = y.get<engine::particle_emitter>("ju/qiang_kou");
  std::set<int> gaps;
  int last = flash.play_count, since = 0;
  for (int i = 0; i < 60 * 90; ++i) {
    y.frames(1);
    ++since;
    if (flash.play_count == last) continue;
    last = flash.play_count;
    gaps.insert(static_cast<int>(std::lround(since / 60.0)));
    since = 0;
  }
  EXPECT_EQ(gaps, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(y.get<engine::audio_source>("ju").play_count, flash.play_count);
}

TEST(EnemySniper, LyingInWaitItOpensFireOnceTheAlarmIsUpAndHoldsItWhilePlayIsFrozen) {
  yard y(json::array({character("ju", "ju_ji_shou", {0, 0, 0})}));
  auto& s = y.get<ju_ji_shou>("ju");
  y.seconds(5);
  EXPECT_EQ(s.zhuang_tai, 0);
  game::dan_li::bao_jing_K = true;
  y.frozen(60 * 5);
  EXPECT_EQ(s.zhuang_tai, 0);
  y.frames(1);
  EXPECT_EQ(s.zhuang_tai, 4);
  y.seconds(3.1f);
  EXPECT_GE(y.get<engine::particle_emitter>("ju/qiang_kou").play_count, 1);
}

}  // namespace
