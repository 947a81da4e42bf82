#pragma once
// SDL events to engine input events, queued for the next frame. Touch mode: fingers (and the mouse
// as finger 0) become touches in canvas pixels that tap UI buttons. Desktop mode: relative mouse
// motion scaled to view angles, buttons, the wheel and keys; clicks press UI buttons while the
// cursor is free.
#include <cstdint>
#include <map>
#include <string>

#include "engine/services/input_event.h"

#include "engine/core/math.h"

union SDL_Event;

namespace engine {
class input_sink;
}  // namespace engine

namespace platform {

/// A window pixel (origin top-left) as a canvas point (origin bottom-left) in the part of the
/// canvas a window of that size shows.
engine::vec2 window_to_canvas(engine::vec2 window_pixel, engine::vec2 window_size);
/// The engine's key name for an SDL key code ("A", "7", "Space", "LeftShift", "F12"), "" if unmapped.
std::string key_name(std::int32_t sdl_keycode);

struct look_tuning {
  float look_sensitivity = 1.0f;
  /// Through a scope, on top of the game's look scale: 1 moves the same share of the view per pixel.
  float scope_sensitivity = 1.0f;
  bool invert_y = false;
};

/// Degrees the view turns for one pixel of mouse movement at look sensitivity 1.
inline constexpr float degrees_per_pixel = 0.1f;

/// The view's turn (yaw right, pitch up, in the axis units the game adds) for a relative mouse
/// movement in pixels (x right, y down), given the game's look scale and scope flag.
engine::vec2 mouse_look(engine::vec2 pixels, const look_tuning& tuning, float look_scale, bool through_scope);

class input_mapper {
 public:
  void set_touch_mode(bool touch) { touch_mode_ = touch; }
  bool touch_mode() const { return touch_mode_; }
  void set_tuning(const look_tuning& t) { tuning_ = t; }

  /// Queues one event as the input for the next frame; `window_size` in window (event) coordinates.
  void handle(const SDL_Event& e, engine::input_sink& sink, engine::vec2 window_size);
  /// Lets go of every held key, button and finger (the window lost focus; their ups will never come).
  void release_all(engine::input_sink& sink);
  /// Mirrors the game's cursor lock (input_state::cursor_locked) into SDL's relative mouse mode.
  void apply_cursor_lock(const engine::input_sink& sink);

 private:
  int finger_id(std::int64_t sdl_finger, bool create);

  bool touch_mode_ = true;
  bool mouse_touching_ = false;
  bool relative_ = false;
  look_tuning tuning_;
  std::map<std::int64_t, int> fingers_;  // SDL finger -> touch id (1 up; 0 is the mouse)
};

}  // namespace platform
