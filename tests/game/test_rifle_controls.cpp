// Look and move controls: the touch buttons, the joystick and its limits, the desktop scheme.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/ui_rect.h"
#include "game/mission/GM_HB.h"
#include "game/state/dan_li.h"
#include "test_rifle_fixture.h"

using game::dan_li;
using game::GM_HB;
using rifle_test::rifle_world;

namespace {

// Where a finger lands to take hold of the stick. The base settles under it, so later moves are
// written as offsets from this point.
const engine::vec2 stick_area{300.0f, 300.0f};

// Checks the real range, since the small rig may place its controls differently. Distances run
// from one control's touch point to another's and are held against the other's radius, so a press
// at the centre of one can never also count for its neighbour.
TEST(RifleControls, OnTheRangeNoControlLiesInsideAnothersReach) {
  rifle_world rw;
  ASSERT_EQ(rw.load_range(), "");
  struct control {
    const char* name;
    float radius;
  };
  const control controls[] = {{"miao_zhuan_dian_wei_zi", 120}, {"huan_dan_jia_diab_ji_wei_zi", 100},
                              {"yao_gan_dian_ji_wei_zi", 600}, {"kai_qiang_dian_wei_zi", 120},
                              {"bei_jing_suo_fang_dian_ji", 100}};
  for (const control& a : controls) {
    const engine::vec2 p = rw.point_of(a.name);
    EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x <= 1920 && p.y <= 1080) << a.name << " is off the screen";
    // Each pair is checked in both directions, because the radii differ: the stick reaches 600
    // while a button reaches 100 or 120.
    for (const control& b : controls) {
      if (&a == &b) continue;
      EXPECT_GE(glm::distance(p, rw.point_of(b.name)), b.radius) << a.name << " lies in " << b.name;
    }
  }
}

// Pushes the stick into two opposite corners and holds it there long enough to run into each
// limit. Pushing up lowers the pitch, so the upper corner meets pitch_low together with yaw_high.
TEST(RifleControls, TheJoystickKeepsTheViewInsideTheLevelsLimits) {
  struct row {
    int level_code;
    float pitch_low, pitch_high, yaw_low, yaw_high;
  };
  const row rows[] = {{5, -8, 27, -52, 34}, {25, 7, 44, -34, 35}, {100, 7, 44, -34, 35}, {101, 7, 44, -34, 35}};
  for (const row& r : rows) {
    SCOPED_TRACE("level code " + std::to_string(r.level_code));
    rifle_world rw;
    // Set before the build, so the rig starts up with this level's code.
    dan_li::dang_qian_guan_ka = r.level_code;
    ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
    auto& rig = rw.rig();
    // A quarter of a second, which takes the rig past the first fifth during which it does not yet
    // act on touches.
    rw.frames(15);
    // Up and to the right, far past the knob's travel, for three seconds.
    rw.touch(0, stick_area);
    // The touch needs a frame of its own, so the base is in place before the finger moves away
    // from it.
    rw.frames(1);
    rw.move(0, stick_area + engine::vec2(500, 500));
    // At full reach each axis gets about 184 of the knob's 260 units, or some 1.8 degrees a frame.
    // Three seconds could turn over 300 degrees, far more than any range in the table.
    rw.frames(180);
    EXPECT_FLOAT_EQ(rig.X_xuan_zhuan, r.pitch_low);
    EXPECT_FLOAT_EQ(rig.Y_xuan_zhuan, r.yaw_high);
    // The finger is about 707 units away, but the knob's offset is cut to a length of 260 with its
    // direction kept.
    EXPECT_FLOAT_EQ(glm::length(engine::vec2(rig.yi_dong_zhu_jiao)), 260.0f);
    // Down and to the left.
    rw.move(0, stick_area - engine::vec2(500, 500));
    rw.frames(180);
    EXPECT_FLOAT_EQ(rig.X_xuan_zhuan, r.pitch_high);
    EXPECT_FLOAT_EQ(rig.Y_xuan_zhuan, r.yaw_low);
  }
}

