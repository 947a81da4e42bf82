// The mission loop through a real level: the clock and the alarm that fail a mission, the pause that
// freezes the rifle and the characters, the first-play guide, restart and return.
#include <gtest/gtest.h>

#include <string>

#include "campaign_fixture.h"
#include "engine/scene/ui_rect.h"
#include "engine/core/object.h"
#include "game/player/UI_wan_jia.h"

using campaign_test::level;
using game::dan_li;
using game::GM_HB;
using game::GM_YS;

namespace {

const char* const clock_text = "ren_wu_ui/ji_shi_qi_bei_jing/ren_wu_dao_ji_shi_qi";
const char* const failure = "ren_wu_ui/ren_wu_shi_bai";

TEST(Clock, ShowsTheTimeLeftAndFailsAtZero) {
  // The minutes field counts the running minute in, so the display is one minute less than
  // whole_minutes / 60, plus the seconds rounded up: 300 with 1.5 reads 04：02, and 240 with 59.5
  // rounds to a full 60 and reads 04：00.
  struct reading {
    float whole_minutes, seconds_of_minute;
    // Compared with the label character for character, so the colon here has to be the full-width
    // one the clock writes.
    const char* shown;
  };
  // Set one frame ahead of the reading.
  for (const reading r : {reading{300, 60.0f, "05：00"}, reading{300, 59.0f, "04：59"}, reading{300, 1.5f, "04：02"},
                          reading{240, 59.5f, "04：00"}, reading{60, 10.5f, "00：11"}, reading{60, 9.2f, "00：10"}}) {
    level<GM_HB> l(0);
    l.play();
    l.m->ren_wu_dao_ji_shi_qi = r.whole_minutes;
    l.m->yi_fen_zhong = r.seconds_of_minute + 1.0f / 60.0f;
    l.frames(1);
    EXPECT_EQ(l.text(clock_text), r.shown) << r.whole_minutes << " " << r.seconds_of_minute;
    EXPECT_FALSE(l.shown(failure));
  }
  level<GM_HB> l(0);
  l.play();
  // Half a second left of the last minute. Running it down brings the label to zero, and the
  // failure is looked for one frame after that.
  l.m->ren_wu_dao_ji_shi_qi = 60.0f;
  l.m->yi_fen_zhong = 0.5f;
  l.seconds(0.5f);
  EXPECT_EQ(l.text(clock_text), "00：00");
  l.frames(1);
  EXPECT_TRUE(l.shown(failure));
  EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo);
  EXPECT_EQ(l.m->dang_qian_guan_ka.get(), nullptr) << "the level's group goes with the failure";
  EXPECT_EQ(l.text(clock_text), "00：00");
}

// The end countdown says what it counts down to, in both campaigns: from the fall "任务完成 10" down
// to "任务完成 0" over eleven seconds.
TEST(EndCountdown, SaysTheMissionIsDoneAsItCountsDown) {
  const char* const countdown = "ren_wu_ui/jie_shu_ji_shi_qi";
  // Takes the fall flag by reference because each manager class has its own static one. It is
  // raised only after a frame has shown the countdown hidden, so the label's appearance can be put
  // down to the fall.
  const auto run = [&](auto& l, bool& fell) {
    l.play();
    l.frames(1);
    EXPECT_FALSE(l.shown(countdown));
    fell = true;
    l.frames(1);
    EXPECT_TRUE(l.shown(countdown));
    EXPECT_EQ(l.text(countdown), "任务完成 10");
    // One frame is already gone, so about 5.98 of the eleven seconds remain and read as 5; after
    // the next 5.5 about 0.48 remain and read as 0. This countdown drops the fraction, where the
    // mission clock rounds it up.
    l.seconds(5.0f);
    EXPECT_EQ(l.text(countdown), "任务完成 5");
    l.seconds(5.5f);
    EXPECT_EQ(l.text(countdown), "任务完成 0");
  };
  {
    // The inner scope destroys this level before the second campaign's is built, since both work
    // on the same static state in dan_li.
    level<GM_HB> hb(0);
    run(hb, GM_HB::ji_sha_zhu_yao_mu_biao);
  }
  level<GM_YS> ys(20);
  run(ys, GM_YS::ji_sha_zhu_yao_mu_biao);
}

