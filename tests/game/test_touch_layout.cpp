// Where a campaign level's touch controls and notices sit on screens of every shape: each control
// keeps its distance to the edge its thumb comes from (the look area by the left edge, the buttons
// and the dial by the right, the other way round left-handed) and keeps inside what a notch leaves;
// at 16:9 nothing moves; the notices go up where they cover neither the task list, the clock nor the
// aim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign_fixture.h"
#include "engine/scene/ui_rect.h"
#include "engine/core/object.h"
#include "engine/picture/picture_builder.h"
#include "game/player/UI_wan_jia.h"
#include "test_rifle_fixture.h"
#include "ui_rects.h"

using campaign_test::level;
using engine::vec2;
using engine::vec4;

namespace {

constexpr vec4 reference_view{0, 0, 1920, 1080};

void show_screen(engine::world& w, vec4 view, engine::screen_insets insets = {}) {
  w.canvas_view = view;
  w.safe_insets = insets;
}

// Every touch control of the HUD, but the joystick's base: it waits off the screen until a finger
// lands, and then it is where the finger is.
std::vector<const engine::object*> touch_controls(engine::scene& s) {
  std::vector<const engine::object*> out;
  for (const auto& o : s.objects())
    if (const auto* r = o->get<engine::ui_rect>(); r && r->touch_control && o->name() != "an_xia_zhong_xin")
      out.push_back(o.get());
  return out;
}

// The rectangle as drawn: a touch control grows about its pivot with the player's control size.
vec4 drawn_rect(const engine::object& o) {
  const auto* r = o.get<engine::ui_rect>();
  const vec4 at = r->canvas_rect();
  const vec2 pivot = r->canvas_position(), k(r->layout_scale());
  const vec2 lo = pivot + (vec2(at.x, at.y) - pivot) * k;
  return vec4(lo, vec2(at.z, at.w) * k);
}

TEST(TouchLayout, EveryControlKeepsItsDistanceToItsOwnEdgeOnAnyScreen) {
  struct row {
    const char* what;
    vec2 screen;
    engine::screen_insets insets;  // canvas units: left, bottom, right, top
    bool left_handed;
  };
  const row rows[] = {
      {"19.5:9", {2340, 1080}, {}, false},
      {"19.5:9 left-handed", {2340, 1080}, {}, true},
      {"19.5:9, a notch on the left and rounded corners", {2340, 1080}, {100, 30, 60, 0}, false},
      {"19.5:9 left-handed, a notch on the left and rounded corners", {2340, 1080}, {100, 30, 60, 0}, true},
      {"4:3", {1024, 768}, {}, false},
      {"4:3 left-handed, rounded corners", {1024, 768}, {40, 40, 40, 40}, true},
  };
  level<game::GM_HB> l(0);
  l.play();
  l.frames(2);
  const auto controls = touch_controls(l.scene());
  ASSERT_GE(controls.size(), 12u);
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_EQ(l.w->settings().set("left_handed", r.left_handed ? "true" : "false"), "");
    ASSERT_EQ(l.w->settings().set("controls_size", "1.5"), "");
    for (const engine::object* o : controls) {
      SCOPED_TRACE(o->path());
      show_screen(*l.w, reference_view);
      const vec4 at_16_9 = engine::canvas_rect_of(*o);
      // The edge the control belongs to: the one on its side at 16:9.
      const bool by_left = at_16_9.x + at_16_9.z * 0.5f < 960.0f;
      const float side_margin = by_left ? at_16_9.x : 1920.0f - (at_16_9.x + at_16_9.z);

      show_screen(*l.w, engine::canvas_view_for(r.screen), r.insets);
      const vec4 area = engine::touch_area_of(*l.w);
      const vec4 at = engine::canvas_rect_of(*o);
      EXPECT_NEAR(by_left ? at.x - area.x : area.x + area.z - (at.x + at.z), side_margin, 0.01f);
      EXPECT_NEAR(at.y - area.y, at_16_9.y, 0.01f) << "from the bottom";
      const vec4 drawn = drawn_rect(*o);
      EXPECT_TRUE(drawn.x >= area.x && drawn.y >= area.y && drawn.x + drawn.z <= area.x + area.z &&
                  drawn.y + drawn.w <= area.y + area.w)
          << "drawn at " << drawn.x << ", " << drawn.y << " size " << drawn.z << " x " << drawn.w;
    }
  }
}