// The finger goes 400 units out, the knob stops at 260, and one frame turns 260 * (63.3 / 63) *
// 0.01 = about 2.61 degrees.
TEST(RifleControls, AFullDeflectionTurnsAboutTwoAndAHalfDegreesAFrameAtTheHip) {
  rifle_world rw;
  ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
  auto& rig = rw.rig();
  rw.frames(15);
  rw.touch(0, stick_area);
  rw.frames(1);
  // Read after the touch has been taken, so the difference holds just the one frame of steering.
  const float yaw = rig.Y_xuan_zhuan;
  rw.move(0, stick_area + engine::vec2(400, 0));
  rw.frames(1);
  EXPECT_NEAR(rig.Y_xuan_zhuan - yaw, 260.0f * (63.3f / 63.0f) * 0.01f, 1e-4f);
}

// The finger goes down at once, without the usual waiting frames, so it lands while the rig still
// ignores touches. It must be kept and acted on later, not lost.
TEST(RifleControls, ATouchInTheFirstFifthOfASecondCountsOnceItHasPassed) {
  rifle_world rw;
  ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
  auto& rig = rw.rig();
  rw.touch(0, rw.point_of("kai_qiang_dian_wei_zi"));
  float waited = 0.0f;
  const int frame = rw.frames_until([&] {
    // Holds the last timer reading before the shot. It must not be above 0.2 while the reading at
    // the shot must be, which pins the shot to the first frame past the limit.
    if (GM_HB::kai_qiang_shu == 0) waited = rig.kai_shi_ting_yi_xia_ji_shi_qi;
    return GM_HB::kai_qiang_shu > 0;
  }, 60);
  EXPECT_LE(waited, 0.2f);
  EXPECT_GT(rig.kai_shi_ting_yi_xia_ji_shi_qi, 0.2f);
  // 0.2 s is 12 frames, so the 13th is the latest that may fire.
  EXPECT_LE(frame, 13);
  EXPECT_EQ(GM_HB::kai_qiang_shu, 1);
  // Still held: no second shot, a finger that stays down is not weighed again.
  rw.frames(200);
  EXPECT_EQ(GM_HB::kai_qiang_shu, 1);
}

// One finger must not use up the frame for the other: the shot and the stick are both expected
// after a single frame.
TEST(RifleControls, TwoFingersLandingTogetherFireAndSteerInTheSameFrame) {
  rifle_world rw;
  ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
  auto& rig = rw.rig();
  rw.frames(15);
  const engine::vec2 steer{350.0f, 360.0f};
  rw.touch(0, steer);
  rw.touch(1, rw.point_of("kai_qiang_dian_wei_zi"));
  rw.frames(1);
  EXPECT_EQ(GM_HB::kai_qiang_shu, 1);
  EXPECT_TRUE(rig.yao_gan_K);
  // The stick remembers which finger holds it, so the finger on the fire button cannot steer.
  EXPECT_EQ(rig.yao_gan_dian_ji_wei_zi_ID, 0);
  EXPECT_EQ(rw.obj("an_xia_zhong_xin").get<engine::ui_rect>()->canvas_position(), steer);
}

TEST(RifleControls, LiftingTheStickAndLandingElsewhereCentresItAgain) {
  rifle_world rw;
  ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
  auto& rig = rw.rig();
  rw.frames(15);
  // Looks the position up at each call, so the same helper serves before and after the stick
  // moves.
  const auto base = [&] { return rw.obj("an_xia_zhong_xin").get<engine::ui_rect>()->canvas_position(); };
  const auto knob = [&] { return rw.obj("yao_gan_xin").get<engine::ui_rect>()->canvas_position(); };
  rw.touch(0, {200, 200});
  rw.frames(1);
  // 100 units is inside the knob's reach of 260, so the knob sits exactly under the finger.
  rw.move(0, {300, 200});
  rw.frames(1);
  EXPECT_EQ(base(), engine::vec2(200, 200));
  EXPECT_EQ(knob(), engine::vec2(300, 200));
  rw.lift(0);
  rw.frames(2);
  // Idle: the base waits off the screen.
  EXPECT_FALSE(rig.yao_gan_K);
  EXPECT_TRUE(rig.an_xai_wei_zi);
  EXPECT_EQ(base(), engine::vec2(-1200, 0));
  rw.touch(0, {500, 420});
  rw.frames(1);
  // Base and knob meet at the new point. Had the old offset of 100 survived the lift, the view
  // would turn before the finger moved.
  EXPECT_EQ(base(), engine::vec2(500, 420));
  EXPECT_EQ(knob(), engine::vec2(500, 420));
}

