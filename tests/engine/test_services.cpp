/*
 * Checks the engine's services one by one: named statics, seeded random draws, animation clips,
 * triggers, navigation, rigid bodies, the interface layout and camera projection. Most tests add a
 * small scene as JSON to a fixture world, step it at sixty frames a second and read the
 * components' state. A probe component stands in for game code, counting steps, contacts and hits
 * and noting the events that reach it. Layout and projection are instead read straight after a
 * change of view or settings, with no frame in between.
 */
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>

#include "engine/animation/clip.h"
#include "engine/components/animator.h"
#include "engine/components/nav_agent.h"
#include "engine/components/rigid_body.h"
#include "engine/runner/script.h"
#include "engine/scene/ui_rect.h"
#include "engine/scene/ui_widgets.h"
#include "engine/services/random_source.h"
#include "test_world_fixture.h"

using namespace engine;
using test_support::echo;
using test_support::probe;
using test_support::world_fixture;

namespace {
int gold = 0;
// Two rows of three, so the first index in a name goes up to 1 and the second up to 2.
std::array<std::array<float, 3>, 2> table{};
// Starts as true so that setting it to false is a visible change.
bool touch_mode = true;
}  // namespace

TEST(Statics, SetByNameWithIndicesAndStrictTypes) {
  statics_registry r;
  r.add("dan_li", {make_static_field("jin_bi", &gold), make_static_field("table", &table),
                   make_static_field("shou_ji_dian_nao", &touch_mode)});
  struct set_case {
    const char* name;
    json value;
    const char* error;  // "" for success
  };
  // Order matters: the successful sets come first, so the refused ones after them would show if
  // they changed a value. A whole number is accepted for a float, but 1.5 is refused for an int
  // and not cut to 1. Row 2 of the table is out of range, since it has rows 0 and 1.
  const set_case cases[] = {
      {"dan_li.jin_bi", 5000, ""},
      {"dan_li.table[1][2]", 10, ""},
      {"dan_li.shou_ji_dian_nao", false, ""},
      {"dan_li.jin_bi", 1.5, "expected int"},
      {"dan_li.jin_bi", "5000", "expected int"},
      {"dan_li.table[2][0]", 1, "out of range"},
      {"dan_li.table[x]", 1, "bad index"},
      {"dan_li.table[1][2]", "ten", "expected float"},
      {"dan_li.nothing", 1, "unknown static"},
      {"nobody.jin_bi", 1, "unknown class"},
      {"jin_bi", 1, "expected CLASS.FIELD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string err = r.set(c.name, c.value);
    // Success needs a branch of its own, because searching a message for an empty text succeeds
    // whatever the message says.
    if (std::string(c.error).empty()) {
      EXPECT_EQ(err, "");
    } else {
      EXPECT_NE(err.find(c.error), std::string::npos) << err;
    }
  }
  EXPECT_EQ(gold, 5000);  // failed sets changed nothing
  EXPECT_FLOAT_EQ(table[1][2], 10.0f);
  EXPECT_FALSE(touch_mode);
  EXPECT_EQ(r.dump()["dan_li"]["table"][1][2], 10.0);
}

TEST(Random, SameSeedSameDrawsAndRangesHold) {
  // Two sources share a seed and the third differs. Each must draw once per round, or the streams
  // fall out of step and the comparison means nothing.
  random_source a(7), b(7), c(8);
  int differ = 0;
  for (int i = 0; i < 1000; ++i) {
    const int x = a.range(1, 4);
    EXPECT_EQ(x, b.range(1, 4));
    EXPECT_GE(x, 1);
    // The integer range leaves out its upper bound, so range(1, 4) gives 1, 2 or 3.
    EXPECT_LT(x, 4);
    differ += x != c.range(1, 4);
  }
  // Independent draws from three values differ about two times in three, some 667 of 1000, so 100
  // is a wide margin and not a tight statistical test.
  EXPECT_GT(differ, 100);
  // An empty range gives back its lower bound.
  EXPECT_EQ(a.range(5, 5), 5);
  const float r = a.range(-2.0f, 2.0f);
  EXPECT_TRUE(r >= -2.0f && r <= 2.0f);
}

TEST(Animation, ClipMovesTransformsAndFiresEachEventOnceAtItsTime) {
  world_fixture f;
  // A transition reads as parameter, value and target state: when dong_hua is 10 the animator goes
  // to "rise". The state "rest" names no clip, so it has nothing to fire.
  ASSERT_EQ(f.add(R"({"objects": [{"name": "crate",
      "components": {"probe": {}, "echo": {},
                     "animator": {"states": {"rest": "", "rise": "clips/rise"}, "default_state": "rest",
                                  "transitions": ["dong_hua=10>rise"]}},
      "children": [{"name": "lid"}]}]})"),
            "");
  object& crate = *f.scene().find("crate");
  auto* p = crate.get<probe>();
  auto* anim = crate.get<animator>();
  f.frames(10);
  EXPECT_TRUE(p->events.empty());
  anim->set_int("dong_hua", 10);  // the transition starts "rise" from its beginning
  // The probe's step count serves as the clock: the event's text carries the step it fired on,
  // which is compared with this start.
  const int start = p->steps;
  f.frames(20);
  EXPECT_EQ(anim->state, "rise");
  EXPECT_TRUE(p->events.empty());  // 20 frames = 0.333 s, event at 0.5 s
  f.frames(11);                    // 31 frames = 0.517 s
  ASSERT_EQ(p->events.size(), 1u);
  // Fired in the service pass of the frame whose time crossed 0.5 s: frame 30 after the start.
  EXPECT_EQ(p->events[0], "ping@" + std::to_string(start + 30));
  EXPECT_NEAR(crate.child("lid")->local_euler_angles().x, 90.0f, 0.01f);
  f.frames(60);
  EXPECT_EQ(p->events.size(), 1u);  // once only, and the clip holds its last pose
  EXPECT_EQ(p->last_damage, 7);     // the event with an integer reached the integer handlers
  EXPECT_EQ(crate.get<echo>()->heard, 7);
  EXPECT_NEAR(crate.position().y, 2.0f, 1e-4f);
  // Holding the parameter does not restart the state; setting it again after a change does.
  anim->set_int("dong_hua", 0);
  // The frame between lets the animator see the parameter at 0. Without it the two sets could pass
  // as an unchanged 10, and "rise" would not start again.
  f.frames(1);
  anim->set_int("dong_hua", 10);
  // Forty frames are 0.667 s, enough for the restarted clip to pass its event at 0.5 s a second
  // time.
  f.frames(40);
  EXPECT_EQ(p->events.size(), 2u);
}

