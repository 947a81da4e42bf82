/*
 * Reads a script of player input, one JSON object per line, and plays it back by frame number.
 * Parsing goes line by line: read_line cuts the text, parse checks the frame and finds the single
 * action key, and read_action turns that key's value into an input_event. The first bad line ends
 * the parse with a message that starts with the file label and line number. The finished list is
 * sorted by frame, which queue() relies on to find a frame's events, so a parse that returned ""
 * must come first.
 */
#include "engine/runner/script.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <istream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"

namespace engine {

namespace {

using nlohmann::json;

// Each name here needs its own branch in read_action, whose last part takes whatever is left as
// look_at.
const char* const action_names[] = {"touch_down", "touch_move", "touch_up", "press",    "key_down", "key_up",
                                    "mouse_move", "mouse_down", "mouse_up", "scroll", "look_at"};

// A number the game can hold: finite as a float, so no NaN or infinity reaches the look angles.
bool is_float(const json& j) {
  if (!j.is_number()) return false;
  // Checked as a double before anything narrows it: 1e39 is a finite double but does not fit a
  // float.
  const double d = j.get<double>();
  return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max());
}

bool is_int(const json& j) {
  // Unsigned values are compared unsigned, because 18446744073709551615 read as a long long would
  // become -1 and pass the range check below.
  if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  if (!j.is_number_integer()) return false;
  const long long v = j.get<long long>();
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// "[x, y]" with every number finite; "" or what is wrong.
std::string read_point(const json& j, std::size_t n, float* out) {
  // `out` must have room for `n` floats in a row; callers pass the address of a vector's x. Shape
  // errors start with "expected" and range errors do not, which read_action uses to tell them
  // apart.
  if (!j.is_array() || j.size() != n || !std::all_of(j.begin(), j.end(), [](const json& e) { return e.is_number(); }))
    return n == 2 ? "expected [x, y]" : "expected [x, y, z]";
  for (std::size_t i = 0; i < n; ++i) {
    if (!is_float(j[i])) return "numbers must be finite and within a float's range";
    out[i] = j[i].get<float>();
  }
  return "";
}

// Turns one line's action into its event; "" or what is wrong with it.
std::string read_action(const std::string& name, const json& v, const json& line, input_event& e) {
  // The optional "id" is checked for every action, even one that does not use it, and is 0 when
  // left out.
  if (line.contains("id") && !is_int(line["id"])) return "id: expected a whole number";
  e.id = line.contains("id") ? line["id"].get<int>() : 0;
  if (name == "touch_down" || name == "touch_move") {
    e.kind = name == "touch_down" ? input_kind::touch_down : input_kind::touch_move;
    if (name == "touch_down" && v.is_string()) {
      if (v.get<std::string>().empty()) return name + ": expected [x, y] or an object name";
      e.name = v.get<std::string>();
      return "";
    }
    const std::string err = read_point(v, 2, &e.point.x);
    if (err.empty()) return "";
    // The hint about an object name is added only when the shape is wrong; for [1e39, 0] the range
    // message stands alone.
    const bool shape = err.rfind("expected", 0) == 0;
    return name + ": " + err + (name == "touch_down" && shape ? " or an object name" : "");
  }
  if (name == "touch_up" || name == "mouse_down" || name == "mouse_up") {
    if (!is_int(v)) return name + ": expected a whole number";
    // The action's own value replaces any "id" on the line: {"frame": 3, "touch_up": 1, "id": 5}
    // lifts touch 1.
    e.id = v.get<int>();
    if (name == "touch_up") {
      e.kind = input_kind::touch_up;
      return "";
    }
    if (e.id < 0 || e.id > 2) return name + ": button must be 0, 1 or 2";
    e.kind = name == "mouse_down" ? input_kind::mouse_down : input_kind::mouse_up;
    return "";
  }
  if (name == "press" || name == "key_down" || name == "key_up") {
    if (!v.is_string() || v.get<std::string>().empty()) return name + ": expected a name";
    e.kind = name == "press" ? input_kind::press : name == "key_down" ? input_kind::key_down : input_kind::key_up;
    e.name = v.get<std::string>();
    return "";
  }
  if (name == "mouse_move") {
    e.kind = input_kind::mouse_move;
    const std::string err = read_point(v, 2, &e.point.x);
    return err.empty() ? "" : name + ": " + err;
  }
  if (name == "scroll") {
    e.kind = input_kind::scroll;
    if (!v.is_number()) return name + ": expected a number";
    if (!is_float(v)) return name + ": numbers must be finite and within a float's range";
    e.amount = v.get<float>();
    return "";
  }
  // look_at
  e.kind = input_kind::look_at;
  if (v.is_string() && !v.get<std::string>().empty()) {
    e.name = v.get<std::string>();
    return "";
  }
  // Tested ahead of read_point so that a value of the wrong type, or an empty string, gets the
  // message that also offers an object name.
  if (!v.is_array()) return name + ": expected [x, y, z] or an object name";
  const std::string err = read_point(v, 3, &e.target.x);
  return err.empty() ? "" : name + ": " + err;
}

// A name from the script as the message quotes it: escaped as JSON, so a line break or a quote in
// it cannot break the message's one line or its quotes.
std::string quoted_name(const std::string& name) { return json(name).dump(-1, ' ', false, json::error_handler_t::replace); }

enum class line_read { line, too_long, end };

// The next line, without its line break, held only up to `limit` bytes: a longer one is given up
// on as soon as it passes the limit.
line_read read_line(std::streambuf& in, std::string& line, std::size_t limit) {
  line.clear();
  using traits = std::streambuf::traits_type;
  for (traits::int_type c = in.sbumpc();; c = in.sbumpc()) {
    // A last line without a line break still counts as a line; the call after it returns end.
    if (traits::eq_int_type(c, traits::eof())) return line.empty() ? line_read::end : line_read::line;
    if (traits::to_char_type(c) == '\n') return line_read::line;
    // Comes after the line break test, so a line of exactly `limit` bytes is accepted. The rest of
    // a longer line stays unread, so the caller must not go on reading.
    if (line.size() == limit) return line_read::too_long;
    line.push_back(traits::to_char_type(c));
  }
}

}  // namespace

std::string script::parse(const std::string& text, const std::string& file_label) {
  std::istringstream in(text);
  return parse(in, file_label);
}

std::string script::parse(std::istream& stream, const std::string& file_label) {
  actions_.clear();
  std::streambuf* in = stream.rdbuf();
  if (!in) return file_label + ": cannot be read";
  std::string line;
  long long number = 0;
  for (line_read r; (r = read_line(*in, line, max_line_bytes)) != line_read::end;) {
    ++number;
    if (r == line_read::too_long)
      return file_label + ":" + std::to_string(number) + ": the line is longer than " +
             std::to_string(max_line_bytes >> 20) + " MB";
    // Blank lines, including a lone carriage return, are skipped but still counted, so reported
    // numbers match the file.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const std::string origin = file_label + ":" + std::to_string(number);
    const std::string at = origin + ": ";
    auto j = json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return at + "expected one JSON object on the line";
    // 2.0 is refused as not an integer, and an integer too large for long long turns negative here
    // and is refused too.
    if (!j.contains("frame") || !j["frame"].is_number_integer() || j["frame"].get<long long>() < 0)
      return at + "\"frame\": expected a whole number from 0";
    std::string found;
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& k = it.key();
      if (k == "frame" || k == "id") continue;
      if (std::find(std::begin(action_names), std::end(action_names), k) == std::end(action_names))
        return at + "unknown action " + quoted_name(k);
      if (!found.empty()) return at + "one action per line (found " + quoted_name(found) + " and " + quoted_name(k) + ")";
      found = k;
    }
    if (found.empty()) return at + "no action on the line";
    script_action a{j["frame"].get<long long>(), number, {}};
    if (const std::string err = read_action(found, j[found], j, a.event); !err.empty()) return at + err;
    a.event.origin = origin;
    actions_.push_back(std::move(a));
  }
  // Lines may come in any frame order; the stable sort keeps the file's order within one frame, so
  // a touch_down written before a touch_up is queued first.
  std::stable_sort(actions_.begin(), actions_.end(),
                   [](const script_action& a, const script_action& b) { return a.frame < b.frame; });
  return "";
}

// Keeps no position between calls, so frames may be asked for in any order. With actions at frames
// 0, 5, 5 and 9, frame 5 queues the middle two, and frame 6 lands on 9 and queues nothing.
void script::queue(input_sink& sink, long long frame) const {
  auto first = std::lower_bound(actions_.begin(), actions_.end(), frame,
                                [](const script_action& a, long long f) { return a.frame < f; });
  for (auto it = first; it != actions_.end() && it->frame == frame; ++it) sink.queue_input(it->event);
}

}  // namespace engine
