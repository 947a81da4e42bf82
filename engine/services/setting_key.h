#pragma once
// One known setting: its name, what kind of value it takes, its default, and the values it accepts.
#include <string>
#include <vector>

namespace engine {

enum class setting_kind { choice, number, flag, resolution, text };

/// A window size in pixels, as the "resolution" kind holds it.
struct screen_size {
  int width = 0;
  int height = 0;
};

struct setting_key {
  std::string name;
  setting_kind kind = setting_kind::text;
  std::string fallback;              // the default, written as the file writes it
  std::vector<std::string> choices;  // choice: the accepted words; number: words taken besides numbers
  float min = 0.0f, max = 0.0f;      // number: the accepted range, both ends included

  /// Checks a value given as text; "" and `normal` set to the value as the file writes it, or the
  /// reason it is refused, which names the accepted values ("... out of range 0.05 to 10").
  std::string check(const std::string& text, std::string& normal) const;
  /// The accepted values in words: "touch, desktop", "0.05 to 10", "true or false"...
  std::string accepted() const;
};

/// The smallest and largest window a "resolution" setting accepts.
inline constexpr screen_size min_resolution{320, 240};
inline constexpr screen_size max_resolution{16384, 16384};

/// Parses "WxH" within the accepted range; false if it is not that.
bool parse_resolution(const std::string& text, screen_size& out);
/// The shortest text that reads back as the same float ("0.3", "1", "0.05").
std::string format_setting_number(float value);
/// True for well-formed UTF-8 without control bytes (tabs and line breaks too when `lines`).
bool is_printable_text(const std::string& text, bool lines = false);
/// `text` with control bytes and broken UTF-8 written as \xNN and cut to `limit` bytes, so a
/// message never carries raw bytes from a damaged file to the terminal.
std::string printable(const std::string& text, std::size_t limit = 60);

}  // namespace engine
