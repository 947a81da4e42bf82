#pragma once
// The player's settings file: key=value lines in $XDG_CONFIG_HOME/sniper/settings (fallback
// ~/.config/sniper/settings). Unknown keys are kept out; bad values are reported and replaced.
#include <string>
#include <vector>

namespace platform {

struct settings {
  std::string controls = "touch";  // touch | desktop: the default for --controls
  float look_sensitivity = 1.0f;   // 0.05 .. 10
  float scope_sensitivity = 0.5f;  // 0.05 .. 10
  bool invert_y = false;
  float volume = 1.0f;             // 0 .. 1
  std::string window_mode = "windowed";  // windowed | fullscreen
  int width = 1280, height = 720;  // resolution WxH
};

/// Reads settings text; each bad line or value adds one message to `problems` and leaves the default.
settings parse_settings(const std::string& text, std::vector<std::string>& problems);
/// The text of a settings file holding `s`.
std::string format_settings(const settings& s);
/// Parses "WxH" (both 320..16384); false if it is not that.
bool parse_resolution(const std::string& text, int& width, int& height);
/// The settings file's path for `app_name`.
std::string settings_path(const std::string& app_name);
/// Reads the file (writing the defaults first if it is missing) and rewrites it when a value was
/// bad, so the file always ends up valid. Problems are printed one line each on stderr.
settings load_settings(const std::string& path);

}  // namespace platform
