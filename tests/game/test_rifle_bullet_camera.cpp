// The bullet camera's replay of a deciding kill, and the self-propelled bullet object.
#include <algorithm>
#include <string>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "game/characters/TU_guai_wu__zhu_yao_mu_biao.h"
#include "game/hitzones/hit_rules.h"
#include "game/player/ju_ji_dong_hua_jie_shu.h"
#include "game/player/zi_dan.h"
#include "game/state/dan_li.h"
#include "test_rifle_fixture.h"

using game::dan_li;
using game::ju_ji_dong_hua_jie_shu;
using game::UI_wan_jia;
using rifle_test::rifle_world;

namespace {

// What a hit zone does on a deciding kill.
void start_kill_camera() { game::hit_rules::start_bullet_camera(); }

// Walks one replay through its three phases, each timed by the flag that ends it: dong_hua_jie_shu
// ends the opening, JSQ_K the flight, and ji_sha_shi_ke_K falling ends the closing shot. The frame
// counts hold at sixty frames a second, and the order of the waits matters because each starts
// where the last one stopped.
TEST(BulletCamera, OpeningFlightAndClosingTakeTheirFramesAtSixtyFramesASecond) {
  rifle_world rw;
  ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
  auto& rig = rw.rig();
  rw.frames(15);
  // The index picks which li_zi_ren object plays: with 3, li_zi_ren_3 must have burst once by the
  // end of the flight.
  rig.li_zi_ren_S_shang_yi_ci = 3;
  start_kill_camera();
  rw.frames(1);
  EXPECT_FALSE(rw.obj("hud").active_self());
  EXPECT_TRUE(rw.obj("guan_zi_zi_dan").active_self());
  EXPECT_EQ(rw.comp<engine::animator>("ju_ji_dong_hua").state, "ju_sha_shi_ke");
  EXPECT_EQ(rw.comp<engine::audio_source>("wan_jia").clip, "yin_yue/zi_dan_fei_xing");

  // The opening clip runs 0.8 s.
  const int opening = 1 + rw.frames_until([] { return ju_ji_dong_hua_jie_shu::dong_hua_jie_shu; }, 300);
  // 0.8 s at 60 frames a second is 48. The frame run before the wait is the 1 added to the count,
  // and the margin of one allows for rounding at the clip's end.
  EXPECT_NEAR(opening, 48, 1);
  EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo);

  // The flight: the view closes 0.6 degrees a frame from 63 to 1.5 while the bullet speeds up.
  const int flight = rw.frames_until([&] { return rig.JSQ_K; }, 300);
  // From 63 down to 1.5 is 61.5 degrees, which at 0.6 a frame takes 102.5, so 103 steps. The
  // expected count is one frame more than that.
  EXPECT_EQ(flight, 104);
  EXPECT_FALSE(rw.obj("zi_dan").active_self());
  EXPECT_FLOAT_EQ(rig.SJ, 1.5f);
  // The speed grows by 0.1 a frame from 1, so 104 frames bring it to 11.4.
  EXPECT_NEAR(rig.ZD_zeng_jia_shu_du, 1.0f + 0.1f * 104, 1e-3f);
  EXPECT_EQ(rw.bursts("li_zi_ren_3"), 1);
  EXPECT_EQ(rw.comp<engine::audio_source>("wan_jia").clip, "yin_yue/zhong_dan");
  EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo);

  // The closing shot holds two seconds; play is open again from its first frame.
  rw.frames(1);
  // The flight's last frame still held play, so the release belongs to the frame after JSQ_K is
  // set.
  EXPECT_FALSE(dan_li::kai_qi_jie_mian_cao_zuo);
  const int closing = 1 + rw.frames_until([] { return !UI_wan_jia::ji_sha_shi_ke_K; }, 300);
  // Two seconds are 120 frames, again counting the one frame run before the wait.
  EXPECT_NEAR(closing, 120, 1);
  // From here on, what the replay changed must be back at its starting value: the hip view, the
  // hud, the hidden bullet, the end-of-opening flag and the speed of 1. A leftover would carry
  // into the next deciding kill.
  EXPECT_FLOAT_EQ(rw.fov(), 63.0f);
  EXPECT_TRUE(rw.obj("hud").active_self());
  EXPECT_FALSE(rw.obj("guan_zi_zi_dan").active_self());
  EXPECT_TRUE(rw.obj("ju_ji_dong_hua").active_self());
  EXPECT_FALSE(ju_ji_dong_hua_jie_shu::dong_hua_jie_shu);
  EXPECT_EQ(rig.ZD_zeng_jia_shu_du, 1.0f);
  EXPECT_TRUE(rig.ji_sha_dong_hua_bo_yi_ci);
}

