#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input_mapper.h"

namespace {

TEST(InputMapping, WindowPixelsMapOntoTheCanvasWithYFlipped) {
  struct row {
    glm::vec2 pixel, window, canvas;
  };
  const row rows[] = {{{0, 0}, {1280, 720}, {0, 1080}},
                      {{1280, 720}, {1280, 720}, {1920, 0}},
                      {{640, 180}, {1280, 720}, {960, 810}},
                      {{400, 300}, {800, 600}, {960, 540}}};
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

}  // namespace
