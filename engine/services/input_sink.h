#pragma once
// The narrow way input reaches the engine between frames: the platform's events and a script's
// actions are queued here for the next frame's first step. The platform also reads back what the
// game asks of its input (look speed, scope, cursor lock, control scheme) and says what part of the
// canvas the screen shows. The world is the one sink; nothing else of it is reached this way.
#include "engine/core/math.h"
#include "engine/core/screen_insets.h"
#include "engine/services/input_event.h"
#include "engine/services/input_state.h"

namespace engine {

class input_sink {
 public:
  /// Queues an input event for the start of the next frame.
  virtual void queue_input(input_event e) = 0;
  /// The input state as the last frame left it, with what the game set for the platform.
  virtual const input_state& input_now() const = 0;
  /// The part of the canvas the screen shows (x, y, width, height) and the screen's safe area as
  /// insets from its edges, from now on.
  virtual void show_canvas(vec4 canvas_view, screen_insets safe) = 0;

 protected:
  ~input_sink() = default;
};

}  // namespace engine