// A looping clip far shorter than a frame used to spin for ever once its round count, kept in a
// float, stopped changing; every step now ends, firing a bounded number of rounds.
TEST(Animation, ALoopingClipShorterThanAFrameStillEndsEveryStep) {
  clip c;
  // A frame of 1/60 s holds some 16,667 rounds of this clip, yet at most 1000 events may come out,
  // so a step has to leave rounds out.
  ASSERT_EQ(clip::parse(nlohmann::json::parse(R"({"length": 1e-6, "loop": true, "events": [{"time": 0, "name": "tick"}]})"), c), "");
  std::vector<const clip_event*> fired;
  // At 20 s the clip is at round 20 million, past 2^24 = 16,777,216, where a float can no longer
  // count in ones. At 30,000 s the time itself still advances by a frame, but the round count is
  // far beyond that point.
  for (const float from : {0.0f, 20.0f, 3.0e4f}) {
    SCOPED_TRACE(from);
    c.events_between(from, from + 1.0f / 60.0f, fired);
    EXPECT_GT(fired.size(), 0u);
    EXPECT_LE(fired.size(), 1000u);
  }
}

TEST(Animation, ClipLengthsThatAreNotPositiveAndFiniteAreRefused) {
  // The lengths are written as JSON text so that a string can stand among them. Both 1e39 and
  // 1e300 parse as doubles, so it is left to the clip to notice that they do not fit a float.
  for (const char* length : {"0", "-1", "1e39", "1e300", "\"long\""}) {
    SCOPED_TRACE(length);
    clip c;
    const std::string err = clip::parse(nlohmann::json::parse(std::string(R"({"length": )") + length + "}"), c);
    EXPECT_NE(err.find("field \"length\""), std::string::npos) << err;
  }
  clip c;
  EXPECT_NE(clip::parse(nlohmann::json::parse(R"({"events": [{"time": 1e39, "name": "x"}]})"), c), "");
}

