#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/world.h"
#include "platform/input_mapper.h"

namespace {

TEST(InputMapping, WindowPixelsMapOntoTheCanvasWithYFlipped) {
  struct row {
    glm::vec2 pixel, window, canvas;
  };
  const row rows[] = {{{0, 0}, {1280, 720}, {0, 1080}},
                      {{1280, 720}, {1280, 720}, {1920, 0}},
                      {{640, 180}, {1280, 720}, {960, 810}},
                      {{400, 300}, {800, 600}, {960, 540}},
                      // A wider screen shows more canvas on both sides, a squarer one above and below.
                      {{0, 0}, {2340, 1080}, {-210, 1080}},
                      {{2340, 1080}, {2340, 1080}, {2130, 0}},
                      {{0, 0}, {1024, 768}, {0, 1260}},
                      {{1024, 768}, {1024, 768}, {1920, -180}}};
  for (const row& r : rows) {
    const glm::vec2 c = platform::window_to_canvas(r.pixel, r.window);
    EXPECT_NEAR(c.x, r.canvas.x, 1e-3f);
    EXPECT_NEAR(c.y, r.canvas.y, 1e-3f);
  }
}

TEST(InputMapping, KeysGetTheEngineNames) {
  struct row {
    SDL_Keycode key;
    const char* name;
  };
  const row rows[] = {{SDLK_a, "A"},        {SDLK_r, "R"},           {SDLK_z, "Z"},     {SDLK_0, "0"},
                      {SDLK_9, "9"},        {SDLK_SPACE, "Space"},   {SDLK_ESCAPE, "Escape"},
                      {SDLK_RETURN, "Return"}, {SDLK_TAB, "Tab"},    {SDLK_LSHIFT, "LeftShift"},
                      {SDLK_LCTRL, "LeftControl"}, {SDLK_UP, "Up"},  {SDLK_LEFT, "Left"},
                      {SDLK_F1, "F1"},      {SDLK_F12, "F12"},       {SDLK_KP_ENTER, ""}};
  for (const row& r : rows) EXPECT_EQ(platform::key_name(r.key), r.name) << r.name;
}

TEST(InputMapping, MouseLookIsATenthOfADegreeAPixelAndKeepsTheViewsShareThroughTheScope) {
  struct row {
    const char* what;
    glm::vec2 pixels;
    platform::look_tuning tuning;
    float look_scale;
    bool scoped;
    glm::vec2 turn;  // yaw right, pitch up
  };
  const row rows[] = {
      {"200 px right at the hip", {200, 0}, {}, 1.0f, false, {20, 0}},
      {"mouse up looks up", {0, -50}, {}, 1.0f, false, {0, 5}},
      {"inverted", {0, -50}, {1.0f, 1.0f, true}, 1.0f, false, {0, -5}},
      {"twice as sensitive", {10, 10}, {2.0f, 1.0f, false}, 1.0f, false, {2, -2}},
      // A 3-degree scope on a 63-degree hip view: the same pixels cross the same share of it.
      {"through a 3 degree scope", {630, 0}, {}, 3.0f / 63.0f, true, {3, 0}},
      {"scope sensitivity halves it", {630, 0}, {1.0f, 0.5f, false}, 3.0f / 63.0f, true, {1.5f, 0}},
      {"scope sensitivity is for the scope", {100, 0}, {1.0f, 0.5f, false}, 1.0f, false, {10, 0}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    const glm::vec2 t = platform::mouse_look(r.pixels, r.tuning, r.look_scale, r.scoped);
    EXPECT_NEAR(t.x, r.turn.x, 1e-4f);
    EXPECT_NEAR(t.y, r.turn.y, 1e-4f);
  }
}

// In the desktop scheme the mouse turns the view only while the game holds the cursor; a free
// cursor (a panel is up) only moves the pointer, so the way to a button does not turn the view when
// the click on it closes the panel.
TEST(InputMapping, AFreeCursorMovesThePointerAndALockedOneTheView) {
  engine::class_registry classes;
  engine::statics_registry statics;
  engine::world_config cfg;
  cfg.open_store = false;
  engine::world w(classes, statics, cfg);
  platform::input_mapper m;
  m.set_touch_mode(false);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 640;
  e.motion.y = 360;
  e.motion.xrel = 40;
  const auto kinds = [&] {
    std::vector<engine::input_kind> out;
    for (const auto& q : w.queued_input()) out.push_back(q.kind);
    return out;
  };
  m.handle(e, w, {1280, 720});
  EXPECT_EQ(kinds(), std::vector<engine::input_kind>{engine::input_kind::mouse_at}) << "the cursor is free";
  w.frame(1.0f / 60.0f);
  w.input.cursor_locked = true;
  m.apply_cursor_lock(w);
  m.handle(e, w, {1280, 720});
  EXPECT_EQ(kinds(), (std::vector<engine::input_kind>{engine::input_kind::mouse_at, engine::input_kind::mouse_move}))
      << "the game holds the cursor";
  ASSERT_EQ(w.queued_input().size(), 2u);
  EXPECT_NEAR(w.queued_input()[1].point.x, 4.0f, 1e-4f) << "40 pixels turn the view 4 degrees";
}

}  // namespace
