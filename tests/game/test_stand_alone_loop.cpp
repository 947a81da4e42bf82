// The stand-alone mission's frame: a won mission stays won, a failure is told once, a restart starts
// every counter again, the play timer counts play only, the factory's last levels judge the alarm,
// and the shortcuts act only where their buttons show.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/player/UI_wan_jia.h"
#include "game/mission/mission_events.h"
#include "game/props/ju_qing_wen_zi.h"
#include "stand_alone_fixture.h"

using game::dan_li;
using game::GM_gong_chang;
using game::GM_he_bian;
using game::GM_ji_chang;
using stand_alone_test::mission;

namespace {

TEST(StandAloneWon, AFailureDuringTheEndCountdownTakesNothingBack) {
  {
    mission<GM_gong_chang> l(12);
    l.play();
    GM_gong_chang::bao_tou_shu = 2;
    GM_gong_chang::ji_sha_jie_shu_shu_liang = 0;
    l.seconds(2.0f);
    dan_li::bao_jing_K = true;
    l.seconds(2.2f);
    EXPECT_FALSE(l.shown("ren_wu_shi_bai"));
    ASSERT_EQ(l.m->jie_suan_bu_zhou, 2);
    EXPECT_TRUE(l.shown("jie_suan_jie_mian/gou_2"));
    // The alarm came after the goal: the mission is won, but not unseen.
    EXPECT_FALSE(l.shown("jie_suan_jie_mian/gou_3"));
    EXPECT_EQ(l.m->wan_cheng_ren_wu_shu, 2);
  }
  {
    mission<GM_ji_chang> l(22);
    l.play();
    GM_ji_chang::ji_sha_jie_shu_shu_liang = 0;
    l.seconds(1.0f);
    GM_ji_chang::huo_zhe_you_jun = 0;
    l.seconds(3.2f);
    EXPECT_FALSE(l.shown("ren_wu_shi_bai"));
    ASSERT_EQ(l.m->jie_suan_bu_zhou, 2);
    EXPECT_FALSE(l.shown("jie_suan_jie_mian/gou_3"));
    EXPECT_EQ(l.text("jie_suan_jie_mian/jie_suan_3"), "队友没有死亡");
  }
}

TEST(StandAloneFailure, IsToldOnceAndEndsTheMission) {
  mission<GM_he_bian> l(3);
  l.play();
  dan_li::bao_jing_K = true;
  l.frames(1);
  ASSERT_TRUE(l.shown("ren_wu_shi_bai"));
  EXPECT_EQ(l.text("ren_wu_shi_bai/shuo_ming"), "女主角被发现了");
  EXPECT_FALSE(l.m->dang_qian_guan_ka);
  // What happens behind the panel changes nothing: the heroine falling, the goal met at last.
  dan_li::you_xi_shi_bai = true;
  GM_he_bian::ji_sha_jie_shu_shu_liang = 0;
  l.seconds(5.0f);
  EXPECT_EQ(l.text("ren_wu_shi_bai/shuo_ming"), "女主角被发现了");
  EXPECT_EQ(l.m->jie_suan_bu_zhou, 0);
  EXPECT_FALSE(l.shown("jie_shu_ji_shi_qi"));
  EXPECT_FALSE(l.shown("jie_suan_jie_mian"));
}

struct loss_case {
  const char* name;
  int code;
  bool airfield;
  const char* message;
};
// The heroine's fall fails every escort level, those that also fail on the alarm and those fought
// in the open; the last ally's fall fails the airfield.
const loss_case losses[] = {
    {"RiverWithAlarm", 3, false, "女主角死亡"},
    {"RiverInTheOpen", 8, false, "女主角死亡"},
    {"Airfield", 25, true, "你的队友全死亡了"},
};

class StandAloneLoss : public ::testing::TestWithParam<loss_case> {};

TEST_P(StandAloneLoss, FailsWithItsMessage) {
  const loss_case c = GetParam();
  const auto lose = [&](auto& l) {
    l.play();
    l.frames(10);
    EXPECT_FALSE(l.shown("ren_wu_shi_bai"));
    if (c.airfield) GM_ji_chang::huo_zhe_you_jun = 0;
    else dan_li::you_xi_shi_bai = true;
    l.frames(2);
    EXPECT_TRUE(l.shown("ren_wu_shi_bai"));
    EXPECT_EQ(l.text("ren_wu_shi_bai/shuo_ming"), c.message);
  };
  if (c.airfield) {
    mission<GM_ji_chang> l(c.code);
    lose(l);
  } else {
    mission<GM_he_bian> l(c.code);
    lose(l);
  }
}

INSTANTIATE_TEST_SUITE_P(Losses, StandAloneLoss, ::testing::ValuesIn(losses),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(StandAloneSetUp, StartsEveryCounterAgain) {
  mission<GM_he_bian> l(2, [] {
    // What an earlier run left behind, every counter of it.
    game::single_scene_counters<GM_he_bian>::values = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, true, true};
  });
  const auto& c = game::single_scene_counters<GM_he_bian>::values;
  EXPECT_EQ(c.bao_tou_shu, 0);
  EXPECT_EQ(c.bao_zha_ji_sha_de_feng, 0);
  EXPECT_EQ(c.yi_dong_ji_sha_de_feng, 0);
  EXPECT_EQ(c.ji_sha_shu_liang, 0);
  EXPECT_EQ(c.ji_zhong_shu, 0);
  EXPECT_EQ(c.kai_qiang_shu, 0);
  EXPECT_EQ(c.zhu_yao_mu_biao, 0);
  EXPECT_EQ(c.huo_zhe_you_jun, 0);
  EXPECT_EQ(c.zhi_sheng_ji_shu_liang, 0);
  EXPECT_FALSE(c.zhong_dong_dao_wei_K);
  EXPECT_EQ(c.ji_sha_jie_shu_shu_liang, 3);
}

TEST(StandAloneSetUp, TheFactorysLastLevelsJudgeTheAlarm) {
  // Level 17's third task reads "未被敌人发现", and is met unseen.
  {
    mission<GM_gong_chang> l(17);
    EXPECT_EQ(l.text("ren_wu__mian_ban/ren_wu_3"), "未被敌人发现");
    l.win();
    EXPECT_TRUE(l.shown("jie_suan_jie_mian/gou_3"));
    EXPECT_EQ(l.m->wan_cheng_ren_wu_shu, 3);
  }
  // Level 18 shrugs off a failure flag an earlier scene left, and fails on the alarm.
  {
    mission<GM_gong_chang> l(18, [] { dan_li::you_xi_shi_bai = true; });
    l.play();
    l.frames(10);
    EXPECT_FALSE(l.shown("ren_wu_shi_bai"));
    EXPECT_FALSE(dan_li::you_xi_shi_bai);
    dan_li::bao_jing_K = true;
    l.frames(1);
    EXPECT_TRUE(l.shown("ren_wu_shi_bai"));
    EXPECT_EQ(l.text("ren_wu_shi_bai/shuo_ming"), "你被发现了");
  }
}

struct timed_case {
  const char* name;
  int code;
  bool airfield;
};
const timed_case timed[] = {{"River9", 9, false}, {"Airfield29", 29, true}, {"Airfield30", 30, true}};

class StandAlonePlayTimer : public ::testing::TestWithParam<timed_case> {};

template <class Manager>
void times_play_only() {
  mission<Manager> l(StandAlonePlayTimer::GetParam().code);
  l.seconds(1.0f);  // the briefing
  l.play();
  l.seconds(2.0f);  // play
  l.m->zhan_ting_han_shu();
  l.seconds(1.0f);  // paused
  l.press("ren_wu__mian_ban/ji_xu_you_xi_an_niu");
  l.seconds(0.5f);  // play
  // A deciding kill's replay freezes play as a panel does.
  dan_li::kai_qi_jie_mian_cao_zuo = true;
  game::UI_wan_jia::kill_froze_play = true;
  l.seconds(1.0f);
  dan_li::kai_qi_jie_mian_cao_zuo = false;
  game::UI_wan_jia::kill_froze_play = false;
  l.seconds(0.5f);  // play
  Manager::ji_sha_jie_shu_shu_liang = 0;
  l.seconds(4.2f);  // the end countdown
  EXPECT_NEAR(l.m->ren_wu_dao_ji_shi_qi, 3.0f, 2.0f / 60.0f);
  ASSERT_EQ(l.m->jie_suan_bu_zhou, 2);
  EXPECT_TRUE(l.shown("jie_suan_jie_mian/gou_2"));  // well within the limit
}

TEST_P(StandAlonePlayTimer, CountsPlayFromTheConfirmToTheGoal) {
  if (GetParam().airfield) times_play_only<GM_ji_chang>();
  else times_play_only<GM_he_bian>();
}

INSTANTIATE_TEST_SUITE_P(TimedLevels, StandAlonePlayTimer, ::testing::ValuesIn(timed),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(StandAloneShortcuts, ActOnlyWhereTheirButtonShows) {
  // F with no guide on the screen turns no page.
  {
    mission<GM_he_bian> l(2);
    l.play();
    l.key("F");
    EXPECT_FALSE(dan_li::kai_qi_jie_mian_cao_zuo);
    for (const auto& page : l.m->you_xi_dao_xiang) EXPECT_FALSE(page->active());
    EXPECT_EQ(l.m->you_xi_dao_xiangID, 0);
  }
  // D during a kill sequence's replay does not hand play back.
  {
    mission<GM_he_bian> l(2);
    l.play();
    dan_li::kai_qi_jie_mian_cao_zuo = true;
    game::UI_wan_jia::kill_froze_play = true;
    l.key("D");
    EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo);
    game::UI_wan_jia::kill_froze_play = false;
  }
  // D during the first level's intro neither starts play nor ends the intro.
  {
    mission<GM_he_bian> l(0);
    l.frames(5);
    l.key("D");
    EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo);
    EXPECT_EQ(l.m->jie_suan_bu_zhou, 500);
    EXPECT_FALSE(l.shown("ren_wu__mian_ban"));
  }
  // On the factory's briefing D confirms; K and G wait for a panel that offers them.
  {
    mission<GM_gong_chang> l(11);
    l.key("K");
    l.key("G");
    EXPECT_EQ(dan_li::jin_du, nullptr);
    l.key("D");
    EXPECT_FALSE(dan_li::kai_qi_jie_mian_cao_zuo);
    EXPECT_FALSE(l.shown("ren_wu__mian_ban"));
    l.key("G");
    EXPECT_EQ(dan_li::jin_du, nullptr);
    l.m->zhan_ting_han_shu();
    l.key("G");
    ASSERT_NE(dan_li::jin_du, nullptr);
    EXPECT_EQ(dan_li::jin_du->scene_name(), "gong_chang");
  }
}