// The replay's view closes in on the target but never so far that a figure at the strike's distance
// (1.8 high, falling) leaves it, and never opens wider than the view the kill was made in: from the
// hip it closes from 63 degrees; through the scope it stays at the scope's view instead of cutting
// out to 63.
TEST(BulletCamera, TheViewKeepsTheStruckTargetInThePictureFromHipAndScope) {
  struct row {
    bool scoped;
    float distance;
    float widest, narrowest;
  };
  // At 50 units a view of 5.15 degrees spans 2 * 50 * tan(2.575) = about 4.5 units, two and a half
  // times the 1.8 figure. At 400 units the same span needs only about 0.64 degrees, so the floor
  // of 1.5 applies. Through the scope the view is already 3, narrower than 5.15, so widest and
  // narrowest are both 3.
  const row rows[] = {{false, 50.0f, 63.0f, 5.15f}, {false, 400.0f, 63.0f, 1.5f}, {true, 50.0f, 3.0f, 3.0f}};
  for (const row& r : rows) {
    rifle_world rw;
    ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
    auto& rig = rw.rig();
    rw.frames(15);
    if (r.scoped) {
      // Full zoom is set before the scope is raised, so the kill is made at the 3 degree view that
      // the row expects.
      rig.bei_jin_xuan_zhuan = 1.0f;
      rig.miao_zhun_K = true;
      rw.frames_until([&] { return rig.M_Z_zhuang_tao; }, 200);
      ASSERT_FLOAT_EQ(rw.fov(), 3.0f);
    }
    // Taken after the aiming frames, so the distance is measured from where the camera stands when
    // the kill happens.
    const engine::vec3 eye = rig.she_ying_ji->position();
    rw.obj("li_zi_ren_3").set_position(eye + engine::vec3(0, 0, r.distance));
    rig.li_zi_ren_S_shang_yi_ci = 3;
    start_kill_camera();
    // Both start beyond any possible view, so the first sample replaces them. If the flight were
    // never sampled, they would fail the checks below.
    float lo = 1e9f, hi = -1e9f;
    // A full replay takes about 48 + 104 + 120 = 272 frames. The cap of 400 leaves room and turns
    // a replay that hangs into a failure instead of an endless loop.
    for (int i = 0; i < 400 && UI_wan_jia::ji_sha_shi_ke_K; ++i) {
      rw.frames(1);
      // The flag is up from the end of the opening clip until the replay finishes, which keeps the
      // opening's own views out of the extremes. The comma puts both updates under the one
      // condition.
      if (ju_ji_dong_hua_jie_shu::dong_hua_jie_shu) lo = std::min(lo, rw.fov()), hi = std::max(hi, rw.fov());
    }
    ASSERT_FALSE(UI_wan_jia::ji_sha_shi_ke_K) << "the replay ends";
    EXPECT_NEAR(hi, r.widest, 0.01f) << r.distance << (r.scoped ? " scoped" : " hip");
    EXPECT_NEAR(lo, r.narrowest, 0.01f) << r.distance << (r.scoped ? " scoped" : " hip");
    EXPECT_FLOAT_EQ(rig.SJ, 1.5f) << "the replay's own timing is unchanged";
  }
}

// With its states cleared the animator has no opening clip to finish, and nothing else may move
// the replay on. The 600 frames are ten seconds, over twice a full replay, so a timeout of
// ordinary length would show up here.
TEST(BulletCamera, WithoutTheOpeningsEndTheReplayWaitsWithTheScreenHidden) {
  rifle_world rw;
  ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
  rw.comp<engine::animator>("ju_ji_dong_hua").states.clear();
  start_kill_camera();
  rw.frames(600);
  EXPECT_TRUE(UI_wan_jia::ji_sha_shi_ke_K);
  EXPECT_FALSE(rw.obj("hud").active_self());
  EXPECT_TRUE(rw.rig().dang_qian_bei_shu_K);
}

