// Firing and hit resolution: the shot through the level, the dispatch by tag, alerts near the hit,
// impact pools, the magazine, the reload, the fire interval, the hit marker and the alarm indicator.
#include <string>

#include "engine/components/animator.h"
#include "engine/scene/ui_widgets.h"
#include "game/characters/TU_guai_wu__zhu_yao_mu_biao.h"
#include "game/characters/jing_wei.h"
#include "game/mission/GM_HB.h"
#include "game/mission/GM_YS.h"
#include "game/mission/GM_gong_chang.h"
#include "game/mission/GM_he_bian.h"
#include "game/mission/GM_ji_chang.h"
#include "game/state/dan_li.h"
#include "test_rifle_fixture.h"

using game::dan_li;
using game::jing_wei;
using game::TU_guai_wu__zhu_yao_mu_biao;
using rifle_test::rifle_world;

namespace {

// Adds up the shot counters of all five managers, so one shot counted everywhere gives 5 and a sum
// of 0 shows that none of them counted. The counters are static, so exact counts hold only when a
// test starts with them at zero.
int shots_counted() {
  return game::GM_HB::kai_qiang_shu + game::GM_YS::kai_qiang_shu + game::GM_he_bian::kai_qiang_shu +
         game::GM_gong_chang::kai_qiang_shu + game::GM_ji_chang::kai_qiang_shu;
}

// Writes one scene object as JSON without a trailing comma, so callers join several with ",\n".
// The name and template are pasted in unescaped and must not hold quotes or backslashes.
// std::to_string keeps six decimals, enough to tell 8.01 from 8.
std::string character(const std::string& name, const std::string& templ, engine::vec3 at) {
  const auto n = [](float v) { return std::to_string(v); };
  return R"({"name": ")" + name + R"(", "template": ")" + templ + R"(", "position": [)" + n(at.x) + ", " + n(at.y) + ", " +
         n(at.z) + "]}";
}

TEST(RifleFire, ACentredShotAtTheFirstRangeGuardHitsBothGuardsWithTheSameDamage) {
  rifle_world rw;
  ASSERT_EQ(rw.load_range(), "");
  // Fifteen frames are 0.25 s, past the first fifth of a second in which the rig ignores the
  // screen. A tap made earlier would be lost.
  rw.frames(15);
  const int health = rw.comp<jing_wei>("range_guard_a").sheng_ming;
  // Equal health beforehand is what lets equal health after the shot stand for equal damage.
  ASSERT_EQ(rw.comp<jing_wei>("range_guard_b").sheng_ming, health);
  ASSERT_TRUE(rw.aim("range_guard_a"));
  rw.tap("kai_qiang_dian_wei_zi");
  const int a = rw.comp<jing_wei>("range_guard_a").sheng_ming;
  const int b = rw.comp<jing_wei>("range_guard_b").sheng_ming;
  EXPECT_LT(a, health);
  EXPECT_EQ(a, b);
  EXPECT_TRUE(rw.comp<jing_wei>("range_guard_a").zi_dan_da_dao_fu_jin_K);
  EXPECT_TRUE(rw.comp<jing_wei>("range_guard_b").zi_dan_da_dao_fu_jin_K);
  // One shot, counted once by every manager.
  EXPECT_EQ(game::GM_HB::kai_qiang_shu, 1);
  EXPECT_EQ(shots_counted(), 5);
  EXPECT_EQ(rw.rig().dang_qian_zi_dan_shu_liang, rw.rig().zui_da_dan_rong - 1);
  EXPECT_TRUE(rw.rig().ji_zhong_mu_biao_K);
}

// Pairs a listener at 8 units with one at 8.01 for each of the two character types, so the radius
// is pinned from both sides and 8 itself counts as inside.
TEST(RifleFire, AGroundHitAlertsTheLivingWithinEightUnitsAndNoFarther) {
  rifle_world rw;
  // Straight down onto the floor at the origin: the hit point's distances are exact.
  const std::string cast = character("guard_8", "jing_wei", {8, 0, 0}) + ",\n" +
                           character("guard_8_01", "jing_wei", {0, 0, 8.01f}) + ",\n" +
                           character("target_8", "TU_guai_wu__zhu_yao_mu_biao", {-8, 0, 0}) + ",\n" +
                           character("target_8_01", "TU_guai_wu__zhu_yao_mu_biao", {0, 0, -8.01f});
  // Zero amplitude keeps the breathing sway from moving the hit point between aiming and firing.
  // From 10 units up, a tilt of about 0.06 degrees already shifts it by 0.01, the whole gap
  // between the near and far listeners.
  ASSERT_EQ(rw.build(rifle_test::rig_scene(cast, R"({"m_BreathingAmplitude": 0})")), "");
  rw.frames(15);
  // Held still, so the flags stay as the shot wrote them: a guard takes a noise in its next step.
  for (const char* n : {"guard_8", "guard_8_01"}) rw.comp<jing_wei>(n).enabled = false;
  for (const char* n : {"target_8", "target_8_01"}) rw.comp<TU_guai_wu__zhu_yao_mu_biao>(n).enabled = false;
  ASSERT_TRUE(rw.aim(engine::vec3(0, 0, 0)));
  rw.tap("kai_qiang_dian_wei_zi");
  EXPECT_TRUE(rw.comp<jing_wei>("guard_8").zi_dan_da_dao_fu_jin_K);
  EXPECT_FALSE(rw.comp<jing_wei>("guard_8_01").zi_dan_da_dao_fu_jin_K);
  EXPECT_TRUE(rw.comp<TU_guai_wu__zhu_yao_mu_biao>("target_8").zi_dan_da_dao_fu_jin_K);
  EXPECT_FALSE(rw.comp<TU_guai_wu__zhu_yao_mu_biao>("target_8_01").zi_dan_da_dao_fu_jin_K);
  const engine::vec3 noise = rw.comp<jing_wei>("guard_8").dang_qian_mu_biao;
  EXPECT_NEAR(glm::length(noise), 0.0f, 1e-3f);
  // Compared exactly, without a tolerance: both listeners must receive the very same point.
  EXPECT_EQ(rw.comp<TU_guai_wu__zhu_yao_mu_biao>("target_8").dang_qian_mu_biao, noise);
  // The ground is no target: no hit marker.
  EXPECT_FALSE(rw.rig().ji_zhong_mu_biao_K);
}

// Both listeners stand about 4.4 units from the hit, well inside the alert radius, so only the tag
// can explain why one hears it and the other does not.
TEST(RifleFire, BodyTagsChooseWhomAHitAlarms) {
  struct row {
    const char* tag;
    bool guard_hears, target_hears;
    // Whether the hit stores its impact slot in li_zi_ren_S_shang_yi_ci.
    bool remembers_slot;
  };
  const row rows[] = {{"ren", true, false, true}, {"ren_T", false, true, true}, {"ren_G", false, false, false}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.tag);
    rifle_world rw;
    // High up against the sky, so nothing but the body is on the line.
    const std::string cast = rifle_test::probe_box("body", r.tag, {0, 20, 30}) + ",\n" +
                             character("guard", "jing_wei", {2, 16, 30}) + ",\n" +
                             character("target", "TU_guai_wu__zhu_yao_mu_biao", {-2, 16, 30});
    ASSERT_EQ(rw.build(rifle_test::rig_scene(cast)), "");
    auto& rig = rw.rig();
    // A seed that the first impact cannot produce: it uses slot 0, so a 3 left afterwards means
    // the field was not written.
    rig.li_zi_ren_S_shang_yi_ci = 3;
    ASSERT_TRUE(rw.aim("body"));
    // Resolves the shot directly, with no frame before the checks, so a guard has no step in which
    // to take the noise and change its flag.
    rig.she_xian();
    EXPECT_EQ(rw.comp<rifle_test::hit_probe>("body").last_damage, 132);
    EXPECT_TRUE(rig.ji_zhong_mu_biao_K);
    EXPECT_EQ(rw.comp<jing_wei>("guard").zi_dan_da_dao_fu_jin_K, r.guard_hears);
    EXPECT_EQ(rw.comp<TU_guai_wu__zhu_yao_mu_biao>("target").zi_dan_da_dao_fu_jin_K, r.target_hears);
    EXPECT_EQ(rig.li_zi_ren_S_shang_yi_ci, r.remembers_slot ? 0 : 3);
    EXPECT_EQ(rig.li_zi_ren_S, 1);
    EXPECT_EQ(rw.bursts("li_zi_ren_0"), 1);
  }
}