TEST(StandAloneRestart, ReloadsTheBandsOwnScene) {
  struct restart {
    int code;
    const char* scene;
  };
  for (const restart r : {restart{4, "he_bian_hu_song"}, restart{100, ""}}) {
    mission<GM_he_bian> l(r.code);
    l.m->chong_xin_kai_shi_you_xi();
    if (*r.scene) {
      ASSERT_NE(dan_li::jin_du, nullptr);
      EXPECT_EQ(dan_li::jin_du->scene_name(), r.scene);
    } else {
      EXPECT_EQ(dan_li::jin_du, nullptr);
    }
  }
}

/// The difference of two angles in degrees, whatever ranges they were read in.
float angle_apart(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180.0f ? 360.0f - d : d;
}

TEST(StandAloneIntro, TurnsToTheFieldAndHandsTheRifleItsView) {
  for (const bool touch : {true, false}) {
    mission<GM_he_bian> l(0, [&] { dan_li::shou_ji_dian_nao = touch; });
    EXPECT_EQ(l.m->jie_suan_bu_zhou, 500);
    int frames = 0;
    std::vector<std::string> captions;
    while (l.m->jie_suan_bu_zhou == 500 && frames < 60 * 60) {
      l.frames(1);
      ++frames;
      const engine::object* caption = l.m->shi_liju_qing_wen_zi_shi_li_cun_fang.get();
      const auto* c = caption ? caption->get<game::ju_qing_wen_zi>() : nullptr;
      if (c && (captions.empty() || captions.back() != c->xian_shi_wen_zi)) captions.push_back(c->xian_shi_wen_zi);
    }
    // The four lines of the meeting, one after the other, on the captions' layer.
    EXPECT_EQ(captions, std::vector<std::string>(l.m->guan_ka_1_wen_zi.begin(), l.m->guan_ka_1_wen_zi.end()));
    ASSERT_EQ(l.m->jie_suan_bu_zhou, 0) << "the intro did not end";
    EXPECT_EQ(l.m->na_yi_duan_wen_zi, 0);
    EXPECT_EQ(l.m->guan_ka_bu_zou, 3);
    EXPECT_TRUE(l.shown("ren_wu__mian_ban"));
    engine::object& model = l.at("wan_jia/wan_jia_mo_xing");
    const engine::vec3 end = model.local_euler_angles();
    EXPECT_LT(angle_apart(end.x, 12.15f), 0.01f);
    EXPECT_LT(angle_apart(end.y, -4.78f), 0.01f);
    // Play takes up the view where the intro left it.
    l.play();
    l.frames(10);
    const engine::vec3 in_play = model.local_euler_angles();
    EXPECT_LT(angle_apart(in_play.x, end.x), 0.5f) << (touch ? "touch" : "desktop");
    EXPECT_LT(angle_apart(in_play.y, end.y), 0.5f) << (touch ? "touch" : "desktop");
  }
}

}  // namespace

