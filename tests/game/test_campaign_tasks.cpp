// The task evaluators through a real level: quick chains and their windows, a shot that drops two,
// tasks that are met until lost and what they do to a medal earned before, the one-minute task.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "campaign_fixture.h"

using campaign_test::level;
using game::dan_li;
using game::GM_HB;
using game::GM_YS;

namespace {

const char* const slot_1 = "ren_wu_ui/you_xi_ren_wu_lie_biao/you_xi_ren_wu_1";
const char* const slot_2 = "ren_wu_ui/you_xi_ren_wu_lie_biao/you_xi_ren_wu_2";

struct chain {
  const char* name;
  int level;
  bool headshots;                         // the quick-headshot chain, else the quick-kill chain
  std::vector<std::pair<float, int>> at;  // second of the run, kills (or headshots) in that frame
  bool met;
  const char* text;
};

// Level 5's second task asks for three kills each within eight seconds of the one before; level 9's
// for two headshots the same way.
const chain chains[] = {
    {"ThreeKillsInTime", 5, false, {{1, 1}, {6, 1}, {11, 1}}, true, "8秒内快速击倒3名敌人 3/3"},
    {"TwoKillsThenTooLate", 5, false, {{1, 1}, {6, 1}, {15, 1}}, false, "8秒内快速击倒3名敌人 1/3"},
    {"AShotThatDropsTwoCountsBoth", 5, false, {{1, 2}, {6, 1}}, true, "8秒内快速击倒3名敌人 3/3"},
    {"AChainStartsAgainAfterItsWindow", 5, false, {{1, 1}, {10, 1}, {15, 1}, {20, 1}}, true, "8秒内快速击倒3名敌人 3/3"},
    {"TwoHeadshotsInTime", 9, true, {{1, 1}, {8, 1}}, true, "8秒内快速击中头部2次 2/2"},
    {"NineSecondsIsTooLateForAHeadshot", 9, true, {{1, 1}, {10, 1}}, false, "8秒内快速击中头部2次 1/2"},
};

class QuickChain : public ::testing::TestWithParam<chain> {};

TEST_P(QuickChain, CountsKillsWithinEightSecondsOfTheLast) {
  const chain c = GetParam();
  level<GM_HB> l(c.level);
  l.play();
  float now = 0.0f;
  for (const auto& [second, count] : c.at) {
    l.seconds(second - now);
    now = second;
    if (c.headshots) GM_HB::bao_tou_shu_liang += count;
    else GM_HB::ji_sha_shu_liang += count;
  }
  l.frames(2);
  EXPECT_EQ(l.text(slot_2), c.text);
  EXPECT_EQ(dan_li::guan_ka_xun_zhang_shu_liang[3 * c.level + 1], c.met ? 1 : 0);
  EXPECT_EQ(l.shown("ren_wu_ui/you_xi_ren_wu_lie_biao/you_xi_gou_2"), c.met);
}

INSTANTIATE_TEST_SUITE_P(Chains, QuickChain, ::testing::ValuesIn(chains),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(OneShotDouble, KillsAreCountedPerShotNotPerFrame) {
  struct kill {
    int frame, shot, kills;
  };
  struct run {
    std::vector<kill> kills;
    int doubles;
  };
  const run runs[] = {
      {{{10, 1, 1}, {11, 1, 1}}, 1},             // a bullet's two victims fall a frame apart
      {{{10, 1, 1}, {120, 2, 1}}, 0},            // two shots, one kill each
      {{{10, 1, 2}, {11, 1, 1}}, 1},             // three in one shot is one double
      {{{10, 1, 2}, {120, 2, 1}, {121, 2, 1}}, 2},
  };
  for (const run& r : runs) {
    level<GM_HB> l(6);
    int frame = 0;
    for (const kill& k : r.kills) {
      l.frames(k.frame - frame);
      frame = k.frame;
      GM_HB::kai_qiang_shu = k.shot;
      GM_HB::ji_sha_shu_liang += k.kills;
    }
    l.frames(2);
    // The task closes at its first double; the count goes on, for the score.
    EXPECT_EQ(l.m->yi_qiang_2_sha_shu, r.doubles);
    EXPECT_EQ(dan_li::guan_ka_xun_zhang_shu_liang[18], r.doubles > 0 ? 1 : 0);
  }
}

TEST(MetUntilLost, LosingATaskTakesBackOnlyThisRunsMedal) {
  struct loss {
    int level, medal;
    const char* slot;
    bool earned_before;
    const char* lost_text;
  };
  for (const loss c : {loss{2, 7, slot_2, false, "敌人发现了尸体"}, loss{2, 7, slot_2, true, "敌人发现了尸体"},
                       loss{7, 21, slot_1, false, "只开1一枪:以开2枪"}, loss{7, 21, slot_1, true, "只开1一枪:以开2枪"}}) {
    level<GM_HB> l(c.level, 1, [&] { dan_li::guan_ka_xun_zhang_shu_liang[c.medal] = c.earned_before ? 1 : 0; });
    l.frames(2);
    // Met from the first frame, while nothing has gone wrong.
    EXPECT_EQ(dan_li::guan_ka_xun_zhang_shu_liang[c.medal], 1) << c.level;
    if (c.level == 2) GM_HB::you_ren_fa_xian_le = true;
    else GM_HB::kai_qiang_shu = 2;
    l.frames(2);
    EXPECT_EQ(l.text(c.slot), c.lost_text);
    EXPECT_EQ(l.colour(c.slot), campaign_test::red);
    EXPECT_EQ(dan_li::guan_ka_xun_zhang_shu_liang[c.medal], c.earned_before ? 1 : 0) << c.level;
  }
}

TEST(OneMinute, IsMetByAFallInTheFirstMinuteAndTurnsRedAfterIt) {
  {
    level<GM_HB> l(8);
    l.play();
    l.seconds(50.0f);
    GM_HB::ji_sha_zhu_yao_mu_biao = true;
    l.frames(1);
    EXPECT_EQ(l.text(slot_1), "在一分钟内完成击倒主要目标任务");
    EXPECT_EQ(l.colour(slot_1), campaign_test::green);
    EXPECT_EQ(dan_li::guan_ka_xun_zhang_shu_liang[24], 1);
  }
  {
    level<GM_HB> l(8);
    l.play();
    l.seconds(61.0f);
    GM_HB::ji_sha_zhu_yao_mu_biao = true;
    l.frames(1);
    EXPECT_EQ(l.colour(slot_1), campaign_test::red);
    EXPECT_EQ(dan_li::guan_ka_xun_zhang_shu_liang[24], 0);
  }
}

TEST(Tasks, Level18CountsSixAccidentsAndSaysSo) {
  level<GM_HB> l(18);
  EXPECT_EQ(l.text("ren_wu_ui/ren_wu__mian_ban/ren_wu_2"), "完成6次意外击倒 0/6");
  GM_HB::yi_wai_ji_sha_shu_liang = 5;
  l.frames(1);
  EXPECT_EQ(dan_li::guan_ka_xun_zhang_shu_liang[55], 0);
  GM_HB::yi_wai_ji_sha_shu_liang = 6;
  l.frames(1);
  EXPECT_EQ(l.text(slot_2), "完成6次意外击倒 6/6");
  EXPECT_EQ(dan_li::guan_ka_xun_zhang_shu_liang[55], 1);
}

TEST(Tasks, TheShotLimitTextOfEachCampaign) {
  level<GM_YS> ys(26);
  GM_YS::kai_qiang_shu = 2;
  ys.frames(1);
  EXPECT_EQ(ys.text(slot_1), "只开3一枪:以开2枪");
}

// A lost shot limit keeps, on the settlement, the line of its last shot within the limit; the task
// list shows the shot that broke it; neither moves with the shots after.
struct shot_limit {
  int level, limit;
  const char* within, *broken;
};

const shot_limit shot_limits[] = {
    {7, 1, "只开1一枪:以开1枪", "只开1一枪:以开2枪"},
    {17, 2, "只开1一枪:以开2枪", "只开1一枪:以开3枪"},
    {26, 3, "只开3一枪:以开3枪", "只开3一枪:以开4枪"},
    {37, 2, "只开2一枪:以开2枪", "只开2一枪:以开3枪"},
};

template <class Manager>
void keeps_the_count_it_was_lost_at(const shot_limit& c) {
  level<Manager> l(c.level);
  for (int shots = 1; shots <= c.limit + 3; ++shots) {
    Manager::kai_qiang_shu = shots;
    l.frames(1);
  }
  l.settle();
  const std::string settlement = "ren_wu_ui/jie_suan_jie_mian/jie_suan_1";
  EXPECT_EQ(l.text(settlement), c.within);
  EXPECT_EQ(l.colour(settlement), campaign_test::red);
  EXPECT_FALSE(l.shown("ren_wu_ui/jie_suan_jie_mian/gou_1"));
  EXPECT_EQ(l.text(slot_1), c.broken);
  EXPECT_EQ(l.colour(slot_1), campaign_test::red);
}

TEST(Tasks, ALostShotLimitKeepsTheCountItWasLostAt) {
  for (const shot_limit& c : shot_limits) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    campaign_test::with_manager(c.level, [&](auto m) { keeps_the_count_it_was_lost_at<typename decltype(m)::type>(c); });
  }
}

// A task with a goal says how far it has come, in the same words on the task list, the briefing
// (also the pause panel) and the settlement, live until it is met.
struct goal {
  int level, slot;
  int game::campaign_counter_values::*counter;
  bool after_fall;               // the counter only counts once the main target is down
  std::vector<std::pair<int, int>> steps;  // counter raised to, progress shown
  const char* task;
  int target;
};

const goal goals[] = {
    {0, 2, &game::campaign_counter_values::ji_sha_jing_wei_shu_liang, false, {{1, 1}, {2, 2}}, "击倒2名守卫", 2},
    {1, 2, &game::campaign_counter_values::yi_wai_ji_sha_shu_liang, false, {{2, 2000}, {7, 6000}},
     "游戏中获得6000分", 6000},
    {1, 1, &game::campaign_counter_values::yi_wai_ji_sha_shu_liang, false, {{3, 1}}, "利用意外击倒一名敌人", 1},
    {6, 2, &game::campaign_counter_values::ji_sha_jing_wei_shu_liang, true, {{1, 1}, {2, 2}},
     "结束时间内完成击倒2个守卫", 2},
    {10, 1, &game::campaign_counter_values::bao_tou_shu_liang, false, {{2, 2}, {3, 3}}, "击中头部3名敌人", 3},
    {28, 1, &game::campaign_counter_values::ji_sha_jing_wei_shu_liang, false, {{2, 2}, {3, 3}}, "击倒3个守卫", 3},
    {34, 1, &game::campaign_counter_values::te_shu_po_huai, false, {{5, 5}, {6, 6}}, "破坏6个金币", 6},
};

template <class Manager>
void shows_progress(const goal& g) {
  level<Manager> l(g.level);
  const std::string n = std::to_string(g.slot);
  const std::string hud = "ren_wu_ui/you_xi_ren_wu_lie_biao/you_xi_ren_wu_" + n;
  const std::string panels[] = {"ren_wu_ui/ren_wu__mian_ban/ren_wu_" + n, "ren_wu_ui/jie_suan_jie_mian/jie_suan_" + n};
  const auto progress = [&](int done) { return std::string(g.task) + " " + std::to_string(done) + "/" + std::to_string(g.target); };
  for (const auto& panel : panels) EXPECT_EQ(l.text(panel), progress(0)) << panel;
  l.frames(1);
  EXPECT_EQ(l.text(hud), progress(0));
  if (g.after_fall) Manager::ji_sha_zhu_yao_mu_biao = true;
  for (const auto& [raised_to, shown] : g.steps) {
    game::campaign_counters<Manager>::values.*g.counter = raised_to;
    l.frames(1);
    EXPECT_EQ(l.text(hud), progress(shown));
    for (const auto& panel : panels) EXPECT_EQ(l.text(panel), progress(shown)) << panel;
  }
  EXPECT_EQ(l.colour(hud), campaign_test::green);
  EXPECT_EQ(dan_li::guan_ka_xun_zhang_shu_liang[3 * g.level + g.slot - 1], 1);
}

TEST(Tasks, ATaskWithAGoalShowsHowFarItHasCome) {
  for (const goal& g : goals) {
    SCOPED_TRACE("level " + std::to_string(g.level));
    campaign_test::with_manager(g.level, [&](auto m) { shows_progress<typename decltype(m)::type>(g); });
  }
}

TEST(Tasks, GuardsAreCalledOneNameInEveryTask) {
  for (const game::campaign_rules* rules : {&GM_HB::rules(), &GM_YS::rules()})
    for (const game::campaign_level& row : rules->levels)
      for (const game::campaign_task& t : {row.task_1, row.task_2})
        EXPECT_EQ(std::string(t.text).find("警卫"), std::string::npos) << t.text;
}

TEST(Tasks, AMetTaskKeepsTheCountItWasMetWith) {
  level<GM_HB> l(10);
  for (int i = 0; i < 5; ++i) {
    ++GM_HB::bao_tou_shu_liang;
    l.frames(1);
  }
  EXPECT_EQ(l.text(slot_1), "击中头部3名敌人 3/3");
  EXPECT_EQ(l.text("ren_wu_ui/jie_suan_jie_mian/jie_suan_1"), "击中头部3名敌人 3/3");
}

}  // namespace
