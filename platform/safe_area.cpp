/*
 * Parses the reported insets as text, then scales them from window pixels to canvas units.
 */
#include "platform/safe_area.h"

#include <cmath>
#include <cstdlib>

namespace platform {

std::string parse_window_insets(const std::string& text, window_insets& out) {
  out = {};
  if (text.empty()) return "";
  float v[4] = {0, 0, 0, 0};
  const char* p = text.c_str();
  for (int i = 0; i < 4; ++i) {
    char* end = nullptr;
    v[i] = std::strtof(p, &end);
    // Stops at a missing, non-finite or negative number; out is still zero from the reset above.
    if (end == p || !std::isfinite(v[i]) || v[i] < 0.0f) break;
    p = end;
    if (i < 3) {
      if (*p != ',') break;
      ++p;
    } else if (*p == '\0') {
      out = {v[0], v[1], v[2], v[3]};
      return "";
    }
  }
  return "\"" + text + "\" is not four pixel counts left,top,right,bottom (for example 88,0,88,0)";
}

engine::screen_insets canvas_insets(const window_insets& in, engine::vec2 size, engine::vec4 view) {
  if (size.x <= 0.0f || size.y <= 0.0f) return {};
  // The window shows the canvas view undistorted, so one scale serves both directions.
  const float k = view.w / size.y;
  // A view.w of 720 over 1440 pixels gives k = 0.5, so 88 becomes 44; bottom now precedes right
  // and top.
  return {in.left * k, in.bottom * k, in.right * k, in.top * k};
}

}  // namespace platform
