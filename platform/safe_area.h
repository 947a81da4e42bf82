#pragma once
// The window's safe area: what a phone's notch or rounded corners take from its edges. SDL2 (2.26)
// reports none on the platforms this game is built for, so the report comes from the environment
// where a screen needs one (a player's phone, a test): SNIPER_SAFE_AREA="left,top,right,bottom" in
// window pixels. No report: no insets.
#include <string>

#include "engine/core/math.h"
#include "engine/core/screen_insets.h"

namespace platform {

/// The environment variable that reports the safe area.
inline constexpr const char* safe_area_variable = "SNIPER_SAFE_AREA";

/// Insets in window pixels (origin top-left), as a platform reports them.
struct window_insets {
  float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};

/// Reads "left,top,right,bottom" (whole or decimal pixels, none negative); "" gives no insets.
/// Returns "" or why the text is refused (the insets are then left as none).
std::string parse_window_insets(const std::string& text, window_insets& out);

/// The insets in canvas units for a window of `window_size` pixels showing `canvas_view`.
engine::screen_insets canvas_insets(const window_insets& insets, engine::vec2 window_size, engine::vec4 canvas_view);

}  // namespace platform
