// The settlement's score lines and what each claim pays, in both campaigns: the worked examples, a run
// that scores below nothing, and claims tried twice.
#include <gtest/gtest.h>

#include "campaign_fixture.h"
#include "engine/storage/kv_store.h"

using campaign_test::level;
using game::dan_li;
using game::GM_HB;
using game::GM_YS;

namespace {

struct example {
  const char* name;
  float fall_after;  // seconds of the mission clock gone when the main target falls
  int final_score;
  int direct_gold, direct_diamonds, video_gold, video_diamonds;
};

// One shot, nobody alerted, no other feat: 1000 not discovered + 800 for the shot + 900 completed.
// A fall inside the first minute adds 2000, even though the settlement comes eleven seconds later.
// The video pays eight sixtieths and eight three-thousandths of the score, and never less than the
// direct claim.
const example examples[] = {
    {"AfterTheFirstMinute", 70.0f, 2700, 90, 5, 360, 5},
    {"InTheFirstMinute", 55.0f, 4700, 156, 9, 624, 9},
};

class SettlementExample : public ::testing::TestWithParam<example> {};

void one_shot_run(level<GM_HB>& l, float fall_after) {
  // The clock's whole minutes and the seconds left of the running one.
  const int minutes_gone = static_cast<int>(fall_after / 60.0f);
  l.m->ren_wu_dao_ji_shi_qi = 300.0f - 60.0f * static_cast<float>(minutes_gone);
  l.m->yi_fen_zhong = 60.0f - (fall_after - 60.0f * static_cast<float>(minutes_gone));
  GM_HB::kai_qiang_shu = 1;
  l.settle();
}

TEST_P(SettlementExample, ScoresTheLinesAndPaysEachClaim) {
  const example e = GetParam();
  for (const bool video : {false, true}) {
    level<GM_HB> l(0);
    dan_li::jin_bi = 1000;
    dan_li::zhuan_shi = 10;
    one_shot_run(l, e.fall_after);
    EXPECT_EQ(l.line("mei_you_bei_fa_xian_de_feng", "没有被发现得分:"), 1000);
    EXPECT_EQ(l.line("zhi_kai_ji_qiang_de_fen", "开枪数量得分:"), 800);
    EXPECT_EQ(l.line("wan_cheng_ren_wu_shu_de_fen", "完成任务数量得分:"), 900);
    EXPECT_EQ(l.line("yi_fen_zhong_nei_ji_sha_zhu_yao_mu_biao_de_fen", "一分钟内击倒主要目标得分:"),
              e.final_score - 2700);
    EXPECT_EQ(l.line("zui_zhong_de_fen", "最终得分:"), e.final_score);
    const int plays = dan_li::you_xi_ci_shu;
    if (video) {
      GM_HB::kan_wan_guang_gao_huo_de_jiang_li = true;
      l.frames(1);
      EXPECT_EQ(dan_li::jin_bi, 1000 + e.video_gold);
      EXPECT_EQ(dan_li::zhuan_shi, 10 + e.video_diamonds);
      EXPECT_EQ(dan_li::you_xi_ci_shu, plays + 1);
      EXPECT_FALSE(GM_HB::kan_wan_guang_gao_huo_de_jiang_li);
    } else {
      l.press("ren_wu_ui/jie_suan_jie_mian/zhi_jie_ling_qu_an_niu");
      EXPECT_EQ(dan_li::jin_bi, 1000 + e.direct_gold);
      EXPECT_EQ(dan_li::zhuan_shi, 10 + e.direct_diamonds);
      EXPECT_EQ(dan_li::you_xi_ci_shu, plays);
    }
    // Saved, and on the way to the menu.
    EXPECT_EQ(l.w->store().get("Jin_Bi"), dan_li::jin_bi);
    ASSERT_NE(dan_li::jin_du, nullptr);
    EXPECT_EQ(dan_li::jin_du->scene_name(), "UI_jie_miao");
    EXPECT_TRUE(l.shown("ren_wu_ui/jia_zai_jin_du"));
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, SettlementExample, ::testing::ValuesIn(examples),
                         [](const auto& p) { return std::string(p.param.name); });

// Each claim button shows its own gold and diamonds, and that is what the claim puts in the store.
struct shown_claim {
  int level;
  int headshots, guards, shots;  // the feats of the run; the main target falls after the first minute
  bool video;
};

const shown_claim shown_claims[] = {
    // 2700: the direct claim pays 90 gold and 5 diamonds; eight three-thousandths would be no diamond,
    // so the video pays the direct claim's five.
    {0, 0, 0, 1, false},  {0, 0, 0, 1, true},
    {7, 3, 4, 5, false},  {7, 3, 4, 5, true},    // 6600
    {13, 9, 12, 3, false}, {13, 9, 12, 3, true},  // 16400
    {20, 0, 0, 1, false}, {20, 0, 0, 1, true},
    {26, 3, 4, 5, false}, {26, 3, 4, 5, true},
    {39, 9, 12, 3, false}, {39, 9, 12, 3, true},
};

template <class Manager>
void claim_pays_what_it_shows(const shown_claim& c) {
  level<Manager> l(c.level);
  dan_li::jin_bi = 300;
  dan_li::zhuan_shi = 4;
  Manager::bao_tou_shu_liang = c.headshots;
  Manager::ji_sha_jing_wei_shu_liang = c.guards;
  Manager::kai_qiang_shu = c.shots;
  l.m->ren_wu_dao_ji_shi_qi = 240.0f;
  l.settle();
  const std::string button = c.video ? "kan_guang_gao_an_niu" : "zhi_jie_ling_qu_an_niu";
  const std::string on_button = "ren_wu_ui/jie_suan_jie_mian/" + button + "/huo_de_";
  const std::string n = c.video ? "2" : "1";
  const int gold = std::stoi(l.text(on_button + "jing_bi" + n));
  const int diamonds = std::stoi(l.text(on_button + "zhuan_shi" + n));
  EXPECT_GT(gold, 0);
  if (c.video) {
    Manager::kan_wan_guang_gao_huo_de_jiang_li = true;
    l.frames(1);
  } else {
    l.press("ren_wu_ui/jie_suan_jie_mian/" + button);
  }
  EXPECT_EQ(l.w->store().get("Jin_Bi"), 300 + gold);
  EXPECT_EQ(l.w->store().get("Zhuan_Shi"), 4 + diamonds);
}

TEST(Settlement, EachClaimButtonShowsWhatItPays) {
  for (const shown_claim& c : shown_claims) {
    SCOPED_TRACE("level " + std::to_string(c.level) + (c.video ? " video" : " direct"));
    campaign_test::with_manager(c.level, [&](auto m) { claim_pays_what_it_shows<typename decltype(m)::type>(c); });
  }
}

TEST(Settlement, AClaimPaysOnceWhateverIsPressedAfterIt) {
  level<GM_HB> l(0);
  one_shot_run(l, 70.0f);
  l.press("ren_wu_ui/jie_suan_jie_mian/zhi_jie_ling_qu_an_niu");
  const int gold = dan_li::jin_bi, diamonds = dan_li::zhuan_shi;
  EXPECT_EQ(gold, 90);
  l.press("ren_wu_ui/jie_suan_jie_mian/zhi_jie_ling_qu_an_niu");
  l.m->kan_guang_gao();
  GM_HB::kan_wan_guang_gao_huo_de_jiang_li = true;
  l.m->kan_guang_gao_jie_shu_huo_de_4_bei_jiang_li();
  EXPECT_EQ(dan_li::jin_bi, gold);
  EXPECT_EQ(dan_li::zhuan_shi, diamonds);
}

TEST(Settlement, NothingIsPaidBeforeTheSettlement) {
  level<GM_HB> l(0);
  dan_li::jin_bi = 50;
  l.m->zhi_jie_huo_de_jiang_li();
  GM_HB::kan_wan_guang_gao_huo_de_jiang_li = true;
  l.frames(1);
  EXPECT_EQ(dan_li::jin_bi, 50);
  EXPECT_EQ(dan_li::jin_du, nullptr);
}

TEST(Settlement, AScoreBelowNothingPaysNothingAndTakesNothing) {
  // Twelve shots and discovered: -1400 for the shots, 0 for being seen, 900 completed.
  level<GM_HB> l(0);
  dan_li::jin_bi = 100;
  dan_li::zhuan_shi = 7;
  GM_HB::kai_qiang_shu = 12;
  GM_HB::you_ren_fa_xian_le = true;
  l.m->ren_wu_dao_ji_shi_qi = 240.0f;
  l.settle();
  EXPECT_EQ(l.line("zui_zhong_de_fen", "最终得分:"), -500);
  for (const char* amount : {"zhi_jie_ling_qu_an_niu/huo_de_jing_bi1", "zhi_jie_ling_qu_an_niu/huo_de_zhuan_shi1",
                             "kan_guang_gao_an_niu/huo_de_jing_bi2", "kan_guang_gao_an_niu/huo_de_zhuan_shi2"})
    EXPECT_EQ(l.text(std::string("ren_wu_ui/jie_suan_jie_mian/") + amount), "0") << amount;
  l.m->kan_guang_gao_jie_shu_huo_de_4_bei_jiang_li();
  EXPECT_EQ(dan_li::jin_bi, 100);
  EXPECT_EQ(dan_li::zhuan_shi, 7);
}

TEST(Settlement, TheSecondCampaignPaysWhatThePanelShowsOrEightTimesIt) {
  for (const bool video : {false, true}) {
    level<GM_YS> l(20);
    GM_YS::kai_qiang_shu = 1;
    l.m->ren_wu_dao_ji_shi_qi = 240.0f;
    const int plays = dan_li::you_xi_ci_shu;
    l.settle();
    EXPECT_EQ(l.line("zui_zhong_de_fen", "最终得分:"), 2700);
    // The fall counted one play, however many frames the countdown took.
    EXPECT_EQ(dan_li::you_xi_ci_shu, plays + 1);
    if (video) {
      GM_YS::kan_wan_guang_gao_huo_de_jiang_li = true;
      l.frames(1);
      EXPECT_EQ(dan_li::jin_bi, 360);
      EXPECT_EQ(dan_li::zhuan_shi, 0);
    } else {
      l.press("ren_wu_ui/jie_suan_jie_mian/zhi_jie_ling_qu_an_niu");
      EXPECT_EQ(dan_li::jin_bi, 45);
      EXPECT_EQ(dan_li::zhuan_shi, 0);
    }
    EXPECT_EQ(dan_li::you_xi_ci_shu, plays + 1);
  }
}

TEST(Settlement, WinningUnlocksTheNextLevelOnlyFromTheHighestAndNeverPast39) {
  struct unlock {
    int level, unlocked_before, unlocked_after;
  };
  for (const unlock u : {unlock{7, 12, 12}, unlock{12, 12, 13}, unlock{19, 19, 20}, unlock{38, 38, 39}, unlock{39, 39, 39}}) {
    campaign_test::with_manager(u.level, [&](auto m) {
      level<typename decltype(m)::type> l(u.level);
      dan_li::tong_guo_guan_ka = u.unlocked_before;
      l.settle();
      EXPECT_EQ(dan_li::tong_guo_guan_ka, u.unlocked_after) << u.level;
    });
  }
}

}  // namespace
