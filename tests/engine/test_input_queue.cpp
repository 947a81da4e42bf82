// Queued input: events wait for the next frame and are applied at its first step, taps and clicks
// press the UI button they land and lift on, and a press inside one frame still counts.
#include <gtest/gtest.h>

#include "engine/scene/ui_widgets.h"
#include "test_world_fixture.h"

using namespace engine;
using test_support::probe;
using test_support::world_fixture;

namespace {

// A button over the canvas rectangle (100, 100)-(300, 200) that pings "target".
constexpr const char* button_scene = R"({"objects": [
    {"name": "target", "components": {"probe": {}}},
    {"name": "ok", "components": {"ui_rect": {"anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0, 0],
                                              "anchored_position": [100, 100], "size": [200, 100]},
                                  "ui_button": {"operation": "probe.ping", "target": "target"}}}]})";
// The button spans x 100 to 300 and y 100 to 200, so this point is its exact centre.
constexpr vec2 on_button{200, 150};
// Outside the button on both axes, so a finger here touches nothing that pings.
constexpr vec2 off_button{900, 900};

// With taps true the event asks to press whatever button it lands and lifts on. The bare touch
// case below passes false and presses nothing even over the button.
input_event event(input_kind kind, int id = 0, vec2 point = vec2(0.0f), bool taps = true) {
  input_event e;
  e.kind = kind;
  e.id = id;
  e.point = point;
  e.taps_buttons = taps;
  return e;
}

// The probe and the key state are read once before the frame and again after the ping, so queueing
// alone is shown to change neither.
TEST(InputQueue, EventsWaitForTheNextFrameAndPressesRunBeforeItsSteps) {
  world_fixture f;
  ASSERT_EQ(f.add(button_scene), "");
  f.frames(3);
  const probe& target = *f.scene().find("target")->get<probe>();
  input_event press = event(input_kind::press);
  press.name = "ok";
  // This press names its button instead of giving a point, so no finger position takes part.
  f.w->queue_input(press);
  input_event key = event(input_kind::key_down);
  key.name = "R";
  f.w->queue_input(key);
  EXPECT_TRUE(target.events.empty()) << "ran inside the event handling";
  EXPECT_FALSE(f.w->input.key_held("R"));
  f.frames(1);
  // Three steps had run: the press came at the fourth frame's first step, before its components.
  ASSERT_EQ(target.events.size(), 1u);
  EXPECT_EQ(target.events[0], "ping@3");
}

TEST(InputQueue, ATapOrAClickPressesTheButtonItLandsAndLiftsOn) {
  struct tap_case {
    const char* what;
    std::vector<input_event> events;
    bool cursor_locked;
    std::size_t presses;
  };
  using k = input_kind;
  // A press needs the down and the up on the same button, with the cursor free and mouse button 0.
  // In the last row release_all drops the landed finger, so the up that follows has no down to
  // pair with.
  const tap_case cases[] = {
      {"finger down and up inside one frame", {event(k::touch_down, 1, on_button), event(k::touch_up, 1, on_button)}, false, 1},
      {"finger lifted off the button", {event(k::touch_down, 1, on_button), event(k::touch_up, 1, off_button)}, false, 0},
      {"finger landed off the button", {event(k::touch_down, 1, off_button), event(k::touch_up, 1, on_button)}, false, 0},
      {"a script's bare touch", {event(k::touch_down, 1, on_button, false), event(k::touch_up, 1, on_button, false)}, false, 0},
      {"quick click, cursor free", {event(k::mouse_down, 0, on_button), event(k::mouse_up, 0, on_button)}, false, 1},
      {"quick click, cursor locked", {event(k::mouse_down, 0, on_button), event(k::mouse_up, 0, on_button)}, true, 0},
      {"right click", {event(k::mouse_down, 1, on_button), event(k::mouse_up, 1, on_button)}, false, 0},
      {"focus lost between", {event(k::touch_down, 1, on_button), event(k::release_all), event(k::touch_up, 1, on_button)}, false, 0},
  };
  // A new world for each row keeps one row's pings out of the next row's count.
  for (const tap_case& c : cases) {
    SCOPED_TRACE(c.what);
    world_fixture f;
    ASSERT_EQ(f.add(button_scene), "");
    f.frames(1);
    f.w->input.cursor_locked = c.cursor_locked;
    // The whole list is queued before a single frame runs, so down and up are applied within the
    // same frame.
    for (const input_event& e : c.events) f.w->queue_input(e);
    f.frames(1);
    EXPECT_EQ(f.scene().find("target")->get<probe>()->events.size(), c.presses);
  }
}

// Works on a bare input_state with no world, so end_frame has to be called by hand.
TEST(InputQueue, AButtonOrKeyThatGoesDownAndUpInOneFrameIsHeldForThatFrame) {
  input_state in;
  in.mouse_down(0);
  in.mouse_up(0);
  in.key_down("R");
  in.key_up("R");
  // The up has already come, yet the button still reads as held. Clearing it at once would hide a
  // quick click from code that looks only once a frame.
  EXPECT_TRUE(in.mouse_held(0));
  EXPECT_TRUE(in.mouse_pressed(0));
  EXPECT_TRUE(in.key_held("R"));
  in.end_frame();
  EXPECT_FALSE(in.mouse_held(0));
  EXPECT_FALSE(in.key_held("R"));
  // A button held across frames is held until its up.
  in.mouse_down(1);
  in.end_frame();
  EXPECT_TRUE(in.mouse_held(1));
  // The down belongs to an earlier frame by now, so this up takes effect at once without waiting
  // for end_frame.
  in.mouse_up(1);
  EXPECT_FALSE(in.mouse_held(1));
}

// The failing press is queued ahead of a good key, which shows what happens to the events behind a
// failure.
TEST(InputQueue, AnEventThatCannotBeAppliedIsReportedWithItsOriginAndEndsItsFrame) {
  world_fixture f;
  ASSERT_EQ(f.add(button_scene), "");
  input_event press = event(input_kind::press);
  press.name = "nobody";
  press.origin = "play.jsonl:4";
  f.w->queue_input(press);
  input_event key = event(input_kind::key_down);
  key.name = "R";
  f.w->queue_input(key);
  f.frames(1);
  EXPECT_EQ(f.w->take_input_error(), "play.jsonl:4: press: no button \"nobody\" in the scene");
  // Taking the error also clears it, so one failure is reported once.
  EXPECT_EQ(f.w->take_input_error(), "");
  // R stood behind the failing press in the queue and was not applied in that frame.
  EXPECT_FALSE(f.w->input.key_held("R"));
}

}  // namespace