TEST(Alarm, FailsTheMissionWhileTheMainTargetStandsAndOnlyThen) {
  {
    level<GM_HB> l(0);
    l.play();
    l.frames(5);
    dan_li::bao_jing_K = true;
    l.frames(2);
    EXPECT_TRUE(l.shown(failure));
    EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo);
    EXPECT_EQ(l.m->dang_qian_guan_ka.get(), nullptr);
    // Continue unfreezes for a frame; the failure holds.
    l.m->ji_xu_you_xi();
    l.frames(1);
    EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo);
    EXPECT_EQ(dan_li::tong_guo_guan_ka, 0);
  }
  {
    level<GM_YS> l(20);
    l.play();
    // The target falls before the alarm is raised; the other order would be the failure tested
    // above.
    GM_YS::ji_sha_zhu_yao_mu_biao = true;
    l.frames(5);
    dan_li::bao_jing_K = true;
    // Eleven seconds of frames at 60 a second outlast the end countdown, so the settlement is
    // reached and the win at level 20 moves the unlock to 21.
    l.frames(11 * 60);
    EXPECT_FALSE(l.shown(failure));
    EXPECT_EQ(l.m->jie_suan_bu_zhou, 2);
    EXPECT_EQ(dan_li::tong_guo_guan_ka, 21);
  }
}

// The failure panel says what failed, in either campaign, and the clock stands where it failed.
template <class Manager>
void failure_says_why(int code) {
  // Each row drives one way to fail and names the reason the panel must give. The middle row
  // raises the alarm while a kill's replay already holds play frozen.
  struct cause {
    bool alarm;  // else the clock runs out
    bool in_kill_sequence;
    const char* said;
  };
  for (const cause c : {cause{true, false, "警报拉响"}, cause{true, true, "警报拉响"}, cause{false, false, "时间用完"}}) {
    level<Manager> l(code);
    l.play();
    l.m->ren_wu_dao_ji_shi_qi = 60.0f;
    // An alarm row starts with 40 seconds left, so after its one second of play the clock is still
    // far from zero and cannot be the cause. The other row gets half a second and uses up exactly
    // that.
    l.m->yi_fen_zhong = c.alarm ? 40.0f : 0.5f;
    l.seconds(c.alarm ? 1.0f : 0.5f);
    if (c.in_kill_sequence) {
      // A deciding kill's replay holds play, as the hit zone starts it.
      game::UI_wan_jia::kill_froze_play = true;
      dan_li::kai_qi_jie_mian_cao_zuo = true;
    }
    // Raised after the replay's freeze is set, so the failure has to come through although play is
    // already stopped.
    if (c.alarm) dan_li::bao_jing_K = true;
    l.frames(2);
    ASSERT_TRUE(l.shown(failure)) << c.said;
    EXPECT_EQ(l.text(std::string(failure) + "/shuo_ming"), c.said);
    // Kept for an exact comparison: a single frame's tick in the five seconds after the continue
    // would change the value.
    const float stood_at = l.m->yi_fen_zhong;
    const std::string shown_at = l.text(clock_text);
    // Continue lifts the freeze for a frame; the failure holds it, and the clock stands.
    l.m->ji_xu_you_xi();
    l.seconds(5.0f);
    EXPECT_EQ(l.m->yi_fen_zhong, stood_at) << c.said;
    EXPECT_EQ(l.text(clock_text), shown_at) << c.said;
    EXPECT_EQ(l.text(std::string(failure) + "/shuo_ming"), c.said);
  }
}

TEST(Failure, SaysWhatFailedAndTheClockStandsThere) {
  failure_says_why<GM_HB>(0);
  failure_says_why<GM_YS>(20);
}