TEST(Triggers, FireOncePerEntryForMovingColliders) {
  world_fixture f;
  ASSERT_EQ(f.add(R"({"objects": [
      {"name": "zone", "position": [0, 1, 0],
       "components": {"collider": {"shape": "box", "size": [2, 2, 2], "trigger": true}, "probe": {}}},
      {"name": "runner", "position": [-5, 1, 0],
       "components": {"collider": {"shape": "sphere", "radius": 0.3, "dynamic": true}, "echo": {}}}]})"),
            "");
  object& zone = *f.scene().find("zone");
  object& runner = *f.scene().find("runner");
  auto* p = zone.get<probe>();
  // The zone spans x from -1 to 1 and the runner's radius is 0.3, so they touch while x is within
  // 1.3 of the centre. It enters at -0.5 (one contact), stays through 0.5, leaves at 3, enters
  // again at 0 (two), and neither standing still nor leaving adds another.
  const float xs[] = {-5, -3, -0.5f, 0, 0.5f, 3, 0, 0, 5};
  const int expected[] = {0, 0, 1, 1, 1, 1, 2, 2, 2};
  for (std::size_t i = 0; i < std::size(xs); ++i) {
    runner.set_position({xs[i], 1, 0});
    f.frames(1);
    EXPECT_EQ(p->contacts, expected[i]) << "step " << i;
  }
}

TEST(Navigation, AgentWalksAroundABoxToAPointBehindIt) {
  world_fixture f;
  ASSERT_EQ(f.add(R"({"objects": [
      {"name": "ground", "components": {"collider": {"shape": "height_field", "columns": 3, "rows": 3,
                                                     "cell_size": 15, "heights": [0,0,0,0,0,0,0,0,0]}},
       "position": [-15, 0, -15]},
      {"name": "block", "position": [0, 1, 0], "components": {"collider": {"shape": "box", "size": [4, 2, 4]}}},
      {"name": "walker", "position": [-6, 0, 0], "components": {"nav_agent": {"speed": 3}}}]})"),
            "");
  // Called once ground and block are in the scene, since the mesh is made from what stands there,
  // and before a destination is set, since the path needs the mesh.
  f.scene().build_navigation();
  object& walker = *f.scene().find("walker");
  auto* agent = walker.get<nav_agent>();
  agent->set_destination({6, 0, 0});
  float closest_to_block = 1e9f;
  vec3 last = walker.position();
  // At most 600 frames, ten seconds, allow 30 units of walking for a straight distance of 12. An
  // agent that finds no path skips the loop and fails the position checks below.
  for (int i = 0; i < 600 && agent->has_path(); ++i) {
    f.frames(1);
    const vec3 p = walker.position();
    // A frame allows 3 / 60 = 0.05 units; the small extra absorbs rounding.
    EXPECT_LE(glm::length(p - last), 3.0f / 60.0f + 1e-3f);  // never faster than its speed
    last = p;
    // The larger of |x| and |z| is below 2 exactly when the point lies inside the block's 4 x 4
    // footprint, so the smallest value met on the way tells whether the walker cut through. Plain
    // distance from the centre would misjudge the corners.
    closest_to_block = std::min(closest_to_block, std::max(std::abs(p.x), std::abs(p.z)));
  }
  EXPECT_NEAR(walker.position().x, 6.0f, 0.2f);
  EXPECT_NEAR(walker.position().z, 0.0f, 0.2f);
  EXPECT_GE(closest_to_block, 2.0f);  // went around the 4x4 block, not through it
  EXPECT_LT(glm::length(agent->velocity), 1e-4f);
}