// Both settings are in place before the build, and the touches below then use the positions as the
// mirrored layout reports them.
TEST(RifleControls, TheLeftHandedLayoutMirrorsTheControlsAndTheStickFollowsTheFinger) {
  rifle_world rw;
  ASSERT_EQ(rw.w->settings().set("left_handed", "true"), "");
  ASSERT_EQ(rw.w->settings().set("controls_size", "1.5"), "");
  ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
  auto& rig = rw.rig();
  rw.frames(15);
  // The fire button drawn at x 1700 for the right hand sits at 1920 - 1700 for the left.
  const engine::vec2 fire = rw.point_of("kai_qiang_dian_wei_zi");
  // Mirroring changes x alone; the height of 260 stays.
  EXPECT_EQ(fire, engine::vec2(220, 260));
  EXPECT_EQ(rw.obj("kai_qiang_dian_wei_zi").get<engine::ui_rect>()->layout_scale(), 1.5f);
  // A finger at the edge of the larger button still fires: 120 reaches 180 at one and a half times.
  rw.touch(1, fire - engine::vec2(170, 0));
  // The stick is on the right now, and its base lands under the finger.
  const engine::vec2 steer{1570.0f, 360.0f};
  // 1570 is 1920 - 350, the mirror image of a right-handed touch at 350.
  rw.touch(0, steer);
  rw.frames(1);
  // The finger is 170 from the button's centre, beyond the plain reach of 120 but inside the
  // enlarged 180, so the shot proves that the reach grew with the button.
  EXPECT_EQ(GM_HB::kai_qiang_shu, 1);
  EXPECT_TRUE(rig.yao_gan_K);
  EXPECT_EQ(rw.obj("an_xia_zhong_xin").get<engine::ui_rect>()->canvas_position(), steer);
  rw.move(0, steer + engine::vec2(60, -40));
  rw.frames(1);
  // The finger's own movement is not mirrored: 60 to the right moves the knob 60 to the right.
  EXPECT_EQ(rw.obj("yao_gan_xin").get<engine::ui_rect>()->canvas_position(), steer + engine::vec2(60, -40));
}

// On a 19.5:9 phone the buttons sit by the screen's edges, a thumb's reach in as at 16:9: a finger
// there fires or raises the scope, and one where they stood in the 16:9 area does nothing.
TEST(RifleControls, OnAWidePhoneAFingerFindsTheButtonsByTheScreensEdges) {
  struct row {
    const char* what;
    bool left_handed;
    engine::vec2 fire, scope, fire_at_16_9;
  };
  // The phone shows the canvas from x -210 to 2130.
  const row rows[] = {{"right-handed", false, {1910, 260}, {1910, 560}, {1700, 260}},
                      {"left-handed", true, {10, 260}, {10, 560}, {220, 260}}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    rifle_world rw;
    ASSERT_EQ(rw.w->settings().set("left_handed", r.left_handed ? "true" : "false"), "");
    ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
    rw.w->canvas_view = engine::canvas_view_for({2340, 1080});
    rw.frames(15);
    const auto tap = [&](engine::vec2 p) {
      rw.touch(0, p);
      rw.frames(1);
      rw.lift(0);
      rw.frames(2);
    };
    tap(r.fire_at_16_9);
    EXPECT_EQ(GM_HB::kai_qiang_shu, 0) << "nothing is drawn there on this phone";
    tap(r.fire);
    EXPECT_EQ(GM_HB::kai_qiang_shu, 1);
    rw.frames(60);
    tap(r.scope);
    EXPECT_TRUE(rw.rig().miao_zhun_K || rw.rig().M_Z_zhuang_tao) << "the scope goes up";
  }
}

// Each desktop input, and what it changes when play is open.
struct desktop_case {
  const char* what;
  // Writes straight into the input state, as the platform would, and leaves running the frame to
  // the test.
  std::function<void(engine::input_state&)> press;
  // Boils the affected state down to one number, so a plain comparison before and after works for
  // every input.
  std::function<float(rifle_world&)> read;
};