TEST(Pause, FreezesTheRifleAndTheCharacters) {
  level<GM_HB> l(0);
  // The two route points lie 12 units apart along x and the guard starts on the first, so walking
  // shows as a plain change of position. The route refers to the points by their path under "lu".
  ASSERT_EQ(l.add(R"({"objects": [
      {"name": "lu", "children": [{"name": "a", "position": [-6, 0, 24]}, {"name": "b", "position": [6, 0, 24]}]},
      {"name": "xun_luo", "template": "jing_wei", "position": [-6, 0, 24],
       "components": {"jing_wei": {"xun_luo_zhan_gang": true, "zhuang_tai": 1, "xun_luo_lu_xian": ["lu/a", "lu/b"]}}}]})"),
            "");
  l.play();
  l.frames(60);
  engine::object& walker = l.at("xun_luo");
  // One frame of touch on the trigger, then two seconds of frames. The wait gives the walker time
  // to cover a measurable distance, or to prove that it is standing still.
  const auto fire = [&] {
    l.w->input.touch_down(0, {1700.0f, 260.0f});
    l.frames(1);
    l.w->input.touch_up(0);
    l.frames(120);
  };
  const engine::vec3 walking_from = walker.position();
  l.frames(30);
  EXPECT_GT(glm::distance(walker.position(), walking_from), 0.3f) << "it walks while the mission runs";
  l.press("ren_wu_ui/zan_ting_an_niu");
  l.frames(1);
  EXPECT_TRUE(l.shown("ren_wu_ui/ren_wu__mian_ban"));
  const engine::vec3 paused_at = walker.position();
  fire();
  EXPECT_EQ(GM_HB::kai_qiang_shu, 0);
  EXPECT_LT(glm::distance(walker.position(), paused_at), 0.01f);
  l.press("ren_wu_ui/ren_wu__mian_ban/ji_xu_you_xi_an_niu");
  fire();
  // Exactly one: the touch made during the pause was dropped, not kept back to go off on resuming.
  EXPECT_EQ(GM_HB::kai_qiang_shu, 1);
  EXPECT_GT(glm::distance(walker.position(), paused_at), 0.3f);
}

// The five minutes are minutes of play. The briefing, the first-play guide and the pause cost
// nothing, in either campaign, and neither do the windows of the quick chains, the end countdown or
// the rifle's bolt and reload.
template <class Manager>
void clock_counts_only_play(int code, int plays) {
  level<Manager> l(code, plays);
  auto* rig = l.scene().template find_component<game::UI_wan_jia>();
  ASSERT_NE(rig, nullptr);
  l.seconds(20.0f);
  EXPECT_EQ(l.m->yi_fen_zhong, 60.0f) << "the briefing";
  l.play();
  // A first play needs six presses: five to go from page 1 to page 6 and one to close the guide.
  // With an earlier play there is no freeze left and the loop is skipped. The bound keeps a guide
  // that never closes from hanging the test; the assertion after the loop reports it.
  for (int page = 0; page < 6 && dan_li::kai_qi_jie_mian_cao_zuo; ++page) {
    l.seconds(5.0f);
    EXPECT_EQ(l.m->yi_fen_zhong, 60.0f) << "guide page " << page;
    l.w->input.key_down("F");  // the guide's next page
    l.frames(1);
    l.w->input.key_up("F");
  }
  ASSERT_FALSE(dan_li::kai_qi_jie_mian_cao_zuo) << "play has begun";
  l.seconds(1.0f);
  // The tolerance is a little over one frame, 1/60 of a second.
  EXPECT_NEAR(l.m->yi_fen_zhong, 59.0f, 0.02f);
  EXPECT_EQ(l.text(clock_text), "04：59");

  // A shot opens a quick-kill window, the bolt starts to work, the main target falls: then the pause.
  l.w->input.touch_down(0, {1700.0f, 260.0f});
  l.frames(1);
  l.w->input.touch_up(0);
  ASSERT_TRUE(rig->kai_huo_ji_shi_qi_K) << "the shot went";
  // Setting the counters directly starts the kill window and the end countdown without having to
  // hit anyone. The two frames that follow let the timers start before the pause.
  Manager::ji_sha_shu_liang = 1;
  Manager::ji_sha_zhu_yao_mu_biao = true;
  l.frames(2);
  l.press("ren_wu_ui/zan_ting_an_niu");
  l.frames(1);
  // Sampled one frame after the pause was pressed, so the values are already frozen and can be
  // compared exactly.
  const float clock = l.m->yi_fen_zhong, bolt = rig->kai_huo_shi_jian, chain = l.m->ji_sha_ji_shi_ji,
              countdown = l.m->jie_shu_dao_ji_shi_shi_jian;
  // Longer than the eleven-second end countdown: if that ran on through the pause, the settlement
  // would have begun and its step would no longer be 0.
  l.seconds(12.0f);
  EXPECT_EQ(l.m->yi_fen_zhong, clock);
  EXPECT_EQ(l.text(clock_text), "04：59");
  EXPECT_EQ(rig->kai_huo_shi_jian, bolt);
  EXPECT_EQ(l.m->ji_sha_ji_shi_ji, chain);
  EXPECT_EQ(l.m->jie_shu_dao_ji_shi_shi_jian, countdown);
  EXPECT_EQ(l.m->jie_suan_bu_zhou, 0) << "the settlement waits for the end countdown";

  l.press("ren_wu_ui/ren_wu__mian_ban/ji_xu_you_xi_an_niu");
  l.seconds(2.0f);
  EXPECT_NEAR(l.m->yi_fen_zhong, clock - 2.0f, 0.02f);
  EXPECT_FALSE(rig->kai_huo_ji_shi_qi_K) << "the bolt is worked";
  EXPECT_LT(l.m->jie_shu_dao_ji_shi_shi_jian, countdown - 1.9f);
}

