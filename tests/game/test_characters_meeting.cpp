// The officer of the stand-alone mission: walks to its meeting point, meets its contact there for 25
// seconds and leaves by the exit; wounded, it flees there after 3 seconds and the mission is lost.
// Its contact walks to the same point, says it is there, stands 25 seconds and walks on; at the
// alarm it runs for its car, which takes it aboard.
// And one run of the range through the real game: a shot guard falls and is counted.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/messages.h"
#include "game/characters/zhong_dong_guai.h"
#include "game/mission/mission_events.h"
#include "game/props/qi_che.h"
#include "test_characters_fixture.h"

using char_test::character;
using char_test::json;
using char_test::yard;
using game::GM_he_bian;
using game::zhong_dong_guai;
using game::zhu_yao_mu_biao_guai;

namespace {

json officer(engine::vec3 at = {20, 0, -6}, const char* exit = "chu_kou") {
  return character("guan", "zhu_yao_mu_biao_guai", at, {{"ju_qiang_dian", json::array({exit, "hui_mian"})}});
}

TEST(MeetingTarget, WaitsForItsContactHoldsTheMeetingPoseAndLeavesByTheExit) {
  yard y(json::array({officer()}));
  auto& o = y.get<zhu_yao_mu_biao_guai>("guan");
  EXPECT_EQ(y.at("guan").tag(), "guai_wu");
  // The limit of 900 frames is 15 seconds at 60 frames a second. A walk that never ends returns
  // the limit, so the check below it must be strictly less.
  const int walked = y.frames_until([&] { return o.zhuang_tai == 0; }, 900);
  EXPECT_LT(walked, 900);
  EXPECT_TRUE(o.deng_dai_ji_shi_qi_K);
  // Nobody comes: it stays put.
  y.seconds(30);
  EXPECT_LT(glm::length(y.at("guan").position() - y.at("hui_mian").position()), 0.5f);
  // The 30 seconds above outlast the 25 of the meeting, so a timer that ran without the contact
  // would show here.
  EXPECT_FLOAT_EQ(o.deng_dai_ji_shi_qi, 0.0f);
  EXPECT_EQ(y.dong_hua("guan"), 0);
  // The contact arrives: the meeting pose, every frame of the 25 seconds.
  GM_he_bian::zhong_dong_dao_wei_K = true;
  int posed = 0;
  // The pose is sampled after each single frame, 1500 in all, so that one frame in another pose
  // breaks the count; a look at the start and end would miss it.
  for (int i = 0; i < 25 * 60; ++i) {
    y.frames(1);
    posed += y.dong_hua("guan") == 7 ? 1 : 0;
  }
  EXPECT_EQ(posed, 25 * 60);
  EXPECT_EQ(o.zhuang_tai, 0);
  y.frames(2);
  EXPECT_EQ(o.zhuang_tai, 1);
  EXPECT_EQ(o.dang_qian_ju_qing_dian, 0);
  // The alarm must still be down as it leaves, or the wait below would end at once and prove
  // nothing about reaching the exit.
  EXPECT_FALSE(game::dan_li::bao_jing_K);
  const int left = y.frames_until([] { return game::dan_li::bao_jing_K; }, 900);
  EXPECT_LT(left, 900) << "reaching the exit with its business done, it got away";
  EXPECT_FALSE(game::dan_li::you_xi_shi_bai);
}

TEST(MeetingTarget, AWoundMakesItFleeAfterThreeSecondsAndReachingTheExitLosesTheMission) {
  yard y(json::array({officer()}));
  auto& o = y.get<zhu_yao_mu_biao_guai>("guan");
  y.seconds(2);
  // The wound is a plain drop in health, with no shot fired; the officer has to notice it by
  // itself within the next frame.
  o.sheng_ming -= 40;
  y.frames(1);
  EXPECT_EQ(o.zhuang_tai, 4);
  EXPECT_EQ(y.dong_hua("guan"), 4);
  EXPECT_TRUE(y.shown("guan/gan_tan_hao"));
  const int alarm = y.frames_until([] { return game::dan_li::bao_jing_K; }, 600);
  EXPECT_NEAR(alarm, 3 * 60, 2);
  EXPECT_EQ(o.zhuang_tai, 2);
  EXPECT_FLOAT_EQ(y.get<engine::nav_agent>("guan").speed, 3.0f);
  // Here the exit sets you_xi_shi_bai, while the unhurt officer of the first test raises just the
  // alarm there.
  const int fled = y.frames_until([] { return game::dan_li::you_xi_shi_bai; }, 900);
  EXPECT_LT(fled, 900);
}

TEST(MeetingTarget, ItsDeathCountsIntoTheMission) {
  yard y(json::array({officer()}));
  // The counters start above zero so that a fall by exactly one can be read: 3 to 2 and 2 to 1.
  // Three frames pass, so a death counted again in a later frame would show.
  GM_he_bian::huo_zhe_guai_wu_shu = 3;
  GM_he_bian::ji_sha_jie_shu_shu_liang = 2;
  y.get<zhu_yao_mu_biao_guai>("guan").sheng_ming = 0;
  y.frames(3);
  EXPECT_EQ(y.at("guan").tag(), "guai_wu_si_wang");
  EXPECT_EQ(GM_he_bian::huo_zhe_guai_wu_shu, 2);
  EXPECT_EQ(GM_he_bian::zhu_yao_mu_biao, 1);
  EXPECT_EQ(GM_he_bian::ji_sha_jie_shu_shu_liang, 1);
  EXPECT_EQ(GM_he_bian::ji_sha_shu_liang, 1);
  EXPECT_EQ(y.dong_hua("guan"), 10);
  EXPECT_FALSE(y.shown("guan/miao_zhun_te_xiao"));
}

// ---------------------------------------------------------------- the contact

// Story points: 0 beside the car's door, 1 the meeting point, 2 where it goes afterwards.
json contact(engine::vec3 at = {20, 0, -6}) {
  return character("jie_tou", "zhong_dong_guai", at,
                   {{"ju_qiang_dian", json::array({"qi_che/che/che_xia", "hui_mian", "yan_ti_you"})},
                    {"QI_CHE_DE_MO_XING", "qi_che/che"}});
}

// The car drives in along x = -30 and stops at (-30, 0, 0).
json car() { return {{"name", "qi_che"}, {"template", "qi_che"}, {"position", {-30, 0, -40}}}; }

float apart(yard& y, const std::string& a, const std::string& b) {
  return glm::length(y.at(a).position() - y.at(b).position());
}

TEST(Contact, SaysItHasArrivedOnlyAtTheMeetingPointStandsTwentyFiveSecondsAndWalksOn) {
  // The officer's way out is a long one: it raises the alarm only once it is out of sight.
  yard y(json::array({officer({20, 0, 1}, "luo_di"), contact(), car()}));
  auto& c = y.get<zhong_dong_guai>("jie_tou");
  auto& o = y.get<zhu_yao_mu_biao_guai>("guan");
  EXPECT_EQ(y.at("jie_tou").tag(), "guai_wu");
  EXPECT_TRUE(y.shown("jie_tou/miao_zhun_te_xiao"));
  // On its way the officer stands at the meeting point and waits; no talk has begun.
  int talked_early = 0;
  const int walked = y.frames_until(
      [&] {
        talked_early += y.dong_hua("guan") == 7 ? 1 : 0;
        return GM_he_bian::zhong_dong_dao_wei_K;
      },
      900);
  ASSERT_LT(walked, 900);
  EXPECT_EQ(talked_early, 0);
  EXPECT_LT(apart(y, "jie_tou", "hui_mian"), 0.5f);
  EXPECT_GT(walked, 5 * 60) << "six metres at a walk";
  EXPECT_EQ(c.zhuang_tai, 0);
  EXPECT_TRUE(c.deng_dai_ji_shi_qi_K);
  EXPECT_EQ(c.deng_dai_shi_jian, 25);
  // From the arrival on, the officer holds its meeting pose.
  y.frames(2);
  EXPECT_EQ(y.dong_hua("guan"), 7);
  EXPECT_TRUE(o.deng_dai_ji_shi_qi_K);
  // Twenty-five seconds at the meeting point, then on to point 2; its clock starts again.
  y.seconds(24.5f);
  EXPECT_EQ(c.dang_qian_ju_qing_dian, 1);
  EXPECT_LT(apart(y, "jie_tou", "hui_mian"), 0.5f);
  y.seconds(1.0f);
  EXPECT_EQ(c.dang_qian_ju_qing_dian, 2);
  EXPECT_FALSE(c.deng_dai_ji_shi_qi_K);
  EXPECT_LT(c.deng_dai_ji_shi_qi, 1.0f);
  const int on = y.frames_until([&] { return c.zhuang_tai == 0; }, 30 * 60);
  EXPECT_LT(on, 30 * 60);
  EXPECT_LT(apart(y, "jie_tou", "yan_ti_you"), 0.5f);
  EXPECT_FALSE(game::dan_li::bao_jing_K) << "the contact's walk raises no alarm";
  EXPECT_FALSE(game::dan_li::you_xi_shi_bai);
}

// A wound starts its countdown; the alarm sends it running for the car, which it asks every frame to
// take it aboard, and the car, waiting, does and drives away.
TEST(Contact, AWoundRaisesTheAlarmAfterThreeSecondsAndItRunsForTheCarThatTakesItAway) {
  yard y(json::array({contact({-20, 0, -4}), car()}));
  auto& c = y.get<zhong_dong_guai>("jie_tou");
  auto& car_step = y.get<game::qi_che>("qi_che/che").bu_zou_ID;
  y.seconds(1.0f);
  c.sheng_ming -= 40;
  y.frames(1);
  EXPECT_EQ(c.zhuang_tai, 4);
  EXPECT_EQ(y.dong_hua("jie_tou"), 4);
  EXPECT_TRUE(y.shown("jie_tou/gan_tan_hao"));
  const int alarm = y.frames_until([] { return game::dan_li::bao_jing_K; }, 600);
  EXPECT_NEAR(alarm, 3 * 60, 2);
  y.frames(1);
  EXPECT_EQ(c.zhuang_tai, 2);
  EXPECT_EQ(c.dang_qian_ju_qing_dian, 0);
  EXPECT_FALSE(c.baio_jing_K);
  EXPECT_FALSE(y.shown("jie_tou/gan_tan_hao"));
  EXPECT_FLOAT_EQ(y.get<engine::nav_agent>("jie_tou").speed, 3.0f);
  const int boarded = y.frames_until([&] { return car_step == game::qi_che::step_driving_out; }, 30 * 60);
  ASSERT_LT(boarded, 30 * 60);
  EXPECT_LT(apart(y, "jie_tou", "qi_che/che/che_xia"), 1.0f);
  EXPECT_TRUE(y.shown("qi_che/che/che_shang"));
  EXPECT_FALSE(game::dan_li::you_xi_shi_bai) << "its flight loses nothing by itself";
}

// Its fall counts as a main target down, a kill, one living enemy fewer and one kill the mission
// still needed; an enemy's gun that brings it down is no player's hit.
TEST(Contact, ItsDeathCountsAsAMainTargetDown) {
  yard y(json::array({contact(), car()}));
  GM_he_bian::huo_zhe_guai_wu_shu = 3;
  GM_he_bian::ji_sha_jie_shu_shu_liang = 2;
  {
    const game::mission_events::firing gun({.who = game::shooter::attacker});
    engine::deliver(y.at("jie_tou/tou"), "ji_zhong", 100000);
  }
  EXPECT_EQ(GM_he_bian::bao_tou_shu, 0);
  EXPECT_EQ(GM_he_bian::ji_zhong_shu, 0);
  EXPECT_FALSE(game::UI_wan_jia::ji_sha_shi_ke_K);
  y.frames(3);
  EXPECT_EQ(y.at("jie_tou").tag(), "guai_wu_si_wang");
  EXPECT_FALSE(y.get<zhong_dong_guai>("jie_tou").huo_zhe);
  EXPECT_EQ(GM_he_bian::huo_zhe_guai_wu_shu, 2);
  EXPECT_EQ(GM_he_bian::zhu_yao_mu_biao, 1);
  EXPECT_EQ(GM_he_bian::ji_sha_jie_shu_shu_liang, 1);
  EXPECT_EQ(GM_he_bian::ji_sha_shu_liang, 1);
  EXPECT_EQ(y.dong_hua("jie_tou"), 10);
  for (const char* part : {"miao_zhun_te_xiao", "ying_zi", "gan_tan_hao", "wem_hao"})
    EXPECT_FALSE(y.shown(std::string("jie_tou/") + part)) << part;
  // Once down it counts nothing more.
  y.frames(10);
  EXPECT_EQ(GM_he_bian::zhu_yao_mu_biao, 1);
}

// ---------------------------------------------------------------- the range, end to end

const json* named(const json& dump, const std::string& name) {
  // The result points into the dump, which must outlive it, and is null when no object has the
  // name.
  for (const auto& o : dump["objects"])
    if (o["name"] == name) return &o;
  return nullptr;
}

TEST(RangeGuards, AShotGuardDiesTakesTheCorpseTagAndIsCounted) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's directory.
  const fs::path dir = fs::temp_directory_path() / ("sniper-char-range-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The stream is a temporary, closed at the end of this statement, so the script is complete on
  // disk before the game starts.
  std::ofstream(dir / "script.jsonl") << R"({"frame": 20, "look_at": "range_guard_a"}
{"frame": 20, "touch_down": "kai_qiang_dian_wei_zi", "id": 0}
{"frame": 22, "touch_up": 0}
)";
  const std::string cmd = "'" + std::string(SNIPER_BINARY_DIR) + "/app/sniper' --headless --scene range --frames 90 --script '" +
                          (dir / "script.jsonl").string() + "' --data-dir '" + (dir / "data").string() + "' --dump-state '" +
                          (dir / "dump.json").string() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream in(dir / "dump.json");
  // With exceptions off, a missing or broken dump gives a discarded value, which the is_object
  // check below turns into a plain failure.
  const json dump = json::parse(in, nullptr, false);
  fs::remove_all(dir);
  ASSERT_TRUE(dump.is_object());
  // The one bullet goes through both guards standing in its line.
  for (const char* name : {"range_guard_a", "range_guard_b"}) {
    SCOPED_TRACE(name);
    const json* g = named(dump, name);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ((*g)["tag"], "guai_wu_si_wang");
    EXPECT_EQ((*g)["components"]["jing_wei"]["huo_zhe"], false);
    EXPECT_EQ((*g)["components"]["animator"]["int_params"]["dong_hua"], 10);
  }
  for (const char* manager : {"GM_HB", "GM_YS"}) {
    SCOPED_TRACE(manager);
    EXPECT_EQ(dump["statics"][manager]["ji_sha_shu_liang"], 2);
    EXPECT_EQ(dump["statics"][manager]["ji_sha_jing_wei_shu_liang"], 2);
    EXPECT_EQ(dump["statics"][manager]["yi_dong_ji_sha_shu_liang"], 0) << "they stood at their posts";
  }
  const json* target = named(dump, "range_target");
  ASSERT_NE(target, nullptr);
  EXPECT_EQ((*target)["tag"], "te_shu_ren");
}

}  // namespace
