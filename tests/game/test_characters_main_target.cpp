// The campaign's main target and high-value targets: the guard's machine with a wait at the route's
// ends, a longer radio call, power boxes that only make it stare, and its own kill counters.
#include <vector>

#include "test_characters_fixture.h"

using char_test::character;
using char_test::json;
using char_test::noise;
using char_test::yard;
using game::GM_HB;
using game::GM_YS;
using game::TU_guai_wu__zhu_yao_mu_biao;

namespace {

using T = TU_guai_wu__zhu_yao_mu_biao;

TEST(MainTarget, TheMarkerAndTheKillCountersFollowMuBiao) {
  for (const bool mu_biao : {true, false}) {
    SCOPED_TRACE(mu_biao);
    yard y(json::array({character("t", "TU_guai_wu__zhu_yao_mu_biao", {0, 0, 0}, {{"mu_biao", mu_biao}})}));
    // Both modes start at 2 living, and a target's death takes one off although it is not counted
    // as a guard kill.
    GM_HB::huo_zhe_jing_wei = GM_YS::huo_zhe_jing_wei = 2;
    EXPECT_EQ(y.shown("t/miao_zhun"), mu_biao);
    y.get<T>("t").sheng_ming = 0;
    y.frames(1);
    EXPECT_EQ(y.at("t").tag(), "guai_wu_si_wang");
    EXPECT_FALSE(y.shown("t/miao_zhun"));
    // With mu_biao set, the kill raises the main-target flag and leaves the high-value count at 0;
    // without it the flag stays down and the count goes to 1. The total rises by one either way.
    EXPECT_EQ(GM_HB::ji_sha_zhu_yao_mu_biao, mu_biao);
    EXPECT_EQ(GM_YS::ji_sha_zhu_yao_mu_biao, mu_biao);
    EXPECT_EQ(GM_HB::ji_sha_gao_jia_zi_mu_biao_shu_liang, mu_biao ? 0 : 1);
    EXPECT_EQ(GM_YS::ji_sha_gao_jia_zi_mu_biao_shu_liang, mu_biao ? 0 : 1);
    EXPECT_EQ(GM_HB::ji_sha_shu_liang, 1);
    EXPECT_EQ(GM_YS::ji_sha_shu_liang, 1);
    EXPECT_EQ(GM_HB::huo_zhe_jing_wei, 1);
    EXPECT_EQ(GM_HB::ji_sha_jing_wei_shu_liang, 0) << "a target is no guard";
  }
}

TEST(MainTarget, InCoverItMarksThePlayerNoticedAndNeedsEightSecondsOfRadio) {
  yard y(json::array({character("t", "TU_guai_wu__zhu_yao_mu_biao", {0, 0, 0},
                                {{"zhuang_tai", 3}, {"duo_bi_dian_zhan", json::array({"yan_ti_you"})}})}));
  auto& t = y.get<T>("t");
  y.frames_until([&] { return t.jin_ru_yan_ti; }, 300);
  ASSERT_TRUE(t.jin_ru_yan_ti);
  EXPECT_TRUE(GM_HB::you_ren_fa_xian_le);
  EXPECT_TRUE(GM_YS::you_ren_fa_xian_le);
  EXPECT_EQ(game::UI_wan_jia::bao_jing_shu_liang, 0) << "no alarm sign from a target in cover";
  EXPECT_EQ(y.dong_hua("t"), 0);
  EXPECT_FLOAT_EQ(y.anim("t").get_float("dai_ji"), 3.0f);
  const int radio = y.frames_until([] { return game::dan_li::bao_jing_K; }, 900);
  EXPECT_NEAR(radio, 8 * 60, 2);
  t.sheng_ming = 0;
  y.frames(1);
  // Nothing was added when the target took cover, so its death must take nothing off; a blind
  // subtraction would leave -1 here.
  EXPECT_EQ(game::UI_wan_jia::bao_jing_shu_liang, 0);
  EXPECT_FLOAT_EQ(y.anim("t").get_float("si_wang"), 1.0f);
}

TEST(MainTarget, WaitsAtEachEndOfItsRouteAndNeverLeavesIt) {
  yard y(json::array({character("t", "TU_guai_wu__zhu_yao_mu_biao", {-20, 0, -3},
                                {{"xun_luo_zhan_gang", true}, {"zhuang_tai", 1}, {"dao_da_wei_zi_deng_dai_shi_jian", 3.0},
                                 {"xun_luo_lu_xian", json::array({"lu_0", "lu_1", "lu_2"})}})}));
  auto& t = y.get<T>("t");
  // Frames spent within 1 of each end while it is there.
  int at_end_frames = 0, longest = 0;
  bool left_route = false;
  std::vector<int> seen{t.dang_qian_xun_lu_dian};
  for (int i = 0; i < 60 * 60; ++i) {
    y.frames(1);
    // The only valid indexes for three points are 0 to 2. The turn at an end is where it could
    // step outside, and it is checked every frame because a bad value might last for just one.
    left_route = left_route || t.dang_qian_xun_lu_dian < 0 || t.dang_qian_xun_lu_dian > 2;
    if (t.dang_qian_xun_lu_dian != seen.back()) seen.push_back(t.dang_qian_xun_lu_dian);
    const bool at_end = glm::length(y.at("t").position() - y.at("lu_2").position()) < 1.0f ||
                        glm::length(y.at("t").position() - y.at("lu_0").position()) < 1.0f;
    at_end_frames = at_end ? at_end_frames + 1 : 0;
    longest = std::max(longest, at_end_frames);
  }
  EXPECT_FALSE(left_route);
  ASSERT_GE(seen.size(), 5u);
  EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 5), (std::vector<int>{0, 1, 2, 1, 0}));
  EXPECT_GE(longest, 3 * 60) << "stands three seconds at an end";
  // The wait is 180 frames; the other 90 allow for walking the last unit in and the first unit
  // out, both of which count as being at the end.
  EXPECT_LT(longest, 3 * 60 + 90) << "and then walks back";
  EXPECT_FLOAT_EQ(y.anim("t").get_float("yi_dong"), 2.0f);
}