TEST(Clock, CountsOnlyWhilePlayRuns) {
  clock_counts_only_play<GM_HB>(0, 0);
  clock_counts_only_play<GM_YS>(20, 1);
}

// A click on a panel's button is the button's: the quick click (down and up in one frame, as a
// touchpad's tap) that closes the pause panel does not also pull the trigger; the next click does.
TEST(Escape, TheClickThatClosesAPanelIsNotAShot) {
  level<GM_HB> l(0, 1, [] { dan_li::shou_ji_dian_nao = false; });
  l.play();
  l.frames(2);
  // Both events are queued before any frame runs, which is what makes the click a quick one. The
  // second frame gives a late trigger pull time to show in the shot count.
  const auto click_at = [&](engine::vec2 p) {
    for (const engine::input_kind k : {engine::input_kind::mouse_down, engine::input_kind::mouse_up}) {
      engine::input_event e;
      e.kind = k;
      e.point = p;
      e.taps_buttons = true;
      l.w->queue_input(e);
    }
    l.frames(2);
  };
  l.w->input.key_down("Escape");
  l.frames(1);
  l.w->input.key_up("Escape");
  ASSERT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo);
  const engine::object& resume = l.at("ren_wu_ui/ren_wu__mian_ban/ji_xu_you_xi_an_niu");
  const engine::vec4 r = engine::canvas_rect_of(resume);
  // The rectangle holds the corner in x and y and the size in z and w, so this is the button's
  // centre.
  click_at(engine::vec2(r.x + r.z * 0.5f, r.y + r.w * 0.5f));
  EXPECT_FALSE(dan_li::kai_qi_jie_mian_cao_zuo) << "the click pressed continue";
  EXPECT_EQ(GM_HB::kai_qiang_shu, 0) << "and fired nothing";
  l.frames(30);
  click_at(engine::vec2(960.0f, 540.0f));
  EXPECT_EQ(GM_HB::kai_qiang_shu, 1) << "a click in play fires";
}

TEST(Escape, PausesAndResumesAndFreesTheMouseOnAPanel) {
  level<GM_HB> l(0, 1, [] { dan_li::shou_ji_dian_nao = false; });
  l.frames(1);
  EXPECT_FALSE(l.w->input.cursor_locked) << "the briefing needs the pointer";
  l.play();
  l.frames(1);
  EXPECT_TRUE(l.w->input.cursor_locked);
  l.w->input.key_down("Escape");
  l.frames(1);
  l.w->input.key_up("Escape");
  EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo);
  EXPECT_TRUE(l.shown("ren_wu_ui/ren_wu__mian_ban"));
  EXPECT_FALSE(l.w->input.cursor_locked);
  l.frames(1);
  l.w->input.key_down("Escape");
  l.frames(1);
  l.w->input.key_up("Escape");
  EXPECT_FALSE(dan_li::kai_qi_jie_mian_cao_zuo);
  EXPECT_TRUE(l.w->input.cursor_locked);
}

TEST(Guide, RunsOnceOnTheFirstPlayAndItsShortcutActsOnlyOnAShownPage) {
  level<GM_HB> l(0, 0);
  // Page 0 stays up for the whole guide while pages 1 to 6 take turns over it.
  const auto page = [&](int i) { return l.shown("you_xi_dao_xiang/you_xi_dao_xiang_" + std::to_string(i)); };
  const auto key_f = [&] {
    l.w->input.key_down("F");
    l.frames(1);
    l.w->input.key_up("F");
  };
  // Before the guide is up, F does nothing at all.
  key_f();
  EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo);
  EXPECT_EQ(l.m->you_xi_dao_xiangID, 0);
  l.play();
  EXPECT_TRUE(page(0) && page(1));
  // The play is counted when the guide opens, not when it is finished.
  EXPECT_EQ(dan_li::you_xi_ci_shu, 1);
  EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo);
  for (int i = 2; i <= 6; ++i) {
    key_f();
    EXPECT_TRUE(page(0) && page(i) && !page(i - 1)) << i;
    EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo);
  }
  key_f();
  for (int i = 0; i <= 6; ++i) EXPECT_FALSE(page(i)) << i;
  EXPECT_FALSE(dan_li::kai_qi_jie_mian_cao_zuo);
  // After it, F leaves a pause alone.
  l.press("ren_wu_ui/zan_ting_an_niu");
  key_f();
  EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo);
}