TEST(RifleFire, APropGetsTheHitWithoutDamageAndAGroundImpact) {
  rifle_world rw;
  ASSERT_EQ(rw.build(rifle_test::rig_scene(rifle_test::probe_box("drum", "yi_wai_wu", {0, 20, 30}))), "");
  ASSERT_TRUE(rw.aim("drum"));
  rw.rig().she_xian();
  EXPECT_EQ(rw.comp<rifle_test::hit_probe>("drum").hits, 1);
  // The probe starts last_damage at -1 and only the message with a number overwrites it, so -1
  // beside one hit proves the plain message arrived.
  EXPECT_EQ(rw.comp<rifle_test::hit_probe>("drum").last_damage, -1);
  EXPECT_EQ(rw.bursts("li_zi_di_mian_0"), 1);
  EXPECT_TRUE(rw.rig().ji_zhong_mu_biao_K);
}

TEST(RifleFire, TheSixthImpactOfAKindReusesTheFirstSlot) {
  rifle_world rw;
  // Each shot meets a body, then the floor behind it.
  ASSERT_EQ(rw.build(rifle_test::rig_scene(rifle_test::probe_box("body", "ren", {0, 0.5f, 12}))), "");
  auto& rig = rw.rig();
  // The line to the box's centre drops 9.5 units over 12. It enters the front face at height 0.9
  // and meets the floor near z 12.6, just behind the box. No frame runs between the shots, so all
  // six follow the same line.
  ASSERT_TRUE(rw.aim("body"));
  for (int shot = 1; shot <= 6; ++shot) {
    rig.she_xian();
    // The counter holds the next slot and wraps at five: shot 5 leaves 0 with slot 4 remembered,
    // and shot 6 leaves 1 with slot 0 remembered.
    EXPECT_EQ(rig.li_zi_ren_S, shot % 5);
    EXPECT_EQ(rig.li_zi_di_mian_S, shot % 5);
    EXPECT_EQ(rig.li_zi_ren_S_shang_yi_ci, (shot - 1) % 5);
  }
  for (int slot = 0; slot < 5; ++slot) {
    SCOPED_TRACE(slot);
    // Six impacts over five slots: slot 0 takes the first and the sixth, the others one each.
    EXPECT_EQ(rw.bursts("li_zi_ren_" + std::to_string(slot)), slot == 0 ? 2 : 1);
    EXPECT_EQ(rw.bursts("li_zi_di_mian_" + std::to_string(slot)), slot == 0 ? 2 : 1);
    EXPECT_EQ(rw.bursts("li_zi_tie_" + std::to_string(slot)), 0);
  }
  // Slot 0 was moved to the last hit on the body.
  EXPECT_NEAR(rw.obj("li_zi_ren_0").position().z, 11.5f, 0.05f);
}