TEST(Bodies, AFallingBoxComesToRestOnTheGround) {
  world_fixture f;
  ASSERT_EQ(f.add(R"({"objects": [
      {"name": "ground", "position": [0, -0.5, 0], "components": {"collider": {"shape": "box", "size": [20, 1, 20]}}},
      {"name": "box", "position": [0, 8, 0],
       "components": {"collider": {"shape": "box", "size": [1, 1, 1]}, "rigid_body": {"mass": 1}}}]})"),
            "");
  object& box = *f.scene().find("box");
  auto* body = box.get<rigid_body>();
  f.frames(30);
  EXPECT_LT(box.position().y, 8.0f);
  EXPECT_LT(body->velocity.y, -1.0f);
  f.frames(400);
  // The ground is 1 high around y = -0.5, so its top is at 0, and a box of edge 1 rests with its
  // centre at 0.5.
  EXPECT_NEAR(box.position().y, 0.5f, 0.05f);
  EXPECT_TRUE(body->resting);
  // The body is resting by now, so the impulse must also wake it. On a mass of 1 it gives a speed
  // of 5, about 0.4 units upward in five frames before gravity takes its share, which clears the
  // 0.6 asked for.
  body->add_impulse({0, 5, 0});
  f.frames(5);
  EXPECT_GT(box.position().y, 0.6f);
}

TEST(Ui, RectanglesAnchorInTheirParentAndButtonsRunTheirOperation) {
  world_fixture f;
  ASSERT_EQ(f.add(R"({"objects": [
      {"name": "target", "components": {"probe": {}}},
      {"name": "panel", "components": {"ui_rect": {"anchor_min": [1, 0], "anchor_max": [1, 0], "pivot": [1, 0],
                                                   "anchored_position": [-20, 20], "size": [400, 200]}},
       "children": [{"name": "ok", "components": {
           "ui_rect": {"anchor_min": [0, 0], "anchor_max": [1, 1], "size": [-20, -20]},
           "ui_button": {"operation": "probe.ping", "target": "target"}}}]}]})"),
            "");
  object& ok = *f.scene().find("ok");
  const vec4 panel = f.scene().find("panel")->get<ui_rect>()->canvas_rect();
  // Anchor and pivot are both the bottom right corner, so the panel's right edge is at 1920 - 20 =
  // 1900, its left edge at 1900 - 400 = 1500 and its bottom at 20.
  EXPECT_EQ(panel, vec4(1500, 20, 400, 200));
  // With anchors on opposite corners the size is added to the parent's: 400 - 20 = 380 by 200 - 20
  // = 180, centred, which leaves a margin of 10 on each side.
  EXPECT_EQ(ok.get<ui_rect>()->canvas_rect(), vec4(1510, 30, 380, 180));
  EXPECT_EQ(button_at(f.scene(), {1700, 120}), ok.get<ui_button>());
  EXPECT_EQ(button_at(f.scene(), {100, 100}), nullptr);
  EXPECT_TRUE(ok.get<ui_button>()->press());
  EXPECT_EQ(f.scene().find("target")->get<probe>()->events.size(), 1u);
  f.scene().find("panel")->set_active(false);
  // Switching off the panel must hide the button from hits although the button's own object was
  // not touched.
  EXPECT_EQ(button_at(f.scene(), {1700, 120}), nullptr);
}