namespace {

using game::mission_event_kind;
using game::mission_target;

void falls(mission_target who, int times = 1) {
  for (int i = 0; i < times; ++i)
    game::mission_events::report(
        {.kind = mission_event_kind::death, .target = who, .by = {game::shooter::player, 1}, .marked = true});
}

TEST(StandAloneEvents, TheCharactersFallsDecideTheMission) {
  // The factory's patrols and its sniper make up its goal.
  {
    mission<GM_gong_chang> l(11);
    l.play();
    falls(mission_target::patrol, 2);
    falls(mission_target::enemy_sniper);
    EXPECT_EQ(GM_gong_chang::ji_sha_shu_liang, 3);
    l.seconds(4.2f);
    EXPECT_EQ(l.m->jie_suan_bu_zhou, 2);
  }
  // The heroine's fall loses the escort.
  {
    mission<GM_he_bian> l(4);
    l.play();
    falls(mission_target::heroine);
    l.frames(1);
    EXPECT_EQ(l.text("ren_wu_shi_bai/shuo_ming"), "女主角死亡");
  }
  // Six allies down lose the airfield; the airfield's enemies count toward its goal.
  {
    mission<GM_ji_chang> l(20);
    l.play();
    falls(mission_target::airfield_enemy, 3);
    EXPECT_EQ(GM_ji_chang::ji_sha_jie_shu_shu_liang, 1);
    falls(mission_target::ally, 6);
    l.frames(2);
    EXPECT_EQ(l.text("ren_wu_shi_bai/shuo_ming"), "你的队友全死亡了");
  }
}

}  // namespace