// Each input is pressed twice in the same world, first behind a panel and then with play open. The
// second half shows that the first was blocked by the panel and not simply dead.
TEST(RifleControls, APanelFreezesTheDesktopSchemeLikeTheTouchControls) {
  const desktop_case cases[] = {
      {"mouse look", [](engine::input_state& in) { in.add_mouse_motion({12, -4}); },
       [](rifle_world& rw) { return rw.rig().camAng.y + rw.rig().camAng.x; }},
      {"left button", [](engine::input_state& in) { in.mouse_down(0); },
       [](rifle_world& rw) { return static_cast<float>(GM_HB::kai_qiang_shu) + (rw.rig().kai_huo_K_G ? 0.5f : 0.0f); }},
      {"right button", [](engine::input_state& in) { in.mouse_down(1); },
       [](rifle_world& rw) { return rw.rig().miao_zhun_K ? 1.0f : 0.0f; }},
      {"R", [](engine::input_state& in) { in.key_down("R"); },
       [](rifle_world& rw) { return rw.rig().huan_dan_jia_K ? 1.0f : 0.0f; }},
      {"Q", [](engine::input_state& in) { in.key_down("Q"); }, [](rifle_world& rw) { return rw.fov(); }},
      {"E", [](engine::input_state& in) { in.key_down("E"); }, [](rifle_world& rw) { return rw.rig().bei_jin_xuan_zhuan; }},
  };
  for (const desktop_case& c : cases) {
    SCOPED_TRACE(c.what);
    rifle_world rw;
    dan_li::shou_ji_dian_nao = false;
    ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
    rw.frames(5);
    // Midway, so that Q and E both have room to move the zoom; at either end one of them would
    // change nothing even when allowed.
    rw.rig().bei_jin_xuan_zhuan = 0.5f;
    const float before = c.read(rw);
    dan_li::kai_qi_jie_mian_cao_zuo = true;
    c.press(rw.w->input);
    rw.frames(1);
    // The mouse row sums yaw and pitch: a motion of 12, -4 adds 12 to the one and 4 to the other,
    // so the two changes cannot cancel out.
    EXPECT_EQ(c.read(rw), before) << "acted behind a panel";
    // The same input once the panel has closed.
    dan_li::kai_qi_jie_mian_cao_zuo = false;
    // The input is still held from behind the panel. It is let go and given a frame, so that the
    // press below counts as a new one.
    rw.w->input.mouse_up(0);
    rw.w->input.mouse_up(1);
    rw.w->input.key_up("R");
    rw.w->input.key_up("Q");
    rw.w->input.key_up("E");
    rw.frames(1);
    c.press(rw.w->input);
    rw.frames(1);
    EXPECT_NE(c.read(rw), before) << "did nothing with play open";
  }
}

// Counts the scope's rises and falls over some frames of a desktop rig.
struct scope_watch {
  int ups = 0, downs = 0;
  void frames(rifle_world& rw, int n) {
    for (int i = 0; i < n; ++i) {
      // Taken before each frame, so what is counted is changes and not frames spent up or down.
      // The totals carry over from one call to the next, which lets a test watch a press and then
      // its release.
      const bool was_up = rw.rig().M_Z_zhuang_tao;
      rw.frames(1);
      // The condition picks which counter to raise, from the state that the scope has just
      // reached.
      if (rw.rig().M_Z_zhuang_tao != was_up) (rw.rig().M_Z_zhuang_tao ? ups : downs) += 1;
    }
  }
};

// Each scheme draws only its own controls: the touch buttons and the stick, or a legend of the keys
// that F1 hides and shows again.
TEST(RifleControls, EachSchemeShowsOnlyItsOwnControls) {
  const char* const touch_controls[] = {"kai_qiang_dian_wei_zi", "miao_zhuan_dian_wei_zi", "huan_dan_jia_diab_ji_wei_zi",
                                        "yao_gan_dian_ji_wei_zi", "an_xia_zhong_xin"};
  for (const bool touch : {true, false}) {
    rifle_world rw;
    // Chosen before the build, since what is shown is checked straight afterwards, with no frame
    // run in between.
    dan_li::shou_ji_dian_nao = touch;
    ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
    for (const char* name : touch_controls) EXPECT_EQ(rw.obj(name).active_self(), touch) << name;
    EXPECT_EQ(rw.obj("jian_pan_tu_li").active_self(), !touch) << "the legend of keys";
    // Down and up get a frame each, so the second F1 is seen as a fresh press.
    const auto press = [&](const char* key) {
      rw.w->input.key_down(key);
      rw.frames(1);
      rw.w->input.key_up(key);
      rw.frames(1);
    };
    press("F1");
    // The same check serves both schemes: in the desktop scheme F1 has just hidden the legend, in
    // the touch scheme it was never shown.
    EXPECT_FALSE(rw.obj("jian_pan_tu_li").active_self()) << (touch ? "touch: F1 shows nothing" : "F1 hides it");
    press("F1");
    EXPECT_EQ(rw.obj("jian_pan_tu_li").active_self(), !touch);
  }
  // The choice of scheme is static and outlives the rigs of the loop, so the touch scheme is put
  // back.
  dan_li::shou_ji_dian_nao = true;
}