// Any screen shape shows the 1920x1080 reference area whole and undistorted: a wider screen shows
// more canvas left and right, a squarer one more above and below. Layout stays in the reference area.
TEST(Ui, TheCanvasWidensOrHeightensToTheScreensShape) {
  struct row {
    const char* what;
    vec2 screen;
    vec4 view;
  };
  // The phone is wider than 16:9, so the height stays 1080 and the width becomes 2340; the extra
  // 420 is split, giving a left edge of -210. The tablet is squarer, so the width stays 1920 and
  // the height becomes 1440, with 180 extra below and above. A screen of zero size falls back to
  // the reference area, which avoids a division by zero.
  const row rows[] = {{"16:9", {1280, 720}, {0, 0, 1920, 1080}},
                      {"19.5:9 phone", {2340, 1080}, {-210, 0, 2340, 1080}},
                      {"4:3 tablet", {1024, 768}, {0, -180, 1920, 1440}},
                      {"no size yet", {0, 0}, {0, 0, 1920, 1080}}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    const vec4 v = canvas_view_for(r.screen);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[i], r.view[i], 1e-3f) << i;
  }
  world_fixture f;
  ASSERT_EQ(f.add(R"({"objects": [
      {"name": "placed", "components": {"ui_rect": {"anchor_min": [0, 0], "anchor_max": [0, 0],
                                                    "anchored_position": [1700, 260], "size": [200, 200]}}}]})"),
            "");
  f.w->canvas_view = canvas_view_for({2340, 1080});
  EXPECT_EQ(f.scene().find("placed")->get<ui_rect>()->canvas_position(), vec2(1700, 260));
}

TEST(Ui, AButtonPassesTheWholeNumberWrittenAfterItsOperation) {
  world_fixture f;
  // The raw string needs the json delimiter because the text holds a closing bracket followed by a
  // quote, which would end a plain one early.
  ASSERT_EQ(f.add(R"json({"objects": [
      {"name": "target", "components": {"probe": {}}},
      {"name": "seven", "components": {"ui_button": {"operation": "probe.ji_zhong(7)", "target": "target"}}},
      {"name": "minus", "components": {"ui_button": {"operation": "probe.ji_zhong(-3)", "target": "target"}}},
      {"name": "plain", "components": {"ui_button": {"operation": "probe.ji_zhong", "target": "target"}}},
      {"name": "no_int_op", "components": {"ui_button": {"operation": "probe.ping(1)", "target": "target"}}}]})json"),
            "");
  auto* p = f.scene().find("target")->get<probe>();
  EXPECT_TRUE(f.scene().find("seven")->get<ui_button>()->press());
  EXPECT_EQ(p->last_damage, 7);
  EXPECT_TRUE(f.scene().find("minus")->get<ui_button>()->press());
  EXPECT_EQ(p->last_damage, -3);
  EXPECT_TRUE(f.scene().find("plain")->get<ui_button>()->press());
  // The three presses so far count one hit each, with or without a number.
  EXPECT_EQ(p->hits, 3);
  EXPECT_EQ(p->last_damage, -3);  // the operation without argument ran
  // ping takes no number: a button that passes one runs nothing.
  EXPECT_FALSE(f.scene().find("no_int_op")->get<ui_button>()->press());
  EXPECT_TRUE(p->events.empty());

  // These are refused when the scene is loaded, not when the button is pressed: an open bracket,
  // empty brackets, a word for a number, text after the bracket and a missing class name.
  for (const char* bad : {"probe.ping(", "probe.ping()", "probe.ping(x)", "probe.ping(1)x", ".ping"}) {
    SCOPED_TRACE(bad);
    const std::string err = f.add(std::string(R"json({"objects": [{"name": "b", "components": {"ui_button": {"operation": ")json") +
                                  bad + R"json("}}}]})json");
    EXPECT_NE(err.find("CLASS.operation(N)"), std::string::npos) << err;
  }
}

