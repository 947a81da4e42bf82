/*
 * Turns the settings file into a settings struct and back. Parsing starts from the defaults and
 * overwrites a field only when its value passes its check, collecting a message for each line it
 * cannot use. Loading prints those messages and writes the file back from the struct if there were
 * any or the file could not be opened. Parser and formatter must therefore agree on keys and value
 * forms.
 */
#include "platform/settings.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

namespace {
std::string trim(const std::string& s) {
  // getline() cuts at the newline only, so a file with CRLF endings leaves a carriage return that
  // would spoil the value.
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const auto b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

bool parse_float(const std::string& v, float lo, float hi, float& out) {
  char* end = nullptr;
  const float f = std::strtof(v.c_str(), &end);
  // The whole text must be a number in range. Empty text needs its own test, as strtof() would
  // give 0 for it, a valid volume; the negated range check also turns away NaN.
  if (v.empty() || *end != '\0' || !(f >= lo && f <= hi)) return false;
  out = f;
  return true;
}
}  // namespace

bool parse_resolution(const std::string& text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  const std::string a = text.substr(0, x), b = text.substr(x + 1);
  // Five digits at most keep stoi() from overflowing. In "1280x720x2" the second half is "720x2",
  // which fails the digit test.
  if (a.empty() || b.empty() || a.find_first_not_of("0123456789") != std::string::npos ||
      b.find_first_not_of("0123456789") != std::string::npos || a.size() > 5 || b.size() > 5)
    return false;
  const int w = std::stoi(a), h = std::stoi(b);
  // The outputs are written only after this check, so a refused size leaves the earlier one whole.
  if (w < 320 || h < 240 || w > 16384 || h > 16384) return false;
  width = w, height = h;
  return true;
}

settings parse_settings(const std::string& text, std::vector<std::string>& problems) {
  settings s;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string t = trim(line);
    // Comments count only at the start of a line: "volume=0.5 # low" keeps the tail in the value
    // and is refused.
    if (t.empty() || t[0] == '#') continue;
    const std::string at = "settings line " + std::to_string(number) + ": ";
    const auto eq = t.find('=');
    if (eq == std::string::npos) {
      problems.push_back(at + "expected key=value");
      continue;
    }
    const std::string key = trim(t.substr(0, eq)), value = trim(t.substr(eq + 1));
    bool ok = true;
    if (key == "controls") {
      ok = value == "touch" || value == "desktop";
      if (ok) s.controls = value;
    } else if (key == "look_sensitivity") {
      ok = parse_float(value, 0.05f, 10.0f, s.look_sensitivity);
    } else if (key == "scope_sensitivity") {
      ok = parse_float(value, 0.05f, 10.0f, s.scope_sensitivity);
    } else if (key == "invert_y") {
      ok = value == "true" || value == "false";
      if (ok) s.invert_y = value == "true";
    } else if (key == "volume") {
      ok = parse_float(value, 0.0f, 1.0f, s.volume);
    } else if (key == "window_mode") {
      ok = value == "windowed" || value == "fullscreen";
      if (ok) s.window_mode = value;
    } else if (key == "resolution") {
      ok = parse_resolution(value, s.width, s.height);
    } else {
      problems.push_back(at + "unknown key \"" + key + "\"");
      continue;
    }
    if (!ok) problems.push_back(at + "bad value \"" + value + "\" for " + key + "; using the default");
  }
  return s;
}

// Values come out in the form parse_settings() takes and the heading starts with #, so in-range
// settings load again without a message.
std::string format_settings(const settings& s) {
  std::ostringstream o;
  o << "# sniper settings: key=value\n"
    << "controls=" << s.controls << "\n"
    << "look_sensitivity=" << s.look_sensitivity << "\n"
    << "scope_sensitivity=" << s.scope_sensitivity << "\n"
    << "invert_y=" << (s.invert_y ? "true" : "false") << "\n"
    << "volume=" << s.volume << "\n"
    << "window_mode=" << s.window_mode << "\n"
    << "resolution=" << s.width << "x" << s.height << "\n";
  return o.str();
}

std::string settings_path(const std::string& app_name) {
  namespace fs = std::filesystem;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is passed over, as the XDG rules ask. An absolute "/cfg" with
  // "sniper" gives "/cfg/sniper/settings".
  if (xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / app_name / "settings").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (fs::path(home) / ".config" / app_name / "settings").string();
  return app_name + "-settings";
}

settings load_settings(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> problems;
  settings s;
  bool write = true;
  if (in) {
    std::ostringstream ss;
    ss << in.rdbuf();
    s = parse_settings(ss.str(), problems);
    // An unknown key or a line without = also counts as a problem, and the rewrite then drops it
    // along with the file's own comments.
    write = !problems.empty();
  }
  for (const auto& p : problems) std::fprintf(stderr, "sniper: %s: %s\n", path.c_str(), p.c_str());
  if (write) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path);
    if (!(out << format_settings(s))) std::fprintf(stderr, "sniper: cannot write the settings to %s\n", path.c_str());
  }
  return s;
}

}  // namespace platform