namespace {

using game::mission_target;
using game::shooter;

struct kill_of {
  mission_target who;
  game::shot_mark by;
};

struct multi_kill_case {
  const char* why;
  std::vector<kill_of> kills;
  int doubles, triples;
};

const game::shot_mark shot_1{shooter::player, 1}, shot_2{shooter::player, 2};

const multi_kill_case multi_kill_cases[] = {
    {"two down by one shot", {{mission_target::patrol, shot_1}, {mission_target::street_enemy, shot_1}}, 1, 0},
    {"three down by one shot is a triple, no double",
     {{mission_target::patrol, shot_1}, {mission_target::patrol, shot_1}, {mission_target::heavy_soldier, shot_1}}, 0, 1},
    {"two shots' kills in one frame", {{mission_target::patrol, shot_1}, {mission_target::patrol, shot_2}}, 0, 0},
    {"a blast the first shot set off falls after the second shot's kill",
     {{mission_target::patrol, shot_1}, {mission_target::patrol, shot_2}, {mission_target::patrol, shot_1}}, 1, 0},
    {"two allies' kills in one frame",
     {{mission_target::patrol, {shooter::ally}}, {mission_target::patrol, {shooter::ally}}}, 0, 0},
    {"two helicopters that collide", {{mission_target::helicopter, {}}, {mission_target::helicopter, {}}}, 0, 0},
    {"an enemy's gun", {{mission_target::street_enemy, {shooter::attacker}}, {mission_target::patrol, {shooter::attacker}}}, 0, 0},
    {"one shot through an enemy and an ally", {{mission_target::patrol, shot_1}, {mission_target::ally, shot_1}}, 0, 0},
};

// River level 1 asks for a one-shot double.
TEST(StandAloneMultiKills, GoByThePlayersShotsNotByTheFrame) {
  for (const multi_kill_case& c : multi_kill_cases) {
    SCOPED_TRACE(c.why);
    mission<GM_he_bian> l(1);
    l.play();
    l.frames(1);
    for (const kill_of& k : c.kills)
      game::mission_events::report({.kind = game::mission_event_kind::death, .target = k.who, .by = k.by});
    l.frames(1);
    EXPECT_EQ(l.m->yi_qiang_2_sha_shu, c.doubles);
    EXPECT_EQ(l.m->yi_qiang_3_sha_shu, c.triples);
    l.win();
    EXPECT_EQ(l.shown("jie_suan_jie_mian/gou_2"), c.doubles + c.triples > 0);
  }
}

}  // namespace