TEST(Guide, ItsLastPageDoesNotUnfreezeAFailedMission) {
  level<GM_HB> l(0, 0);
  l.play();
  // Five steps lead from page 1 to page 6, so the call after the alarm is the one that closes the
  // guide and would normally lift the freeze.
  for (int i = 0; i < 5; ++i) l.m->dao_xiang_xia_yi_bu();
  dan_li::bao_jing_K = true;
  // The frame lets the manager register the failure while the guide is still up.
  l.frames(1);
  l.m->dao_xiang_xia_yi_bu();
  EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo);
}

TEST(Restart, ReloadsTheLevelsOwnSceneWithFreshCountersAndEndsALentRifleOnceSettled) {
  level<GM_HB> l(3);
  // A lent rifle: 9 is in hand and 2 is the player's own, which the restart must put back into
  // wu_qi.
  dan_li::shi_fou_shi_yong_wu_qi = 1;
  dan_li::wu_qi = 9;
  dan_li::zi_ji_wu_qi = 2;
  l.play();
  // These counters are static and outlive the scene, so they read 0 afterwards only if the restart
  // clears them.
  GM_HB::kai_qiang_shu = 4;
  GM_HB::bao_tou_shu_liang = 2;
  l.settle();
  l.press("ren_wu_ui/jie_suan_jie_mian/jie_suan_chong_xin_an_niu");
  // Checked before the next frame: the rifle goes back on the press itself, while the new scene is
  // looked at only after a frame.
  EXPECT_EQ(dan_li::shi_fou_shi_yong_wu_qi, 0);
  EXPECT_EQ(dan_li::wu_qi, 2);
  l.frames(1);
  EXPECT_EQ(l.scene().name(), "he_bian");
  // Looked up again because the reload builds a new manager in the new scene.
  GM_HB* again = l.scene().find_component<GM_HB>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->jie_suan_bu_zhou, 0);
  EXPECT_EQ(GM_HB::kai_qiang_shu, 0);
  EXPECT_EQ(GM_HB::bao_tou_shu_liang, 0);
  EXPECT_FALSE(GM_HB::ji_sha_zhu_yao_mu_biao);
  EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo);
  EXPECT_EQ(dan_li::dang_qian_guan_ka, 3);
}

TEST(Return, KeepsTheRunsMedalsAndUnlockOnlyThroughAPayout) {
  // Settling alone already raises the unlock from 0 to 1 and records the medal. Returning without
  // a claim takes both back to 0; after a claim they stay.
  for (const bool claim_first : {false, true}) {
    level<GM_HB> l(0);
    GM_HB::bao_tou_shu_liang = 1;
    l.settle();
    EXPECT_EQ(dan_li::tong_guo_guan_ka, 1);
    EXPECT_EQ(dan_li::guan_ka_xun_zhang_shu_liang[0], 1);
    if (claim_first) l.press("ren_wu_ui/jie_suan_jie_mian/zhi_jie_ling_qu_an_niu");
    l.m->fan_hui_jie_mian();
    EXPECT_EQ(dan_li::tong_guo_guan_ka, claim_first ? 1 : 0);
    EXPECT_EQ(dan_li::guan_ka_xun_zhang_shu_liang[0], claim_first ? 1 : 0);
    EXPECT_EQ(dan_li::guan_ka_xun_zhang_shu_liang[2], claim_first ? 1 : 0);
    ASSERT_NE(dan_li::jin_du, nullptr);
    EXPECT_EQ(dan_li::jin_du->scene_name(), "UI_jie_miao");
  }
}

TEST(SetUp, ALevelOfTheOtherCampaignGetsNoGroupAndNoTasks) {
  // Level 25 belongs to the campaign that GM_YS runs, so GM_HB finds nothing to set up. The level
  // must still stand frozen with a full clock.
  level<GM_HB> l(25);
  EXPECT_EQ(l.m->dang_qian_guan_ka.get(), nullptr);
  EXPECT_EQ(l.text("ren_wu_ui/ren_wu__mian_ban/ren_wu_1"), "");
  EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo);
  EXPECT_EQ(l.text(clock_text), "05：00");
}

}  // namespace
