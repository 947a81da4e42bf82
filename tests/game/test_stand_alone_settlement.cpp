// The stand-alone settlement: the ten score lines, the reward screen that pays once, the set-up-only
// codes played to an end, and the stand-alone progress kept apart from the campaign's.
#include <gtest/gtest.h>

#include "engine/storage/kv_store.h"
#include "game/mission/mission_events.h"
#include "stand_alone_fixture.h"

using game::dan_li;
using game::GM_gong_chang;
using game::GM_he_bian;
using game::GM_ji_chang;
using stand_alone_test::mission;

namespace {

// Factory level 12, four shots with three hits, two head hits, one kill by explosion, one moving
// kill and three kills, two of them by the player's second shot.
TEST(StandAloneScore, WritesTheTenLinesAndTheirSum) {
  mission<GM_gong_chang> l(12);
  l.play();
  GM_gong_chang::kai_qiang_shu = 4;
  GM_gong_chang::ji_zhong_shu = 3;
  GM_gong_chang::bao_tou_shu = 2;
  GM_gong_chang::bao_zha_ji_sha_de_feng = 1;
  GM_gong_chang::yi_dong_ji_sha_de_feng = 1;
  for (const int shot : {1, 2, 2})
    game::mission_events::report({.kind = game::mission_event_kind::death,
                                  .target = game::mission_target::patrol,
                                  .by = {game::shooter::player, shot}});
  ASSERT_EQ(GM_gong_chang::ji_sha_shu_liang, 3);
  l.win();
  const struct {
    const char* field;
    const char* label;
    int value;
  } lines[] = {
      {"ming_zhong_lv_de_fen", "命中率得分：", 375},       // 75 % x 5
      {"bao_tou_de_fen", "爆炸击杀数得分：", 300},         // one explosion kill
      {"qiang_xie_de_fen", "枪械得分：", 100},             // rifle 0's score
      {"sha_di_shu_de_fen", "杀敌数得分：", 300},          // three kills
      {"yi_dong_ji_sha", "移动击杀数得分：", 150},         // one moving kill
      {"bao_zha_ji_sha", "爆头得分：", 400},               // two head hits
      {"wei_bei_fa_xian_de_fen", "未被发现得分：", 1300},  // 12 x 100 + 100
      {"wei_bao_jing_de_fen", "未报警得分：", 2600},       // 12 x 200 + 200
      {"yi_qiang_shuang_sha_de_fen", "一枪双杀得分：", 400},
      {"yi_qiang_san_sha_de_fen", "一枪三杀得分：", 0},
  };
  int sum = 0;
  for (const auto& line : lines) {
    EXPECT_EQ(l.line(line.field, line.label), line.value) << line.field;
    sum += line.value;
  }
  EXPECT_EQ(sum, 5925);
  EXPECT_EQ(l.text("jie_suan_jie_mian/zui_zhong_de_fen"), "5925");
  EXPECT_EQ(l.m->_zui_zhong_de_fen, 5925);
  // Saved with the settlement.
  EXPECT_EQ(l.w->store().get("te_bie_xing_dong_tong_guo1"), dan_li::te_bie_xing_dong_tong_guo[1]);
}

TEST(StandAloneScore, NoShotIsFullAccuracyAndTheAlarmLinesArePaidAnyway) {
  mission<GM_gong_chang> l(10);
  l.play();
  dan_li::bao_jing_K = true;  // after the goal: the mission is won all the same
  GM_gong_chang::ji_sha_jie_shu_shu_liang = 0;
  l.frames(1);
  l.seconds(4.2f);
  ASSERT_EQ(l.m->jie_suan_bu_zhou, 2);
  EXPECT_EQ(l.line("ming_zhong_lv_de_fen", "命中率得分："), 500);
  EXPECT_EQ(l.line("wei_bei_fa_xian_de_fen", "未被发现得分："), 1100);
  EXPECT_EQ(l.line("wei_bao_jing_de_fen", "未报警得分："), 2200);
}

TEST(StandAloneReward, PaysTheWorkedExampleOnce) {
  // Level 5 with every task met (completion mark 3), final score 3000: 300 + 300 = 600 gold, plus
  // a fifth of 5 x 600, 1200; 5 + 30 = 35 diamonds.
  mission<GM_he_bian> l(5);
  dan_li::jin_bi = 100;
  dan_li::zhuan_shi = 7;
  GM_he_bian::bao_tou_shu = 2;
  l.win();
  ASSERT_EQ(l.m->wan_cheng_ren_wu_shu, 3);
  l.m->_zui_zhong_de_fen = 3000;
  l.press("jie_suan_jie_mian/jiang_li_an_niu");
  EXPECT_TRUE(l.shown("jiang_li_jie_mian"));
  EXPECT_EQ(l.text("jiang_li_jie_mian/huo_de_jing_bi1"), "X1200");
  EXPECT_EQ(l.text("jiang_li_jie_mian/huo_de_zhuan_shi1"), "X35");
  EXPECT_EQ(dan_li::jin_bi, 1300);
  EXPECT_EQ(dan_li::zhuan_shi, 42);
  EXPECT_EQ(l.w->store().get("Jin_Bi"), 1300);
  // Asked for again, by the key or the operation, it shows the same and pays nothing more.
  l.key("O");
  l.m->xian_shi_jiang_li_jie_mian();
  EXPECT_EQ(dan_li::jin_bi, 1300);
  EXPECT_EQ(dan_li::zhuan_shi, 42);
}

TEST(StandAloneReward, NothingIsPaidBeforeASettlement) {
  mission<GM_gong_chang> l(15);
  dan_li::zhuan_shi = 0;
  l.key("O");  // the briefing
  l.play();
  l.key("O");  // play
  l.m->xian_shi_jiang_li_jie_mian();
  dan_li::bao_jing_K = true;
  l.frames(2);
  ASSERT_TRUE(l.shown("ren_wu_shi_bai"));
  l.key("O");  // the failure panel
  l.m->xian_shi_jiang_li_jie_mian();
  EXPECT_EQ(dan_li::zhuan_shi, 0);
  EXPECT_EQ(dan_li::jin_bi, 0);
  EXPECT_FALSE(l.shown("jiang_li_jie_mian"));
}

// A player well into the campaign (level 35, medals on levels 4 and 24) wins stand-alone missions
// whose codes are campaign levels too: the campaign's progress is not theirs to touch.
TEST(StandAloneProgress, KeepsItsOwnMedalsAndUnlockBesideTheCampaigns) {
  const auto campaign_progress = [] {
    dan_li::tong_guo_guan_ka = 35;
    for (const int flag : {12, 13, 72, 73}) dan_li::guan_ka_xun_zhang_shu_liang[flag] = 1;
    dan_li::te_bie_xing_dong_tong_guo = {4, 0, 4};
  };
  std::array<int, dan_li::medal_flag_count> medals{};
  {
    mission<GM_he_bian> river(4, campaign_progress);
    medals = dan_li::guan_ka_xun_zhang_shu_liang;
    GM_he_bian::bao_tou_shu = 2;
    river.win();
    river.m->xian_shi_jiang_li_jie_mian();
    EXPECT_EQ(dan_li::tong_guo_guan_ka, 35);
    EXPECT_EQ(dan_li::guan_ka_xun_zhang_shu_liang, medals);
    EXPECT_EQ(dan_li::te_bie_xing_dong_tong_guo[0], 5);
    // River code 4 is the band's fifth mission: its medals are flags 12 to 14 of the stand-alone set.
    for (const int flag : {12, 13, 14}) EXPECT_EQ(dan_li::te_bie_xing_dong_xun_zhang[flag], 1) << flag;
    EXPECT_EQ(river.w->store().get("Tong_Guo_Guan_Ka"), 35);
    EXPECT_EQ(river.w->store().get("guan_ka_xun_zhang_shu_liang_huo_de14"), 0);
    EXPECT_EQ(river.w->store().get("te_bie_xing_dong_xun_zhang_huo_de14"), 1);
    EXPECT_EQ(river.w->store().get("te_bie_xing_dong_tong_guo0"), 5);
  }
  {
    mission<GM_ji_chang> airfield(24, campaign_progress);
    airfield.frames(30);
    EXPECT_EQ(dan_li::tong_guo_guan_ka, 35);  // the airfield's frames leave the campaign's unlock alone
    airfield.win();
    EXPECT_EQ(dan_li::tong_guo_guan_ka, 35);
    EXPECT_EQ(dan_li::guan_ka_xun_zhang_shu_liang, medals);
    EXPECT_EQ(dan_li::te_bie_xing_dong_tong_guo[2], 5);
    EXPECT_EQ(airfield.w->store().get("Tong_Guo_Guan_Ka"), 35);
  }
}

TEST(StandAloneProgress, WinningAgainOrAheadOfTheUnlockOpensNothingMore) {
  mission<GM_gong_chang> l(12, [] { dan_li::te_bie_xing_dong_tong_guo[1] = 7; });
  l.win();
  EXPECT_EQ(dan_li::te_bie_xing_dong_tong_guo[1], 7);
}

// The codes the menu's special buttons and the last card of each band open: set up like any level,
// and now won and lost like one, scored as the band's last mission, paying once, but earning no
// medal and opening nothing.
struct top_code {
  const char* name;
  int code, scored_as, band;
};
const top_code top_codes[] = {{"River100", 100, 9, 0}, {"Factory101", 101, 19, 1}, {"Airfield30", 30, 29, 2}};

class StandAloneTopCode : public ::testing::TestWithParam<top_code> {};

template <class Manager>
void wins_top_code(const top_code& t) {
  mission<Manager> l(t.code, [&] { dan_li::te_bie_xing_dong_tong_guo[static_cast<std::size_t>(t.band)] = 10; });
  EXPECT_NE(l.text("ren_wu__mian_ban/ren_wu_1"), "");
  const auto medals = dan_li::te_bie_xing_dong_xun_zhang;
  l.win();
  EXPECT_EQ(l.line("wei_bei_fa_xian_de_fen", "未被发现得分："), t.scored_as * 100 + 100);
  EXPECT_EQ(l.line("wei_bao_jing_de_fen", "未报警得分："), t.scored_as * 200 + 200);
  EXPECT_TRUE(l.shown("jie_suan_jie_mian/gou_1"));
  EXPECT_EQ(dan_li::te_bie_xing_dong_xun_zhang, medals);
  EXPECT_EQ(dan_li::te_bie_xing_dong_tong_guo[static_cast<std::size_t>(t.band)], 10);
  const int gold = dan_li::jin_bi;
  l.press("jie_suan_jie_mian/jiang_li_an_niu");
  const int paid = dan_li::jin_bi - gold;
  EXPECT_GT(paid, 0);
  l.m->xian_shi_jiang_li_jie_mian();
  EXPECT_EQ(dan_li::jin_bi - gold, paid);
}

TEST_P(StandAloneTopCode, IsWonScoredAsTheBandsLastMission) {
  const top_code t = GetParam();
  if (t.band == 0) wins_top_code<GM_he_bian>(t);
  if (t.band == 1) wins_top_code<GM_gong_chang>(t);
  if (t.band == 2) wins_top_code<GM_ji_chang>(t);
}

INSTANTIATE_TEST_SUITE_P(Codes, StandAloneTopCode, ::testing::ValuesIn(top_codes),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(StandAloneTopCode, IsLostLikeTheBandsOtherMissions) {
  {
    mission<GM_gong_chang> l(101);
    l.play();
    dan_li::bao_jing_K = true;
    l.frames(1);
    EXPECT_TRUE(l.shown("ren_wu_shi_bai"));
    EXPECT_EQ(l.text("ren_wu_shi_bai/shuo_ming"), "你被发现了");
  }
  {
    mission<GM_ji_chang> l(30);
    l.play();
    GM_ji_chang::huo_zhe_you_jun = 0;
    l.frames(2);
    EXPECT_TRUE(l.shown("ren_wu_shi_bai"));
    EXPECT_EQ(l.text("ren_wu_shi_bai/shuo_ming"), "你的队友全死亡了");
  }
}

// Two levels write a line to the log, and no other: the factory's first at its set-up, the airfield's
// first, at its settlement, the band's highest opened code.
TEST(StandAloneLog, TheFactorysFirstLevelAndTheAirfieldsFirstSettlementWriteALine) {
  const auto lines = [](game_test::game_world& l) { return l.w->log.lines(); };
  using lines_t = std::vector<std::string>;
  {
    mission<GM_gong_chang> factory(10);
    EXPECT_EQ(lines(factory), lines_t{"1"});
    factory.win();
    EXPECT_EQ(lines(factory), lines_t{"1"});
  }
  {
    mission<GM_gong_chang> factory(11);
    EXPECT_EQ(lines(factory), lines_t{});
  }
  struct airfield_case {
    int code, opened;
    lines_t logged;
  };
  for (const airfield_case& c : {airfield_case{20, 0, {"21"}}, airfield_case{20, 4, {"24"}}, airfield_case{21, 1, {}}}) {
    SCOPED_TRACE(c.code);
    mission<GM_ji_chang> airfield(c.code, [&] { dan_li::te_bie_xing_dong_tong_guo[2] = c.opened; });
    EXPECT_EQ(lines(airfield), lines_t{});
    GM_ji_chang::bao_tou_shu = 2;
    airfield.win();
    EXPECT_EQ(lines(airfield), c.logged);
  }
}

}  // namespace