// Play is handed back once, at the start of the closing shot. If the end of the replay cleared the
// flag a second time, it would close a panel opened in between.
TEST(BulletCamera, APanelOpenedDuringTheClosingShotStaysOpen) {
  rifle_world rw;
  ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
  auto& rig = rw.rig();
  start_kill_camera();
  rw.frames_until([&] { return rig.JSQ_K; }, 400);
  rw.frames(10);
  ASSERT_FALSE(dan_li::kai_qi_jie_mian_cao_zuo);
  dan_li::kai_qi_jie_mian_cao_zuo = true;  // the mission panel opens
  // More than the 120 frames of the closing shot, so the replay's end falls inside them.
  rw.frames(200);
  EXPECT_FALSE(UI_wan_jia::ji_sha_shi_ke_K);
  EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo);
}

// The replay raises the same flag for its own hold, so it has to keep apart a hold that was there
// before the kill. Here the closing shot must not release it, neither at its first frame nor at
// its end.
TEST(BulletCamera, APanelUpAtTheKillStaysUpAfterTheClosingShot) {
  rifle_world rw;
  ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
  auto& rig = rw.rig();
  rw.frames(15);
  dan_li::kai_qi_jie_mian_cao_zuo = true;  // the settlement panel is up
  start_kill_camera();
  rw.frames_until([&] { return rig.JSQ_K; }, 400);
  rw.frames(200);
  EXPECT_FALSE(UI_wan_jia::ji_sha_shi_ke_K) << "the replay ran to its end";
  EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo) << "the panel still holds play";
}

// Uses two real targets and real shots, so the second kill goes through the same path as the first
// while the first replay is still finishing.
TEST(BulletCamera, ADecidingKillDuringTheClosingShotDoesNotFreezePlayForGood) {
  rifle_world rw;
  const std::string targets =
      R"({"name": "first", "template": "TU_guai_wu__zhu_yao_mu_biao", "position": [-3, 0, 25],
          "components": {"TU_guai_wu__zhu_yao_mu_biao": {"mu_biao": true}}},
         {"name": "second", "template": "TU_guai_wu__zhu_yao_mu_biao", "position": [3, 0, 25],
          "components": {"TU_guai_wu__zhu_yao_mu_biao": {"mu_biao": true}}})";
  ASSERT_EQ(rw.build(rifle_test::rig_scene(targets, R"({"m_BreathingAmplitude": 0})")), "");
  auto& rig = rw.rig();
  rw.frames(15);
  ASSERT_TRUE(rw.aim("first"));
  rw.tap("kai_qiang_dian_wei_zi");
  ASSERT_TRUE(UI_wan_jia::ji_sha_shi_ke_K);
  rw.frames_until([&] { return rig.JSQ_K; }, 400);
  // Two frames into the closing shot play is open again and the rifle can fire; the next line
  // makes sure of that before the second shot.
  rw.frames(2);
  ASSERT_TRUE(rig.kai_huo_shi_jian_dao_le);
  ASSERT_TRUE(rw.aim("second"));
  rw.tap("kai_qiang_dian_wei_zi");
  // Shows that the second shot did kill; without it the test could pass on a miss.
  EXPECT_LE(rw.comp<game::TU_guai_wu__zhu_yao_mu_biao>("second").sheng_ming, 0);
  // A whole replay needs about 272 frames, so having ended within 200 also means that the second
  // kill did not start one from the beginning.
  rw.frames(200);
  EXPECT_FALSE(UI_wan_jia::ji_sha_shi_ke_K);
  EXPECT_FALSE(dan_li::kai_qi_jie_mian_cao_zuo);
}

