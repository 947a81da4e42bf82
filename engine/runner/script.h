#pragma once
// Scripts for scripted runs: JSON lines, one action each, queued as input at the start of its frame.
//
//   {"frame": 30, "touch_down": [1700, 800], "id": 0}     a finger lands at a canvas point
//   {"frame": 30, "touch_down": "kai_qiang_dian_wei_zi"}  ... or at the screen point of a named object
//   {"frame": 31, "touch_move": [1710, 790], "id": 0}
//   {"frame": 32, "touch_up": 0}
//   {"frame": 40, "press": "que_ren_an_niu"}              presses the UI button of that object name
//   {"frame": 40, "key_down": "R"}   {"frame": 41, "key_up": "R"}
//   {"frame": 50, "mouse_move": [12.5, -3]}
//   {"frame": 50, "mouse_down": 0}   {"frame": 52, "mouse_up": 0}
//   {"frame": 55, "scroll": 1}                            the wheel, in notches (up is positive)
//   {"frame": 60, "look_at": "range_guard_a"}  or  {"frame": 60, "look_at": [10, 2, 35]}
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/scene/input_dispatch.h"
#include "engine/scene/screen_point.h"
#include "engine/services/input_event.h"

namespace engine {

class input_sink;

struct script_action {
  long long frame = 0;
  long long line = 0;
  input_event event;  // read once, when the script is parsed
};

class script {
 public:
  /// No line of a script is longer: a longer one is refused before it is parsed (or even held).
  static constexpr std::size_t max_line_bytes = std::size_t{1} << 20;

  /// Reads JSON lines; "" or one line naming the script line and what is wrong with it.
  std::string parse(std::istream& in, const std::string& file_label);
  std::string parse(const std::string& text, const std::string& file_label);
  /// Queues the actions of frame `frame` as the input for that frame.
  void queue(input_sink& sink, long long frame) const;
  const std::vector<script_action>& actions() const { return actions_; }

 private:
  std::vector<script_action> actions_;  // sorted by frame, then line
};

}  // namespace engine