TEST(Ui, TouchControlsFollowThePlayersLayout) {
  world_fixture f;
  ASSERT_EQ(f.add(R"({"objects": [
      {"name": "fire", "components": {"ui_rect": {"anchor_min": [0, 0], "anchor_max": [0, 0],
                                                  "anchored_position": [1700, 260], "size": [200, 100],
                                                  "touch_control": true}},
       "children": [{"name": "icon", "components": {"ui_rect": {"size": [40, 40]}}}]},
      {"name": "label", "components": {"ui_rect": {"anchor_min": [0, 0], "anchor_max": [0, 0],
                                                   "anchored_position": [1700, 900]}}}]})"),
            "");
  auto* fire = f.scene().find("fire")->get<ui_rect>();
  auto* icon = f.scene().find("icon")->get<ui_rect>();
  auto* label = f.scene().find("label")->get<ui_rect>();
  // The pivot is the centre by default, so the corner is at 1700 - 100 = 1600 and 260 - 50 = 210.
  EXPECT_EQ(fire->canvas_rect(), vec4(1600, 210, 200, 100));
  EXPECT_EQ(fire->layout_scale(), 1.0f);
  ASSERT_EQ(f.w->settings().set("left_handed", "true"), "");
  ASSERT_EQ(f.w->settings().set("controls_size", "1.3"), "");
  // Mirroring moves the centre to 1920 - 1700 = 220, so the left edge is at 120. The rectangle
  // keeps its 200 x 100 at a control size of 1.3; the enlargement is reported only by
  // layout_scale, which whoever draws or hit-tests the control must apply.
  EXPECT_EQ(fire->canvas_rect(), vec4(120, 210, 200, 100));
  EXPECT_EQ(fire->canvas_position(), vec2(220, 260));
  EXPECT_EQ(icon->canvas_position(), vec2(220, 260));  // children go with their control
  EXPECT_NEAR(fire->layout_scale(), 1.3f, 1e-6);
  EXPECT_EQ(label->canvas_position(), vec2(1700, 900));  // not a touch control
  EXPECT_EQ(label->layout_scale(), 1.0f);
  // Putting a mirrored control somewhere puts it exactly there.
  fire->set_canvas_position({400, 500});
  // The setter has to allow for the mirroring that the getter applies: 400 as seen on screen
  // corresponds to 1920 - 400 = 1520 in the right-handed layout.
  EXPECT_EQ(fire->canvas_position(), vec2(400, 500));
  label->set_canvas_position({10, 20});
  EXPECT_EQ(label->canvas_position(), vec2(10, 20));
}

