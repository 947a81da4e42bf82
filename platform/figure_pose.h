#pragma once
// Characters drawn from primitives (head, torso, arms, legs, rifle) in a named pose. The poses are
// content: the "poses" tables of a pose set (content/assets/poses/*.json), each joint an angle in
// degrees, with an optional swing that moves legs and arms with sin(seconds * rate):
//
//   "walk": {"lean": 6, "arm": [-60, -50], "swing": {"rate": 9, "leg": [30, -30], "arm": [8, -8]}}
//
// drop lowers the hips (crouch); lean pitches the torso forward; leg and arm pitch each side (-90
// points an arm forward); knee_spread opens the legs sideways; arm_roll turns the arms outward;
// rifle_raised shoulders the rifle along the line of sight; rifle_drop pitches it down; lie tips the
// whole body over (negative: on its back). A "rectified" swing only ever moves one way (a recoil).
// The figure stands on its object's origin, 1.8 high, facing +z. Which pose shows is the engine's
// choice (engine/picture/pose_rules.h).
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/draw_parts.h"

namespace platform {

struct figure_pose {
  float drop = 0;
  float lean = 0;
  float leg[2] = {0, 0};
  float knee_spread = 0;
  float arm[2] = {0, 0};
  float arm_roll[2] = {0, 0};
  bool rifle_raised = false;
  float rifle_drop = 0;
  float lie = 0;
  float swing_rate = 0;  // 0: the pose holds still
  bool swing_rectified = false;
  float swing_leg[2] = {0, 0};
  float swing_arm[2] = {0, 0};
};

/// Reads the "poses" tables of a pose set into `out`; "" or what is wrong (naming the pose).
std::string parse_poses(const nlohmann::json& j, std::map<std::string, figure_pose>& out);

/// The figure's parts in `pose` at `seconds` (which drive the pose's swing).
void figure_parts(const figure_look& look, const figure_pose& pose, float seconds, std::vector<draw_part>& out);

}  // namespace platform
