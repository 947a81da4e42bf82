/*
 * Checks setting values given as text and rewrites accepted ones in a single normal form. The kind
 * of the setting picks both the test and the wording of the accepted values, so a refusal message
 * and its rule draw on the same choices and limits. Refused text passes through the escaping
 * helper before it enters a message.
 */
#include "engine/services/setting_key.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace engine {

namespace {

// The length of the well-formed UTF-8 sequence starting at `i`, or 0 if it is broken.
std::size_t utf8_sequence(const std::string& s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  std::size_t n = 0;
  // C0 and C1 could only start overlong forms, and leads above F4 would pass U+10FFFF, so neither
  // counts as a lead byte.
  if (c >= 0xC2 && c <= 0xDF) n = 2;
  else if (c >= 0xE0 && c <= 0xEF) n = 3;
  else if (c >= 0xF0 && c <= 0xF4) n = 4;
  else return 0;
  // Must come before the loop, which would otherwise read past the end of a sequence cut short.
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  return n;
}

std::string quoted(const std::string& text) { return "\"" + printable(text) + "\""; }

}  // namespace

bool is_printable_text(const std::string& s, bool lines) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      const bool line_byte = lines && (c == '\t' || c == '\n' || c == '\r');
      if ((c < 0x20 && !line_byte) || c == 0x7F) return false;
      ++i;
      continue;
    }
    const std::size_t n = utf8_sequence(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// The limit is tested before each piece and a piece is added whole, so no character or escape is
// split. With a limit of 60, 59 bytes followed by an escape byte give 63, then the dots.
std::string printable(const std::string& text, std::size_t limit) {
  std::string out;
  for (std::size_t i = 0; i < text.size() && out.size() < limit;) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++i;
    } else if (const std::size_t n = c >= 0x80 ? utf8_sequence(text, i) : 0; n > 0) {
      out += text.substr(i, n);
      i += n;
    } else {
      out += fmt::format("\\x{:02x}", c);
      ++i;
    }
  }
  if (out.size() >= limit) out += "...";
  return out;
}

bool parse_resolution(const std::string& text, screen_size& out) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  const std::string a = text.substr(0, x), b = text.substr(x + 1);
  const auto digits = [](const std::string& s) {
    // Five digits at most keep std::stoi from overflowing: 99999 converts and is then refused by
    // the range. Signs, spaces and a second "x" fail here too.
    return !s.empty() && s.size() <= 5 && s.find_first_not_of("0123456789") == std::string::npos;
  };
  if (!digits(a) || !digits(b)) return false;
  const int w = std::stoi(a), h = std::stoi(b);
  if (w < min_resolution.width || h < min_resolution.height || w > max_resolution.width || h > max_resolution.height)
    return false;
  // Written only on success, so a refused text leaves the caller's size as it was.
  out = {w, h};
  return true;
}

std::string format_setting_number(float value) { return fmt::format("{}", value); }

std::string setting_key::accepted() const {
  switch (kind) {
    case setting_kind::choice: {
      std::string words;
      for (const auto& c : choices) words += (words.empty() ? "" : ", ") + c;
      return words;
    }
    case setting_kind::number: {
      std::string words;
      for (const auto& c : choices) words += c + " or ";
      return words + format_setting_number(min) + " to " + format_setting_number(max);
    }
    case setting_kind::flag: return "true or false";
    case setting_kind::resolution:
      return fmt::format("WxH from {}x{} to {}x{}", min_resolution.width, min_resolution.height, max_resolution.width,
                         max_resolution.height);
    case setting_kind::text: return "one line of printable text";
  }
  return "";
}

// On refusal `normal` keeps its old value, so callers must look at the returned reason first.
std::string setting_key::check(const std::string& text, std::string& normal) const {
  switch (kind) {
    case setting_kind::choice:
      for (const auto& c : choices)
        if (text == c) {
          normal = text;
          return "";
        }
      return name + " " + quoted(text) + " is not one of " + accepted();
    case setting_kind::number: {
      // Words go first, since the number parser below would refuse most of them.
      for (const auto& c : choices)
        if (text == c) {
          normal = text;
          return "";
        }
      char* end = nullptr;
      const float f = std::strtof(text.c_str(), &end);
      // Parsing stops at the first character that does not fit, so "0.5x" leaves `end` on the "x".
      // Empty text leaves it on the terminator and needs its own test, and "inf" and "nan" do
      // parse, so they are caught by isfinite.
      if (text.empty() || *end != '\0' || !std::isfinite(f))
        return name + " " + quoted(text) + " is not a number (" + accepted() + ")";
      if (!(f >= min && f <= max))
        return name + " " + quoted(text) + " is out of range " + format_setting_number(min) + " to " +
               format_setting_number(max);
      // Spellings of one value come out alike: "0.50" becomes "0.5".
      normal = format_setting_number(f);
      return "";
    }
    case setting_kind::flag:
      if (text != "true" && text != "false") return name + " " + quoted(text) + " is not true or false";
      normal = text;
      return "";
    case setting_kind::resolution: {
      screen_size s;
      if (!parse_resolution(text, s)) return name + " " + quoted(text) + " is not " + accepted();
      // Rebuilt from the numbers, which drops leading zeros: "0800x0600" becomes "800x600".
      normal = fmt::format("{}x{}", s.width, s.height);
      return "";
    }
    case setting_kind::text:
      // A line break or a control byte would break the file's one-line-per-key form.
      if (!is_printable_text(text)) return name + " " + quoted(text) + " is not " + accepted();
      normal = text;
      return "";
  }
  // Reached only when `kind` holds a value outside the enum.
  return name + ": unknown kind of setting";
}

}  // namespace engine