TEST(RifleFire, AnEmptyMagazineClicksAndCountsNothingInBothSchemes) {
  {
    SCOPED_TRACE("touch: one click per touch, nothing else changes");
    rifle_world rw;
    ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
    auto& rig = rw.rig();
    rw.frames(15);
    rig.dang_qian_zi_dan_shu_liang = 0;
    rw.tap("kai_qiang_dian_wei_zi");
    EXPECT_EQ(rw.plays("mei_you_zi_dan"), 1);
    // The rifle stays ready because a click on an empty magazine starts no interval and no recoil.
    EXPECT_TRUE(rig.kai_huo_shi_jian_dao_le);
    EXPECT_FALSE(rig.kai_huo_ji_shi_qi_K);
    EXPECT_FALSE(rig.kai_qiang_tai_tou);
    EXPECT_EQ(shots_counted(), 0);
  }
  {
    SCOPED_TRACE("desktop: a held button clicks once per fire interval");
    rifle_world rw;
    dan_li::shou_ji_dian_nao = false;
    ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
    rw.rig().dang_qian_zi_dan_shu_liang = 0;
    rw.w->input.mouse_down(0);
    rw.frames(240);  // 4 s with a 1.71 s interval: clicks at 0, 1.7 and 3.4 s
    EXPECT_EQ(rw.plays("mei_you_zi_dan"), 3);
    EXPECT_EQ(shots_counted(), 0);
  }
}