// A touch control is laid out on the screen's safe area, so on any shape it keeps its distance to
// the edge it is anchored to, inside what a notch leaves; the left-handed layout mirrors it across
// that area. Anything else stays in the reference area.
TEST(Ui, TouchControlsKeepToTheScreensSafeArea) {
  world_fixture f;
  ASSERT_EQ(f.add(R"({"objects": [
      {"name": "fire", "components": {"ui_rect": {"anchor_min": [1, 0], "anchor_max": [1, 0],
                                                  "anchored_position": [-220, 260], "size": [200, 100],
                                                  "touch_control": true}},
       "children": [{"name": "icon", "components": {"ui_rect": {"size": [40, 40]}}}]},
      {"name": "label", "components": {"ui_rect": {"anchor_min": [1, 0], "anchor_max": [1, 0],
                                                   "anchored_position": [-220, 900]}}}]})"),
            "");
  const auto* fire = f.scene().find("fire")->get<ui_rect>();
  const auto* icon = f.scene().find("icon")->get<ui_rect>();
  const auto* label = f.scene().find("label")->get<ui_rect>();
  struct row {
    const char* what;
    vec2 screen;
    screen_insets insets;
    bool left_handed;
    vec2 fire_at;
  };
  // On the phone the view runs from -210 to 2130, so fire stands at 2130 - 220 = 1910, or mirrored
  // at -210 + 220 = 10. Insets of 90 on the right and 20 below move the safe area's right edge to
  // 2040 and its bottom to 20, giving 1820 and 280. The mirrored x is still 10, because the left
  // edge did not move. On the tablet the bottom is at -180, so y is 260 - 180 = 80.
  const row rows[] = {
      {"16:9", {1920, 1080}, {}, false, {1700, 260}},
      {"16:9 left-handed", {1920, 1080}, {}, true, {220, 260}},
      {"19.5:9", {2340, 1080}, {}, false, {1910, 260}},
      {"19.5:9 left-handed", {2340, 1080}, {}, true, {10, 260}},
      {"19.5:9, a notch on the right", {2340, 1080}, {0, 20, 90, 0}, false, {1820, 280}},
      {"19.5:9 left-handed, a notch on the right", {2340, 1080}, {0, 20, 90, 0}, true, {10, 280}},
      {"4:3", {1024, 768}, {}, false, {1700, 80}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    f.w->canvas_view = canvas_view_for(r.screen);
    f.w->safe_insets = r.insets;
    // The rows share one world, so the setting is written each time; otherwise a left-handed row
    // would carry over into the next.
    ASSERT_EQ(f.w->settings().set("left_handed", r.left_handed ? "true" : "false"), "");
    EXPECT_EQ(fire->canvas_position(), r.fire_at);
    EXPECT_EQ(icon->canvas_position(), r.fire_at) << "its children go with it";
    EXPECT_EQ(label->canvas_position(), vec2(1700, 900)) << "not a touch control";
  }
  // The icon has no touch_control flag of its own; it counts as on the touch area through its
  // parent.
  EXPECT_TRUE(on_touch_area(*f.scene().find("icon")));
  EXPECT_FALSE(on_touch_area(*f.scene().find("label")));
  // Insets wider than the screen leave nothing, never less.
  EXPECT_EQ((screen_insets{2000, 0, 2000, 0}.inside(vec4(0, 0, 1920, 1080))), vec4(2000, 0, 0, 1080));
}

TEST(Camera, ObjectsProjectOntoTheCanvasAsThePlayerSeesThem) {
  world_fixture f;
  // An unturned camera looks along +z, so "ahead" lies on its axis and must land in the middle of
  // the 1920 x 1080 canvas, at 960, 540.
  ASSERT_EQ(f.add(R"({"objects": [
      {"name": "eye", "position": [0, 2, 0], "components": {"camera": {"main": true, "field_of_view": 60}}},
      {"name": "ahead", "position": [0, 2, 20]},
      {"name": "right", "position": [5, 2, 20]},
      {"name": "above", "position": [0, 6, 20]},
      {"name": "behind", "position": [0, 2, -20]}]})"),
            "");
  vec2 p;
  ASSERT_TRUE(screen_point_of(*f.w, "ahead", p));
  EXPECT_NEAR(p.x, 960.0f, 0.5f);
  EXPECT_NEAR(p.y, 540.0f, 0.5f);
  ASSERT_TRUE(screen_point_of(*f.w, "right", p));
  EXPECT_GT(p.x, 1100.0f);  // +x is the player's right
  ASSERT_TRUE(screen_point_of(*f.w, "above", p));
  EXPECT_GT(p.y, 640.0f);  // the canvas grows upward
  // A point behind the camera has no place on the canvas, so callers must check the result before
  // they use p.
  EXPECT_FALSE(screen_point_of(*f.w, "behind", p));
  // Turning the camera toward "right" brings it to the centre.
  f.scene().find("eye")->set_rotation(look_rotation(vec3(5, 0, 20)));
  // The direction given is the difference between "right" at (5, 2, 20) and the eye at (0, 2, 0),
  // which is (5, 0, 20). No frame is stepped, so the projection must use the camera's rotation as
  // it is now.
  ASSERT_TRUE(screen_point_of(*f.w, "right", p));
  EXPECT_NEAR(p.x, 960.0f, 0.5f);
}
