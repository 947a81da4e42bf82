#pragma once
// One input event as the platform or a script reports it. Events wait in the world's queue and are
// applied in order at the start of the next frame, so no game code runs inside event handling.
#include <string>

#include "engine/core/math.h"

namespace engine {

enum class input_kind {
  touch_down,   // finger `id` lands at `point`, or at the screen point of object `name`
  touch_move,   // finger `id` moves to `point`
  touch_up,     // finger `id` lifts at `point`
  press,        // presses the UI button of object `name`
  key_down,     // key `name`
  key_up,
  mouse_move,   // `point` is the motion in axis units ("Mouse X", "Mouse Y")
  mouse_at,     // the cursor is at canvas `point`
  mouse_down,   // button `id` (0 left, 1 right, 2 middle) at canvas `point`
  mouse_up,
  scroll,       // the wheel turned by `amount` notches
  release_all,  // every held key, button and finger lets go (the window lost focus)
  look_at,      // test aid: turn the player's view to object `name`, or to `target` when it is ""
};

struct input_event {
  input_kind kind = input_kind::key_down;
  int id = 0;
  vec2 point{0.0f};
  vec3 target{0.0f};
  float amount = 0.0f;
  std::string name;
  /// A pointer on a screen: a down and an up on the same UI button press it, as a tap or a click.
  bool taps_buttons = false;
  /// Where the event came from ("play.jsonl:12"), for messages; "" for the platform.
  std::string origin;
};

}  // namespace engine