TEST(RifleFire, AReloadTakesThreePointSixFiveSecondsAndRefillsWhateverWasLeft) {
  rifle_world rw;
  ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
  auto& rig = rw.rig();
  rw.frames(15);
  rw.tap("kai_qiang_dian_wei_zi");
  ASSERT_EQ(rig.dang_qian_zi_dan_shu_liang, 1);
  rw.touch(0, rw.point_of("huan_dan_jia_diab_ji_wei_zi"));
  // Read after the touch is queued but before the frame that handles it, so the measured time
  // includes the reload's first frame.
  const double start = rw.w->time.real_time;
  rw.frames(1);
  EXPECT_TRUE(rig.huan_dan_jia_K);
  EXPECT_EQ(rw.plays("shang_tang"), 1);
  EXPECT_EQ(rig.qiang->get<engine::animator>()->get_int("dong_hua"), 2);
  rw.lift(0);
  // The fire button is refused while the hands are on the magazine.
  rw.frames(100);
  // 103 frames, about 1.717 s, have passed since the shot, just over the 1.71 s fire interval.
  // With a shorter wait above, the interval could also explain a refused shot.
  rw.tap("kai_qiang_dian_wei_zi");
  EXPECT_EQ(game::GM_HB::kai_qiang_shu, 1);
  const int more = rw.frames_until([&] { return !rig.huan_dan_jia_K; });
  const double took = rw.w->time.real_time - start;
  // The reload can only end on a frame, so the time may be off by one frame at 60 a second.
  EXPECT_NEAR(took, 3.65, 1.0 / 60.0 + 1e-6);
  EXPECT_GT(more, 0);
  // Filled to the capacity of 2 from the 1 that was left, not increased by a whole magazine.
  EXPECT_EQ(rig.dang_qian_zi_dan_shu_liang, 2);
  EXPECT_EQ(rig.qiang->get<engine::animator>()->get_int("dong_hua"), 0);
}

TEST(RifleFire, AReloadWithTheScopeUpLowersItFirst) {
  rifle_world rw;
  ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
  auto& rig = rw.rig();
  rw.frames(15);
  rw.tap("miao_zhuan_dian_wei_zi");
  rw.frames(30);
  ASSERT_TRUE(rig.M_Z_zhuang_tao);
  rw.tap("huan_dan_jia_diab_ji_wei_zi");
  EXPECT_FALSE(rig.M_Z_zhuang_tao);
  const int frames = rw.frames_until([&] { return !rig.huan_dan_jia_K; });
  // A full reload of 3.65 s is 219 frames and the tap has already run three, leaving about 216. A
  // count above 210 shows that lowering the scope did not cut the reload short.
  EXPECT_GT(frames, 210);
}

// The rifle must always come back to "ready": whatever cleared it also started an interval that ends.
TEST(RifleFire, TheRifleIsReadyAgainOneIntervalAfterEveryShot) {
  {
    SCOPED_TRACE("one long frame outlasts the interval the touch started");
    rifle_world rw;
    ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
    auto& rig = rw.rig();
    rw.frames(15);
    rw.touch(0, rw.point_of("kai_qiang_dian_wei_zi"));
    // A single step of 2 s, longer than the whole 1.71 s interval, handles the touch.
    rw.w->frame(2.0f);
    rw.lift(0);
    EXPECT_EQ(game::GM_HB::kai_qiang_shu, 1);
    // Still not ready straight after that frame, although its 2 s exceed the interval. The
    // ordinary frames that follow must bring the rifle back.
    EXPECT_FALSE(rig.kai_huo_shi_jian_dao_le);
    rw.frames(110);  // 1.83 s > 1.71 s
    EXPECT_TRUE(rig.kai_huo_shi_jian_dao_le);
    rw.tap("kai_qiang_dian_wei_zi");
    EXPECT_EQ(game::GM_HB::kai_qiang_shu, 2);
  }
  {
    SCOPED_TRACE("a request that waited behind a panel longer than the interval");
    rifle_world rw;
    ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
    auto& rig = rw.rig();
    rw.frames(15);
    dan_li::kai_qi_jie_mian_cao_zuo = true;
    // Sets up by hand a fire request that is still pending with the interval timer running, while
    // the panel flag holds the shot back.
    rig.kai_huo_K_G = true;
    rig.kai_huo_ji_shi_qi_K = true;
    // 150 frames are 2.5 s, so the interval runs out while the request is still waiting. The
    // request must survive that and fire on the first frame after the panel closes.
    rw.frames(150);
    EXPECT_EQ(game::GM_HB::kai_qiang_shu, 0);
    EXPECT_TRUE(rig.kai_huo_K_G);
    dan_li::kai_qi_jie_mian_cao_zuo = false;
    rw.frames(1);
    EXPECT_EQ(game::GM_HB::kai_qiang_shu, 1);
    rw.frames(110);
    EXPECT_TRUE(rig.kai_huo_shi_jian_dao_le);
  }
}

