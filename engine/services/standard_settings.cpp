#include "engine/services/standard_settings.h"

namespace engine {

void define_standard_settings(settings_store& s) {
  s.define_choice("controls", "touch", {"touch", "desktop"});
  s.define_number("look_sensitivity", 1.0f, 0.05f, 10.0f);
  // Through the scope on top of the game's look scale: 1 keeps a pixel the same share of the view as at the hip.
  s.define_number("scope_sensitivity", 1.0f, 0.05f, 10.0f);
  s.define_flag("invert_y", false);
  s.define_number("volume", 1.0f, 0.0f, 1.0f);
  s.define_choice("window_mode", "windowed", {"windowed", "fullscreen"});
  s.define_resolution("resolution", {1280, 720});
  // The on-screen touch controls: their size, and the left-handed layout with them mirrored.
  s.define_number("controls_size", 1.0f, 0.6f, 1.5f);
  s.define_flag("left_handed", false);
  // The 3D view's share of the window's pixels: "auto" trades sharpness for frame rate when a frame
  // would miss its time; the UI is always drawn at the window's full resolution.
  s.define_number_or_word("render_scale", "auto", 0.5f, 1.0f);
}

}  // namespace engine