TEST(TouchLayout, OnASixteenByNineScreenTheControlsStayWhereTheyWere) {
  struct row {
    const char* path;
    vec2 at;  // right-handed, canvas pixels
  };
  const row rows[] = {{"wan_jia/hud/kai_qiang_dian_wei_zi", {1700, 260}},
                      {"wan_jia/hud/miao_zhuan_dian_wei_zi", {1700, 560}},
                      {"wan_jia/hud/huan_dan_jia_diab_ji_wei_zi", {1180, 130}},
                      {"wan_jia/hud/wen_zi_xian_shi_zi_dan", {1700, 415}},
                      {"wan_jia/hud/ping_xi_an_niu", {1700, 800}},
                      {"wan_jia/hud/yao_gan_dian_ji_wei_zi", {300, 300}},
                      {"wan_jia/hud/bei_shu_tiao_jie/yuan_xing_wei_zi", {1300, 640}},
                      {"wan_jia/hud/bei_shu_tiao_jie/xia_dian_wei_zi", {1300, 440}},
                      {"wan_jia/hud/bei_shu_tiao_jie/di", {1560, 644.5f}},
                      {"wan_jia/hud/bei_shu_tiao_jie/zhong", {1520.5f, 502.2f}},
                      {"wan_jia/hud/bei_shu_tiao_jie/gao", {1409.9f, 404.4f}}};
  level<game::GM_HB> l(0);
  for (const bool left_handed : {false, true}) {
    ASSERT_EQ(l.w->settings().set("left_handed", left_handed ? "true" : "false"), "");
    for (const row& r : rows) {
      SCOPED_TRACE(std::string(r.path) + (left_handed ? " left-handed" : ""));
      const vec2 p = l.at(r.path).get<engine::ui_rect>()->canvas_position();
      EXPECT_NEAR(p.x, left_handed ? 1920.0f - r.at.x : r.at.x, 1e-3f);
      EXPECT_NEAR(p.y, r.at.y, 1e-3f);
    }
  }
}

// The breath meter sits on the black beside the lens away from the dial: the left-handed layout
// brings the dial to the lens's left, so the meter takes its right.
TEST(TouchLayout, TheBreathMeterLeavesTheDialItsSideOfTheLens) {
  for (const bool left_handed : {false, true}) {
    SCOPED_TRACE(left_handed ? "left-handed" : "right-handed");
    rifle_test::rifle_world rw;
    ASSERT_EQ(rw.w->settings().set("left_handed", left_handed ? "true" : "false"), "");
    ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
    auto& rig = rw.rig();
    rig.miao_zhun_dong_hua();
    for (int i = 0; i < 120 && !rig.M_Z_zhuang_tao; ++i) rw.frames(1);
    ASSERT_TRUE(rig.M_Z_zhuang_tao);
    const engine::object& meter = rw.obj("ping_xi_biao");
    ASSERT_TRUE(meter.active());
    for (const vec2 screen : {vec2(1920, 1080), vec2(2340, 1080)}) {
      show_screen(*rw.w, engine::canvas_view_for(screen));
      const engine::object* const parts[] = {&meter, meter.child("wen_zi")};
      for (const engine::object* part : parts) {
        for (const engine::object* control : touch_controls(rw.scene())) {
          if (!control->active()) continue;
          EXPECT_FALSE(game_test::rects_overlap(engine::canvas_rect_of(*part), drawn_rect(*control)))
              << part->path() << " lies on " << control->path() << " at " << screen.x << "x" << screen.y;
        }
      }
    }
  }
}

TEST(TouchLayout, NoticesCoverNeitherTheTaskListTheClockNorTheAim) {
  level<game::GM_HB> l(0);
  l.play();
  l.frames(2);
  // As many as go up at once, the longest a line the game writes.
  for (int i = 0; i < static_cast<int>(engine::notice_board::most_shown); ++i)
    l.w->notices.post("screenshot saved to /home/player/.local/share/sniper/screenshots/screenshot-" +
                      std::to_string(i) + ".png");
  const char* const kept_clear[] = {"ren_wu_ui/you_xi_ren_wu_lie_biao", "ren_wu_ui/ji_shi_qi_bei_jing",
                                    "ren_wu_ui/zan_ting_an_niu", "wan_jia/hud/zhun_xin",
                                    "wan_jia/hud/ji_zhong_mu_biao"};
  for (const vec2 screen : {vec2(1920, 1080), vec2(2340, 1080), vec2(1024, 768)}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    show_screen(*l.w, engine::canvas_view_for(screen));
    engine::picture_builder builder;
    engine::frame_picture picture;
    builder.fill(*l.w, picture);
    // The notices are the last pieces of the UI, a strip and its words each.
    const std::size_t n = 2 * engine::notice_board::most_shown;
    ASSERT_GE(picture.ui.size(), n);
    for (std::size_t i = picture.ui.size() - n; i < picture.ui.size(); i += 2) {
      const vec4 strip = picture.ui[i].rect;
      ASSERT_EQ(picture.ui[i + 1].text.rfind("screenshot saved", 0), 0u);
      for (const char* path : kept_clear)
        EXPECT_FALSE(game_test::rects_overlap(strip, engine::canvas_rect_of(l.at(path)))) << "covers " << path;
      const vec4 view = picture.canvas_view;
      EXPECT_TRUE(strip.x >= view.x && strip.y >= view.y && strip.x + strip.z <= view.x + view.z &&
                  strip.y + strip.w <= view.y + view.w)
          << "on the screen";
    }
  }
}

}  // namespace
