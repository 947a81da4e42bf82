#pragma once
// SDL events to engine input. Touch mode: fingers (and the mouse as finger 0) become touches in
// canvas pixels and taps press UI buttons. Desktop mode: relative mouse motion, buttons and keys;
// clicks press UI buttons while the cursor is free.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/math.h"

union SDL_Event;

namespace engine {
class world;
class ui_button;
}  // namespace engine

namespace platform {

/// A window pixel (origin top-left) as a canvas point (1920x1080, origin bottom-left).
engine::vec2 window_to_canvas(engine::vec2 window_pixel, engine::vec2 window_size);
/// The engine's key name for an SDL key code ("A", "7", "Space", "LeftShift", "F12"), "" if unmapped.
std::string key_name(std::int32_t sdl_keycode);

struct look_tuning {
  float look_sensitivity = 1.0f;
  float scope_sensitivity = 0.5f;
  bool invert_y = false;
};

class input_mapper {
 public:
  void set_touch_mode(bool touch) { touch_mode_ = touch; }
  bool touch_mode() const { return touch_mode_; }
  void set_tuning(const look_tuning& t) { tuning_ = t; }

  /// Feeds one event into the world's input; `window_size` in window (event) coordinates.
  void handle(const SDL_Event& e, engine::world& w, engine::vec2 window_size);
  /// Drops every held key, button and finger (the window lost focus; their ups will never come).
  void release_all(engine::world& w);
  /// Mirrors world.input.cursor_locked into SDL's relative mouse mode.
  void apply_cursor_lock(engine::world& w);

 private:
  void pointer_down(engine::world& w, int id, engine::vec2 canvas);
  void pointer_move(engine::world& w, int id, engine::vec2 canvas);
  void pointer_up(engine::world& w, int id, engine::vec2 canvas);
  int finger_id(std::int64_t sdl_finger, bool create);

  bool touch_mode_ = true;
  bool mouse_touching_ = false;
  bool relative_ = false;
  look_tuning tuning_;
  std::map<std::int64_t, int> fingers_;   // SDL finger -> touch id (1 up; 0 is the mouse)
  std::map<int, engine::ui_button*> pressed_on_;  // touch id -> the button under it when it landed
  std::map<int, std::uint64_t> pressed_serial_;
};

}  // namespace platform