// A rig in the desktop scheme.
class DesktopRig : public testing::Test {
 protected:
  // Runs after rw is constructed and before each test's body. The scheme has to be chosen ahead of
  // the build, and if the build fails, the assertion keeps the body from running.
  void SetUp() override {
    dan_li::shou_ji_dian_nao = false;
    ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
  }
  rifle_world rw;
};

// Four seconds held and four released. Exactly one rise and one fall also rules out a scope that
// flickers while the button stays down.
TEST_F(DesktopRig, TheRightButtonHoldsTheScopeUpAndReleasedLowersIt) {
  scope_watch watch;
  rw.w->input.mouse_down(1);
  watch.frames(rw, 240);
  EXPECT_EQ(watch.ups, 1);
  EXPECT_EQ(watch.downs, 0);
  EXPECT_TRUE(rw.rig().M_Z_zhuang_tao);
  rw.w->input.mouse_up(1);
  watch.frames(rw, 240);
  EXPECT_EQ(watch.ups, 1);
  EXPECT_EQ(watch.downs, 1);
  EXPECT_FALSE(rw.rig().M_Z_zhuang_tao);
  EXPECT_FALSE(rw.rig().miao_zhun_K);
}

// Press and release both arrive before the first frame, so the button is never found down when a
// frame reads it. The click must still be remembered, and the release must wait its turn and lower
// the scope after it has risen.
TEST_F(DesktopRig, AQuickRightClickRaisesTheScopeOnceAndLowersItAgain) {
  scope_watch watch;
  rw.w->input.mouse_down(1);
  rw.w->input.mouse_up(1);
  watch.frames(rw, 240);
  EXPECT_EQ(watch.ups, 1);
  EXPECT_EQ(watch.downs, 1);
  EXPECT_FALSE(rw.rig().M_Z_zhuang_tao);
}

// A button at rest is not the same as a button released: if the rig lowered the scope whenever the
// button is up, this one would fall straight away.
TEST_F(DesktopRig, AScopeRaisedByAnotherComponentStaysUpWhileTheRightButtonRests) {
  rw.rig().miao_zhun_K = true;  // as a manager's opening move asks
  scope_watch watch;
  watch.frames(rw, 240);
  EXPECT_EQ(watch.ups, 1);
  EXPECT_EQ(watch.downs, 0);
}

// Yaw adds the mouse's x and pitch subtracts its y: ten frames of 2, -1.5 give yaw 20 and pitch
// 15. Pitch stops at 85 either way, where the far rows would reach 300 and -400. Yaw has no limit
// and is not wrapped, so eight frames of 90 read 720.
TEST_F(DesktopRig, TheMouseTurnsTheViewButNeverPastStraightUpOrDown) {
  struct look_case {
    const char* what;
    engine::vec2 axis;  // "Mouse X", "Mouse Y" per frame
    int frames;
    engine::vec2 pitch_yaw;
  };
  const look_case cases[] = {
      {"a small turn", {2.0f, -1.5f}, 10, {15.0f, 20.0f}},
      {"far down", {0.0f, -30.0f}, 10, {85.0f, 0.0f}},
      {"far up", {0.0f, 40.0f}, 10, {-85.0f, 0.0f}},
      {"round and round", {90.0f, 0.0f}, 8, {0.0f, 720.0f}},
  };
  for (const look_case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share one rig, so each starts again from a level view.
    rw.rig().camAng = engine::vec3(0.0f);
    for (int i = 0; i < c.frames; ++i) {
      // Added again for each frame, because a frame uses up the motion it reads.
      rw.w->input.add_mouse_motion(c.axis);
      rw.frames(1);
    }
    EXPECT_NEAR(rw.rig().camAng.x, c.pitch_yaw.x, 1e-3f);
    EXPECT_NEAR(rw.rig().camAng.y, c.pitch_yaw.y, 1e-3f);
  }
}