// A bullet 9 units from a wall: two-unit steps come within 1 and then pass 1 beyond, never within half a unit.
std::string bullet_range(const std::string& wall_tag, bool wall) {
  // The effects wait at y -50, so finding one at the wall later proves that the bullet moved it
  // there. The bullet refers to them by object name.
  std::string s = R"({"name": "bullet", "position": [0, 5, 0],
      "components": {"zi_dan": {"da_zhong_di_mian": "dust", "da_zhong_ren": "blood"}}},
     {"name": "dust", "position": [0, -50, 0], "components": {"particle_emitter": {}}},
     {"name": "blood", "position": [0, -50, 0], "components": {"particle_emitter": {}}})";
  // The wall is 1 deep and centred on z 9.5, so its near face is at 9, straight ahead of the
  // bullet at height 5.
  if (wall)
    s += R"(, {"name": "wall", "tag": ")" + wall_tag +
         R"(", "position": [0, 5, 9.5], "components": {"collider": {"shape": "box", "size": [4, 4, 1]}}})";
  return s;
}

// The bullet's steps touch z 8 and then 10, so a landing at 9 can only come from the stored ray
// hit. The hit's tag picks the effect: di_mian plays dust, ren plays blood, and tie plays nothing
// and leaves the bullet in view.
TEST(BulletObject, ItLandsWhereItsFirstRayHitEvenWhenTheStepsJumpTheSpot) {
  struct row {
    const char* tag;
    const char* effect;  // "" when nothing plays
    bool stays_shown;
  };
  const row rows[] = {{"di_mian", "dust", false}, {"ren", "blood", false}, {"tie", "", true}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.tag);
    rifle_world rw;
    ASSERT_EQ(rw.build(rifle_test::rig_scene(bullet_range(r.tag, true))), "");
    auto& b = rw.comp<game::zi_dan>("bullet");
    // Already filled in when the build returns, before the test runs any frame of its own: the ray
    // is cast at the start of the flight.
    EXPECT_EQ(b.biao_qian, r.tag);
    EXPECT_NEAR(b.she_xian_da_zhong_dian.z, 9.0f, 1e-3f);
    rw.frames(30);
    EXPECT_EQ(rw.obj("bullet").active_self(), r.stays_shown);
    EXPECT_NEAR(rw.obj("bullet").position().z, 9.0f, 1e-3f);
    // Both effects are checked for each tag, so playing the wrong one fails as surely as playing
    // none.
    for (const char* effect : {"dust", "blood"}) {
      const bool played = std::string(effect) == r.effect;
      EXPECT_EQ(rw.bursts(effect), played ? 1 : 0) << effect;
      if (played) {
        EXPECT_NEAR(rw.obj(effect).position().z, 9.0f, 1e-3f);
      }
    }
  }
}

TEST(BulletObject, AMissFliesTwoUnitsAFrameAndIsParkedAfterFiveSeconds) {
  rifle_world rw;
  ASSERT_EQ(rw.build(rifle_test::rig_scene(bullet_range("", false))), "");
  EXPECT_FALSE(rw.comp<game::zi_dan>("bullet").huo_qu_kai_shi_she_xian_dian_cheng_gong);
  // The build has already run the first step, hence 2 here and 2 + 10 * 2 = 22 after ten more
  // frames.
  EXPECT_NEAR(rw.obj("bullet").position().z, 2.0f, 1e-4f);
  rw.frames(10);
  EXPECT_NEAR(rw.obj("bullet").position().z, 22.0f, 1e-3f);
  // Five seconds are 300 frames, and with the eleven already flown the limit is behind it.
  rw.frames(300);
  EXPECT_EQ(rw.obj("bullet").position(), engine::vec3(0, 10000, 0));
}

// The flag must be up before the build, because the build itself runs the bullet's first ray and
// step. Let go, the bullet would reach the wall well within the 30 frames.
TEST(BulletObject, APanelHoldsItInTheAir) {
  rifle_world rw;
  dan_li::kai_qi_jie_mian_cao_zuo = true;
  ASSERT_EQ(rw.build(rifle_test::rig_scene(bullet_range("di_mian", true))), "");
  rw.frames(30);
  EXPECT_EQ(rw.obj("bullet").position(), engine::vec3(0, 5, 0));
  EXPECT_TRUE(rw.comp<game::zi_dan>("bullet").qi_dong_she_xian_K);
}

}  // namespace
