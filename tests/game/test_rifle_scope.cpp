// Scope, zoom and breathing sway: the field of view by zoom, the dial and the keys, the recoil kick.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/scene/ui_rect.h"
#include "engine/scene/ui_widgets.h"
#include "game/state/dan_li.h"
#include "test_rifle_fixture.h"

using game::dan_li;
using game::UI_wan_jia;
using rifle_test::rifle_world;

namespace {

void raise_scope(rifle_world& rw) {
  rw.tap("miao_zhuan_dian_wei_zi");
  rw.frames_until([&] { return rw.rig().M_Z_zhuang_tao; }, 120);
  ASSERT_TRUE(rw.rig().M_Z_zhuang_tao);
}

TEST(RifleScope, TheScopeNarrowsTheViewByZoomAndTheHipRestoresIt) {
  struct row {
    float zoom, fov;
  };
  for (const row r : {row{0.0f, 18.0f}, row{0.5f, 10.5f}, row{1.0f, 3.0f}}) {
    SCOPED_TRACE("zoom " + std::to_string(r.zoom));
    rifle_world rw;
    ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
    auto& rig = rw.rig();
    rw.frames(15);
    rig.bei_jin_xuan_zhuan = r.zoom;
    raise_scope(rw);
    EXPECT_FLOAT_EQ(rw.fov(), r.fov);
    EXPECT_FLOAT_EQ(rig._Camera_->near_clip, 3.0f);
    EXPECT_FALSE(rig.qiang->active_self());
    EXPECT_TRUE(rw.obj("hu_bian_tu_mo_xingXX").active_self());
    EXPECT_TRUE(rw.obj("bei_shu_tiao_jie").active_self());
    EXPECT_EQ(rig.qiang->local_position(), rig.kai_jing_zi_wei->local_position());
    // Down again: the hip view, the rifle back at the hip, the zoom kept for the next raise.
    rw.tap("miao_zhuan_dian_wei_zi");
    rw.frames_until([&] { return !rig.miao_zhun_K; }, 120);
    EXPECT_FALSE(rig.M_Z_zhuang_tao);
    EXPECT_FLOAT_EQ(rw.fov(), 63.0f);
    EXPECT_FLOAT_EQ(rig._Camera_->near_clip, 0.01f);
    EXPECT_TRUE(rig.qiang->active_self());
    EXPECT_EQ(rig.qiang->local_position(), rig.qiang_wei_zi->local_position());
    EXPECT_FALSE(rw.obj("hu_bian_tu_mo_xingXX").active_self());
    EXPECT_FLOAT_EQ(rig.bei_jin_xuan_zhuan, r.zoom);
  }
}

// A press steps three times the frame time's share of the range, measured in magnification ratios:
// at 60 frames a second, 3.5x becomes 3.5x times 6 to the power 0.05.
TEST(RifleScope, TheZoomKeysStepThreeTimesTheFrameTimeEvenWithTheScopeDown) {
  rifle_world rw;
  dan_li::shou_ji_dian_nao = false;
  ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
  auto& rig = rw.rig();
  rw.w->input.key_down("E");
  rw.frames(1);
  const float stepped = rig.bei_jin_xuan_zhuan;
  EXPECT_NEAR(63.0f / rw.fov(), 3.5f * std::pow(6.0f, 0.05f), 1e-4f);
  EXPECT_NEAR(rw.fov(), 18.0f - 15.0f * stepped, 1e-4f);
  EXPECT_FALSE(rig.M_Z_zhuang_tao);
  // Held a moment is still one press.
  rw.frames(10);
  EXPECT_FLOAT_EQ(rig.bei_jin_xuan_zhuan, stepped);
  rw.w->input.key_up("E");
  for (int i = 0; i < 3; ++i) {
    rw.w->input.key_down("Q");
    rw.frames(1);
    rw.w->input.key_up("Q");
    rw.frames(1);
  }
  EXPECT_EQ(rig.bei_jin_xuan_zhuan, 0.0f);
}

TEST(RifleScope, AngleStaysANumberAtTheCentreAndPastRoundedOne) {
  using engine::vec3;
  const vec3 c(1300, 640, 0);
  EXPECT_NEAR(UI_wan_jia::Angle(c, c + vec3(0, -200, 0), c + vec3(150, 0, 0)), 90.0f, 1e-4f);
  EXPECT_NEAR(UI_wan_jia::Angle(c, c + vec3(0, -200, 0), c + vec3(0, 90, 0)), 180.0f, 1e-4f);
  EXPECT_EQ(UI_wan_jia::Angle(c, c + vec3(0, -200, 0), c), 0.0f);
  // Two collinear vectors whose rounded cosine comes out a hair above one.
  const vec3 a(1, -150, 0), b(2, -300, 0);
  ASSERT_GT(glm::dot(a, b) / (glm::length(a) * glm::length(b)), 1.0f);
  EXPECT_EQ(UI_wan_jia::Angle(c, c + a, c + b), 0.0f);
}

struct dial_world {
  rifle_world rw;
  UI_wan_jia* rig = nullptr;
  engine::object* rotor = nullptr;
  void start() {
    ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
    rig = &rw.rig();
    rotor = &rw.obj("yuan_xing_wei_zi");
    rw.frames(15);
    raise_scope(rw);
    knob_radius = glm::length(rw.point_of("bei_jing_suo_fang_dian_ji") - centre());
    rw.touch(0, rw.point_of("bei_jing_suo_fang_dian_ji"));
    rw.frames(1);
    ASSERT_TRUE(rig->duo_bei_jin_kong_zi_bei_shu_K);
  }
  float knob_radius = 0.0f;
  // The knob's angle from the reference point's direction, round the rotor.
  float knob_degrees() {
    const engine::vec2 down = glm::normalize(rw.point_of("xia_dian_wei_zi") - centre());
    const engine::vec2 k = glm::normalize(rw.point_of("bei_jing_suo_fang_dian_ji") - centre());
    return glm::degrees(std::acos(std::clamp(glm::dot(down, k), -1.0f, 1.0f)));
  }
  engine::vec2 centre() { return rotor->get<engine::ui_rect>()->canvas_position(); }
  // The finger at `degrees` from the reference point's direction, 150 pixels out.
  void finger_at(float degrees) {
    const engine::vec2 down = glm::normalize(rw.point_of("xia_dian_wei_zi") - centre());
    const float r = glm::radians(degrees);
    const engine::vec2 dir(down.x * std::cos(r) - down.y * std::sin(r), down.x * std::sin(r) + down.y * std::cos(r));
    rw.move(0, centre() + dir * 150.0f);
    rw.frames(1);
  }
};

TEST(RifleScope, TheDialTurnsBetweenItsMarksAndSetsTheZoom) {
  struct row {
    float degrees;  // the finger's angle from the reference point
    float rotor, zoom;
  };
  // 192 - angle, kept within 101.01 and 166.99.
  const row rows[] = {{58, 134, 0.5f}, {88, 104, 3.0f / 66.0f}, {120, 101.01f, 0.01f / 66.0f}, {20, 166.99f, 65.99f / 66.0f}};
  for (const row& r : rows) {
    SCOPED_TRACE("finger at " + std::to_string(r.degrees));
    dial_world d;
    d.start();
    d.finger_at(r.degrees);
    EXPECT_NEAR(d.rotor->euler_angles().z, r.rotor, 2e-3f);
    EXPECT_NEAR(d.rig->bei_jin_xuan_zhuan, r.zoom, 5e-5f);
    EXPECT_NEAR(d.rw.fov(), 18.0f - 15.0f * r.zoom, 1e-3f);
    // The knob follows: it sits where the zoom is read, on its own circle round the rotor.
    EXPECT_NEAR(d.knob_degrees(), 192.0f - r.rotor, 0.05f);
    EXPECT_NEAR(glm::length(d.rw.point_of("bei_jing_suo_fang_dian_ji") - d.centre()), d.knob_radius, 0.05f);
  }
}

TEST(RifleScope, TheDialNeverTurnsIntoNotANumber) {
  {
    SCOPED_TRACE("a finger on the rotor's centre");
    dial_world d;
    d.start();
    d.finger_at(58);
    const float zoom = d.rig->bei_jin_xuan_zhuan;
    d.rw.move(0, d.centre());
    d.rw.frames(1);
    EXPECT_TRUE(std::isfinite(d.rig->bei_jin_xuan_zhuan));
    EXPECT_TRUE(std::isfinite(d.rw.fov()));
    EXPECT_FLOAT_EQ(d.rig->bei_jin_xuan_zhuan, zoom);
    d.finger_at(91);  // and the dial still answers
    EXPECT_NEAR(d.rig->bei_jin_xuan_zhuan, 0.0f, 1e-4f);
  }
  {
    SCOPED_TRACE("a finger in line with the reference, where the cosine rounds past one");
    dial_world d;
    d.start();
    auto& reference = d.rw.obj("xia_dian_wei_zi");
    reference.get<engine::ui_rect>()->anchored_position += d.centre() + engine::vec2(1, -150) - d.rw.point_of("xia_dian_wei_zi");
    d.rw.move(0, d.centre() + engine::vec2(2, -300));
    d.rw.frames(1);
    EXPECT_TRUE(std::isfinite(d.rig->bei_jin_xuan_zhuan));
    EXPECT_NEAR(d.rig->bei_jin_xuan_zhuan, 65.99f / 66.0f, 1e-4f);
  }
}

TEST(RifleScope, ADialLeftExactlyAtAnEndStillTurns) {
  for (const float end : {101.0f, 167.0f}) {
    SCOPED_TRACE("rotor at " + std::to_string(end));
    dial_world d;
    ASSERT_EQ(d.rw.build(rifle_test::rig_scene()), "");
    d.rotor = &d.rw.obj("yuan_xing_wei_zi");
    d.rotor->set_local_euler_angles(engine::vec3(0, 0, end));
    d.rig = &d.rw.rig();
    d.rw.frames(15);
    raise_scope(d.rw);
    d.rw.touch(0, d.rw.point_of("bei_jing_suo_fang_dian_ji"));
    d.rw.frames(1);
    d.finger_at(58);
    EXPECT_NEAR(d.rig->bei_jin_xuan_zhuan, 0.5f, 1e-4f);
  }
}

TEST(RifleScope, AShotKicksTheViewUpByTheRecoilAndLetsItFallBack) {
  rifle_world rw;
  ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
  auto& rig = rw.rig();
  rw.frames(15);
  rw.touch(0, rw.point_of("kai_qiang_dian_wei_zi"));
  float highest = 0.0f, widest = 0.0f;
  for (int i = 0; i < 120; ++i) {
    rw.frames(1);
    if (i == 0) rw.lift(0);
    highest = std::min(highest, rig.tai_tou_yong_de.x);
    widest = std::max(widest, std::abs(rig.tai_tou_yong_de.y));
  }
  // Up by the recoil (7.6) less the last 0.2, a fifth of that sideways; then all the way back.
  EXPECT_LT(highest, -(rig.hou_zuo_li_tai_qiang - 0.2f));
  EXPECT_GT(highest, -rig.hou_zuo_li_tai_qiang);
  EXPECT_NEAR(widest, std::abs(highest) / 5.0f, 0.2f);
  EXPECT_FALSE(rig.kai_qiang_tai_tou);
  EXPECT_GT(rig.tai_tou_yong_de.x, -0.05f);
}

TEST(RifleScope, TheSwayRunsScopedAndHoldsItsAnglesWhileTheScopeIsDown) {
  rifle_world rw;
  ASSERT_EQ(rw.build(rifle_test::rig_scene("", R"({"m_BreathingSpeed": 2, "m_BreathingAmplitude": 1})")), "");
  auto& rig = rw.rig();
  rw.frames(60);
  EXPECT_TRUE(rig.guan_bi_hu_xi);
  EXPECT_GT(glm::length(rig.m_BreathingRot), 0.0f);
  raise_scope(rw);
  const engine::vec3 scoped = rig.m_BreathingRot;
  rw.frames(20);
  EXPECT_NE(rig.m_BreathingRot, scoped);
  // Lowering stops it; the pivot keeps the last angles.
  rw.tap("miao_zhuan_dian_wei_zi");
  rw.frames_until([&] { return !rig.miao_zhun_K; }, 120);
  EXPECT_FALSE(rig.guan_bi_hu_xi);
  const engine::vec3 held = rig.m_BreathingRot;
  rw.frames(30);
  EXPECT_EQ(rig.m_BreathingRot, held);
  const engine::vec3 e = rig.hu_xi_mu_biao->local_euler_angles();
  EXPECT_NEAR(engine::delta_angle(held.x, e.x), 0.0f, 1e-3f);
  EXPECT_NEAR(engine::delta_angle(held.y, e.y), 0.0f, 1e-3f);
}

// The dial's marks say the magnification the view has where they stand (no zoom, half, full): the
// hip's 63 degrees over the scope's 18, 10.5 and 3.
TEST(RifleScope, TheDialsMarksReadTheRealMagnification) {
  rifle_world rw;
  ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
  const auto label = [&](const char* mark) { return rw.obj(mark).get_in_children<engine::ui_text>()->text; };
  EXPECT_EQ(label("di"), "3.5x");
  EXPECT_EQ(label("zhong"), "6x");
  EXPECT_EQ(label("gao"), "21x");
}

// Holding the breath with the scope up stills the sway for at most three seconds; the breath after
// it sways harder for two seconds, then the usual sway is back. Shift in the desktop scheme, the
// button beside the scope button (shown only with the scope up) in the touch scheme.
TEST(RifleScope, AHeldBreathStillsTheSwayThenItComesBackStrongerAndSettles) {
  for (const bool touch : {false, true}) {
    rifle_world rw;
    game::dan_li::shou_ji_dian_nao = touch;
    ASSERT_EQ(rw.build(rifle_test::rig_scene("", R"({"m_BreathingSpeed": 3, "m_BreathingAmplitude": 1})")), "");
    auto& rig = rw.rig();
    engine::object& button = rw.obj("ping_xi_an_niu");
    EXPECT_FALSE(button.active_self()) << "no button at the hip";
    rw.frames(15);  // past the fifth of a second that ignores the screen
    raise_scope(rw);
    rw.frames(1);
    EXPECT_EQ(button.active_self(), touch) << "the button shows with the scope, in the touch scheme only";
    // The largest sway angle over a stretch of frames.
    const auto sway_over = [&](int frames) {
      float most = 0;
      for (int i = 0; i < frames; ++i) {
        rw.frames(1);
        most = std::max(most, glm::length(rig.m_BreathingRot));
      }
      return most;
    };
    const float usual = sway_over(150);
    ASSERT_GT(usual, 0.5f);
    const engine::vec2 at = engine::vec2(button.get<engine::ui_rect>()->canvas_position());
    if (touch) rw.touch(5, at);
    else rw.w->input.key_down("LeftShift");
    sway_over(45);  // the aim settles
    EXPECT_LT(sway_over(120), 0.1f * usual) << (touch ? "touch" : "desktop") << ": held, the aim is still";
    const float out_of_breath = sway_over(120);  // 3 s are up while the key is still held
    EXPECT_GT(out_of_breath, 1.2f * usual) << "the breath comes back harder";
    if (touch) rw.w->input.touch_up(5);
    else rw.w->input.key_up("LeftShift");
    sway_over(60);
    EXPECT_LT(sway_over(150), 1.1f * usual) << "and settles";
  }
}

// The desktop scheme draws no touch dial in the scope; a readout beside the lens says the
// magnification the view has, however the zoom was set (the wheel, Q or E).
TEST(RifleScope, TheDesktopScopeReadsItsMagnificationBesideTheLensInsteadOfADial) {
  rifle_world rw;
  game::dan_li::shou_ji_dian_nao = false;
  ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
  engine::object& readout = rw.obj("bei_shu_du_shu");
  EXPECT_FALSE(readout.active_self()) << "no readout at the hip";
  rw.w->input.mouse_down(1);
  rw.frames_until([&] { return rw.rig().M_Z_zhuang_tao; }, 120);
  ASSERT_TRUE(rw.rig().M_Z_zhuang_tao);
  EXPECT_FALSE(rw.obj("bei_shu_tiao_jie").active_self()) << "the touch dial";
  const auto reads = [&](const char* after) {
    char want[16];
    std::snprintf(want, sizeof want, "%.1fx", static_cast<double>(63.0f / rw.fov()));
    EXPECT_TRUE(readout.active());
    EXPECT_EQ(readout.get<engine::ui_text>()->text, want) << after;
  };
  reads("the raise");
  EXPECT_EQ(readout.get<engine::ui_text>()->text, "3.5x");
  rw.w->input.scroll = 4.0f;
  rw.frames(1);
  reads("the wheel");
  for (const char* key : {"E", "Q", "E"}) {
    rw.w->input.key_down(key);
    rw.frames(1);
    rw.w->input.key_up(key);
    rw.frames(1);
    reads(key);
  }
  rw.w->input.scroll = 20.0f;
  rw.frames(1);
  EXPECT_EQ(readout.get<engine::ui_text>()->text, "21.0x");
  rw.w->input.mouse_up(1);
  rw.frames_until([&] { return !rw.rig().M_Z_zhuang_tao; }, 120);
  EXPECT_FALSE(readout.active());
  game::dan_li::shou_ji_dian_nao = true;
}

// Beside the lens, in both schemes, a meter shows the breath left to hold (three seconds of it) and
// then the harder sway after it, filling back in another colour until the breath is back.
TEST(RifleScope, TheBreathMeterShowsTheHeldBreathLeftAndTheHarderSwayAfterIt) {
  for (const bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "touch" : "desktop");
    rifle_world rw;
    game::dan_li::shou_ji_dian_nao = touch;
    ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
    engine::object& meter = rw.obj("ping_xi_biao");
    auto& bar = *rw.obj("ping_xi_liang").get<engine::ui_image>();
    rw.frames(15);
    EXPECT_FALSE(meter.active()) << "no meter at the hip";
    raise_scope(rw);
    rw.frames(1);
    ASSERT_TRUE(meter.active());
    EXPECT_FLOAT_EQ(bar.fill_amount, 1.0f) << "a full breath";
    const engine::vec4 calm = bar.color;
    if (touch) rw.touch(5, rw.point_of("ping_xi_an_niu"));
    else rw.w->input.key_down("LeftShift");
    rw.frames(90);
    EXPECT_NEAR(bar.fill_amount, 0.5f, 0.03f) << "half the breath held";
    rw.frames(92);
    EXPECT_NEAR(bar.fill_amount, 0.0f, 0.04f) << "out of breath, still holding the key";
    EXPECT_NE(bar.color, calm) << "the harder sway shows in another colour";
    EXPECT_EQ(rw.obj("ping_xi_biao").child("wen_zi")->get<engine::ui_text>()->text, "换气");
    rw.frames(60);
    EXPECT_GT(bar.fill_amount, 0.3f);
    EXPECT_LT(bar.fill_amount, 0.7f);
    if (touch) rw.w->input.touch_up(5);
    else rw.w->input.key_up("LeftShift");
    rw.frames(70);
    EXPECT_FLOAT_EQ(bar.fill_amount, 1.0f) << "the breath is back";
    EXPECT_EQ(bar.color, calm);
  }
  game::dan_li::shou_ji_dian_nao = true;
}

}  // namespace