TEST(MainTarget, APowerBoxOnlyMakesItStandAndStare) {
  yard y(json::array({character("t", "TU_guai_wu__zhu_yao_mu_biao", {0, 0, 0}, {{"dian_xiang_ji_zhong_K", true}})}));
  auto& t = y.get<T>("t");
  // The scene sets this flag but set-up clears it, so it has to be raised again below for the
  // power box to have any effect.
  EXPECT_FALSE(t.dian_xiang_ji_zhong_K) << "cleared at set-up";
  t.dian_xiang_ji_zhong_K = true;
  t.dang_qian_mu_biao = {0, 0, -6};
  y.seconds(5);
  EXPECT_EQ(t.zhuang_tai, 0);
  // Five seconds without a step, yet the target has turned to face the box at -z. A guard that
  // heard a noise would be in state 2; here the state stays 0.
  EXPECT_LT(glm::length(y.at("t").position()), 0.01f);
  EXPECT_NEAR(y.at("t").forward().z, -1.0f, 0.01f);
}

TEST(MainTarget, AtACorpseItRaisesTheAlarmSignThenGoesForCover) {
  // The corpse lies one unit away, so there is no walk and the six-second look starts almost at
  // once, giving about 360 frames until state 3. Unlike the power box flag, the corpse flag
  // survives set-up.
  yard y(json::array({character("t", "TU_guai_wu__zhu_yao_mu_biao", {0, 0, 0},
                                {{"fa_shi_ti_K", true}, {"dang_qian_mu_biao", {0, 0, -1}}, {"duo_bi_dian_zhan", json::array({"yan_ti_you"})}})}));
  auto& t = y.get<T>("t");
  EXPECT_TRUE(t.fa_shi_ti_K) << "the level's corpse stays in mind";
  y.frames(2);
  EXPECT_EQ(t.zhuang_tai, 5);
  EXPECT_EQ(game::UI_wan_jia::bao_jing_shu_liang, 1);
  const int looked = y.frames_until([&] { return t.zhuang_tai == 3; }, 600);
  EXPECT_NEAR(looked, 6 * 60, 3);
  EXPECT_EQ(t.fa_shi_ti_ci_shu, 2);
  // The sign went up at the corpse, and moving on to state 3 must not add a second one, since
  // death takes off only one.
  EXPECT_EQ(game::UI_wan_jia::bao_jing_shu_liang, 1) << "counted once";
  t.sheng_ming = 0;
  y.frames(1);
  EXPECT_EQ(game::UI_wan_jia::bao_jing_shu_liang, 0);
}

}  // namespace