// One bad number on either axis must spoil the whole motion: the good 1.0 beside it is dropped as
// well, or the angles would have drifted from 4 and 9. Once a NaN got into an angle, every later
// sum would stay NaN.
TEST_F(DesktopRig, ANumberThatIsNotFiniteNeverReachesTheAngles) {
  rw.rig().camAng = engine::vec3(4.0f, 9.0f, 0.0f);
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity()};
  for (const float b : bad) {
    rw.w->input.add_mouse_motion({b, 1.0f});
    rw.frames(1);
    rw.w->input.add_mouse_motion({1.0f, b});
    rw.frames(1);
    // Aiming at such a point is refused with false and must leave the angles alone too.
    EXPECT_FALSE(rw.aim(engine::vec3(b, 0.0f, 10.0f)));
  }
  EXPECT_EQ(rw.rig().camAng, engine::vec3(4.0f, 9.0f, 0.0f));
  // And the view still turns afterwards.
  rw.w->input.add_mouse_motion({1.0f, 0.0f});
  rw.frames(1);
  // 9 + 1: the bad motions left nothing behind in the input either.
  EXPECT_FLOAT_EQ(rw.rig().camAng.y, 10.0f);
}

TEST_F(DesktopRig, AClickShorterThanAFrameStillFires) {
  // Half a second, well past the start-up wait, so the shot is expected in the very next frame.
  rw.frames(30);
  const int before = GM_HB::kai_qiang_shu;
  rw.w->input.mouse_down(0);
  // Released before any frame has run, so a check of whether the button is down now would miss the
  // click.
  rw.w->input.mouse_up(0);
  rw.frames(1);
  EXPECT_EQ(GM_HB::kai_qiang_shu, before + 1);
}

TEST_F(DesktopRig, TheWheelZoomsThroughTheScopeAndTellsThePlatformHowNarrowTheViewIs) {
  EXPECT_FLOAT_EQ(rw.w->input.look_scale, 1.0f);
  EXPECT_FALSE(rw.w->input.look_through_scope);
  rw.w->input.scroll = 2.0f;  // at the hip the wheel does nothing
  rw.frames(1);
  EXPECT_FLOAT_EQ(rw.rig().bei_jin_xuan_zhuan, 0.0f);
  rw.w->input.mouse_down(1);
  for (int i = 0; i < 120 && !rw.rig().M_Z_zhuang_tao; ++i) rw.frames(1);
  ASSERT_TRUE(rw.rig().M_Z_zhuang_tao);
  // The dial reads the zoom: its rotor turns from 101 degrees (zoom 0) to 167 (zoom 1), a hair inside.
  const auto dial_reads = [&](float zoom) {
    const float angle = std::clamp(101.0f + 66.0f * zoom, 101.01f, 166.99f);
    EXPECT_NEAR(rw.obj("yuan_xing_wei_zi").euler_angles().z, angle, 2e-3f) << "the dial at zoom " << zoom;
  };
  dial_reads(0.0f);
  rw.frames(1);
  EXPECT_TRUE(rw.w->input.look_through_scope);
  EXPECT_NEAR(rw.w->input.look_scale, rw.fov() / 63.0f, 1e-5f);
  const float wide = rw.fov();
  rw.w->input.scroll = 3.0f;
  rw.frames(1);
  // Three notches of ten: 3.5x times 6 to the power 0.3, about 6x, half the dial.
  const float three_notches = rw.rig().bei_jin_xuan_zhuan;
  EXPECT_NEAR(63.0f / rw.fov(), 3.5f * std::pow(6.0f, 0.3f), 1e-3f);
  dial_reads(three_notches);
  EXPECT_LT(rw.fov(), wide);
  EXPECT_NEAR(rw.w->input.look_scale, rw.fov() / 63.0f, 1e-5f);
  rw.w->input.scroll = -10.0f;
  rw.frames(1);
  EXPECT_FLOAT_EQ(rw.rig().bei_jin_xuan_zhuan, 0.0f);
  dial_reads(0.0f);
  rw.w->input.key_down("E");
  rw.frames(1);
  rw.w->input.key_up("E");
  dial_reads(rw.rig().bei_jin_xuan_zhuan);
  EXPECT_GT(rw.rig().bei_jin_xuan_zhuan, 0.0f);
}