TEST(RifleFire, TheFireButtonFillsWithTheInterval) {
  rifle_world rw;
  ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
  auto& rig = rw.rig();
  rw.frames(15);
  rw.tap("kai_qiang_dian_wei_zi");
  const float fill = rw.comp<engine::ui_image>("kai_huo").fill_amount;
  // The tap runs one frame that fires and two more that count, so the fill is 0.0333 s over 1.71
  // s, about 0.02.
  EXPECT_NEAR(fill, (2.0f / 60.0f) / rig.kai_huo_jian_ge, 1e-3f);
  const int frames = rw.frames_until([&] { return rig.kai_huo_shi_jian_dao_le; });
  // Adds back the two frames counted during the tap. 1.71 s is 102.6 frames, so the end falls
  // between frames and needs the tolerance.
  EXPECT_NEAR(static_cast<float>(frames + 2) / 60.0f, rig.kai_huo_jian_ge, 1.5f / 60.0f);
}

TEST(RifleFire, TheHitMarkerShowsHalfASecondFromTheFirstHit) {
  rifle_world rw;
  ASSERT_EQ(rw.build(rifle_test::rig_scene(rifle_test::probe_box("body", "ren", {0, 20, 30}))), "");
  auto& rig = rw.rig();
  ASSERT_TRUE(rw.aim("body"));
  rig.she_xian();
  rw.frames(1);
  EXPECT_TRUE(rw.obj("ji_zhong_mu_biao").active_self());
  rw.frames(14);
  rig.she_xian();  // a second hit a quarter second later
  // Fifteen frames had passed before the second hit. The total must stay near 30, since a hit that
  // restarted the marker would bring it to about 45.
  const int frames = 15 + rw.frames_until([&] { return !rig.ji_zhong_mu_biao_K; });
  EXPECT_NEAR(frames, 30, 1);
  EXPECT_FALSE(rw.obj("ji_zhong_mu_biao").active_self());
  // The timer is back at zero, so the next hit gets its full half second.
  EXPECT_EQ(rig.ji_zhong_mu_biao_shi_jian, 0.0f);
}

TEST(RifleFire, TheAlarmEndedPictureShowsForOneSecondAfterAnAlarm) {
  rifle_world rw;
  ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
  auto& alarm = rw.obj("bao_jing_tu");
  auto& ended = rw.obj("jie_chu_bao_jing");
  // With no alarm yet, the "ended" picture must stay hidden: a count of zero alone does not show
  // it, only the change to zero does.
  rw.frames(30);
  EXPECT_FALSE(alarm.active_self());
  EXPECT_FALSE(ended.active_self());
  game::UI_wan_jia::bao_jing_shu_liang = 2;
  rw.frames(10);
  EXPECT_TRUE(alarm.active_self());
  EXPECT_FALSE(ended.active_self());
  game::UI_wan_jia::bao_jing_shu_liang = 0;
  rw.frames(1);
  EXPECT_FALSE(alarm.active_self());
  EXPECT_TRUE(ended.active_self());
  // The leading 1 is the frame above that first showed the picture.
  const int shown = 1 + rw.frames_until([&] { return !ended.active_self(); });
  EXPECT_NEAR(shown, 60, 1);
  // Another second with the count still at zero, to show that the picture does not come back.
  rw.frames(60);
  EXPECT_FALSE(ended.active_self());
}

}  // namespace
