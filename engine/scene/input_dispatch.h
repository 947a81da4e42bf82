#pragma once
// Applies queued input events to a world: the input state, taps and clicks on UI buttons, presses
// by name and the script's look_at, in the order they came.
#include <functional>
#include <map>
#include <string>

#include "engine/services/input_event.h"

namespace engine {

class world;
class ui_button;

/// Turns the player's view toward a world point; false if the scene has nothing to turn.
using look_at_hook = std::function<bool(world&, vec3 target)>;

class input_dispatch {
 public:
  /// Applies one event; "" or one line saying why it could not be done.
  std::string apply(world& w, const input_event& e);
  look_at_hook look_at;

 private:
  struct landing {
    ui_button* button = nullptr;
    std::uint64_t object_id = 0;  // the button's object, so a button destroyed meanwhile is not pressed
  };
  /// True when the pointer went down on a UI button.
  bool land(world& w, int pointer, vec2 point);
  void lift(world& w, int pointer, vec2 point);
  std::map<int, landing> landed_;  // pointer -> the button under it when it went down
};

}  // namespace engine
