#pragma once
// Scripts for headless runs: JSON lines, one action each, applied at the start of its frame.
//
//   {"frame": 30, "touch_down": [1700, 800], "id": 0}     a finger lands at a canvas point
//   {"frame": 30, "touch_down": "kai_qiang_dian_wei_zi"}  ... or at the screen point of a named object
//   {"frame": 31, "touch_move": [1710, 790], "id": 0}
//   {"frame": 32, "touch_up": 0}
//   {"frame": 40, "press": "que_ren_an_niu"}              presses the UI button of that object name
//   {"frame": 40, "key_down": "R"}   {"frame": 41, "key_up": "R"}
//   {"frame": 50, "mouse_move": [12.5, -3]}
//   {"frame": 50, "mouse_down": 0}   {"frame": 52, "mouse_up": 0}
//   {"frame": 60, "look_at": "range_guard_a"}  or  {"frame": 60, "look_at": [10, 2, 35]}
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace engine {

class world;

struct script_action {
  long long frame = 0;
  int line = 0;
  nlohmann::json action;  // the whole line
};

/// Turns the player's view toward a world point; false if the scene has nothing to turn.
using look_at_hook = std::function<bool(world&, vec3 target)>;

class script {
 public:
  /// Reads JSON lines; "" or one line naming the script line and what is wrong with it.
  std::string parse(const std::string& text, const std::string& file_label);
  /// Applies the actions of frame `frame`; "" or the reason one of them could not be done.
  std::string apply(world& w, long long frame, const look_at_hook& look_at) const;
  const std::vector<script_action>& actions() const { return actions_; }

 private:
  std::string file_;
  std::vector<script_action> actions_;  // sorted by frame, then line
};

/// The canvas point of a named object: its UI rectangle's centre, or its position seen by the main camera.
bool screen_point_of(world& w, const std::string& name, vec2& out);
/// The centre of an object's collider bounds (or its position if it has no collider).
vec3 aim_point_of(const class object& o);

}  // namespace engine