// Magnification, read from the view: the hip's 63 degrees over the scope's.
float magnification(rifle_world& rw) { return 63.0f / rw.fov(); }

void raise_desktop_scope(rifle_world& rw) {
  rw.w->input.mouse_down(1);
  for (int i = 0; i < 120 && !rw.rig().M_Z_zhuang_tao; ++i) rw.frames(1);
  ASSERT_TRUE(rw.rig().M_Z_zhuang_tao);
}

// The eye judges a zoom by ratios: from 3.5x to 21x every notch of the wheel (ten end to end) and
// every press of Q or E (twenty) multiplies the magnification by the same ratio, in both ways; the
// ends are reached exactly and a step past them changes nothing.
TEST_F(DesktopRig, EveryNotchAndEveryZoomKeyPressChangesTheMagnificationByOneRatio) {
  struct step_kind {
    const char* what;
    int steps_end_to_end;
    std::function<void(rifle_world&, int)> step;  // +1 closer, -1 wider
  };
  const step_kind kinds[] = {
      {"wheel", 10, [](rifle_world& w, int way) {
         w.w->input.scroll = static_cast<float>(way);
         w.frames(1);
       }},
      {"keys", 20, [](rifle_world& w, int way) {
         const char* key = way > 0 ? "E" : "Q";
         w.w->input.key_down(key);
         w.frames(1);
         w.w->input.key_up(key);
         w.frames(1);
       }},
  };
  raise_desktop_scope(rw);
  for (const step_kind& k : kinds) {
    SCOPED_TRACE(k.what);
    const float ratio = std::pow(6.0f, 1.0f / static_cast<float>(k.steps_end_to_end));
    for (const int way : {1, -1}) {
      float before = magnification(rw);
      for (int i = 0; i < k.steps_end_to_end; ++i) {
        k.step(rw, way);
        const float now = magnification(rw);
        EXPECT_NEAR(now / before, way > 0 ? ratio : 1.0f / ratio, 1e-3f) << "step " << i;
        before = now;
      }
      EXPECT_FLOAT_EQ(rw.fov(), way > 0 ? 3.0f : 18.0f) << "the end is reached";
      k.step(rw, way);
      EXPECT_FLOAT_EQ(rw.fov(), way > 0 ? 3.0f : 18.0f) << "and held";
    }
  }
}

// Held, a zoom key steps once, waits a moment (a tap is one step), then keeps zooming at one
// steady ratio a frame until it reaches the end, where it stops.
TEST_F(DesktopRig, AHeldZoomKeyKeepsZoomingAtASteadyRatio) {
  raise_desktop_scope(rw);
  for (const char* key : {"E", "Q"}) {
    SCOPED_TRACE(key);
    const bool closer = std::string(key) == "E";
    const float from = magnification(rw);
    rw.w->input.key_down(key);
    rw.frames(1);
    const float one_press = magnification(rw);
    EXPECT_NE(one_press, from);
    rw.frames(15);
    EXPECT_FLOAT_EQ(magnification(rw), one_press) << "a quarter second held is still one step";
    std::vector<float> ratios;
    float before = magnification(rw);
    for (int i = 0; i < 200 && rw.fov() != (closer ? 3.0f : 18.0f); ++i) {
      rw.frames(1);
      if (magnification(rw) != before) ratios.push_back(magnification(rw) / before);
      before = magnification(rw);
    }
    EXPECT_FLOAT_EQ(rw.fov(), closer ? 3.0f : 18.0f) << "held, the key reaches the end";
    ASSERT_GT(ratios.size(), 30u) << "it zooms over many frames, not in a jump";
    // Every frame but the last (which stops at the end) changes the magnification alike.
    for (std::size_t i = 0; i + 1 < ratios.size(); ++i)
      EXPECT_NEAR(ratios[i], ratios[0], 1e-4f) << "frame " << i;
    EXPECT_EQ(closer, ratios[0] > 1.0f);
    rw.frames(30);
    EXPECT_FLOAT_EQ(rw.fov(), closer ? 3.0f : 18.0f) << "and stays there";
    rw.w->input.key_up(key);
    rw.frames(1);
  }
}

}  // namespace
