#pragma once
// The settings every build of the game has: the control scheme, look speeds, sound and the window.
#include "engine/services/settings_store.h"

namespace engine {

/// Defines controls, look_sensitivity, scope_sensitivity, invert_y, volume, window_mode, resolution,
/// controls_size, left_handed and render_scale.
void define_standard_settings(settings_store& settings);

}  // namespace engine
