/*
 * Reads named poses from JSON and turns one of them into the boxes and sphere of a figure.
 * parse_poses fills a map through parse_pose; figure_parts then takes a pose, lets swung move its
 * limbs for the given time, and chains matrices from root to torso to arms, head and rifle. Legs
 * hang from the root, so they do not follow the torso's lean. Angles stay in degrees until rot
 * converts them.
 */
#include "platform/figure_pose.h"

#include <algorithm>
#include <cmath>

namespace platform {

using engine::vec3;

namespace {
// One joint field: a number, or a pair of numbers for the two sides.
bool read_joint(const nlohmann::json& j, const char* key, float* out, int n) {
  // A missing key keeps the field's default. Unlike read_vec, a pair must have exactly `n`
  // elements.
  const auto it = j.find(key);
  if (it == j.end()) return true;
  if (n == 1) {
    if (!it->is_number()) return false;
    out[0] = it->get<float>();
    return true;
  }
  if (!it->is_array() || it->size() != static_cast<std::size_t>(n)) return false;
  for (int i = 0; i < n; ++i) {
    if (!(*it)[i].is_number()) return false;
    out[i] = (*it)[i].get<float>();
  }
  return true;
}

std::string parse_pose(const nlohmann::json& j, figure_pose& p) {
  if (!j.is_object()) return "expected an object";
  if (!read_joint(j, "drop", &p.drop, 1) || !read_joint(j, "lean", &p.lean, 1) ||
      !read_joint(j, "knee_spread", &p.knee_spread, 1) || !read_joint(j, "rifle_drop", &p.rifle_drop, 1) ||
      !read_joint(j, "lie", &p.lie, 1))
    return "drop, lean, knee_spread, rifle_drop and lie are numbers";
  if (!read_joint(j, "leg", p.leg, 2) || !read_joint(j, "arm", p.arm, 2) || !read_joint(j, "arm_roll", p.arm_roll, 2))
    return "leg, arm and arm_roll are [left, right]";
  if (auto r = j.find("rifle_raised"); r != j.end()) {
    if (!r->is_boolean()) return "rifle_raised: expected true or false";
    p.rifle_raised = r->get<bool>();
  }
  if (auto s = j.find("swing"); s != j.end()) {
    if (!s->is_object()) return "swing: expected an object";
    // swing_rate starts at 0, so a swing table without a rate fails here too. That leaves 0 to
    // mean that the pose has no swing.
    if (!read_joint(*s, "rate", &p.swing_rate, 1) || !(p.swing_rate > 0)) return "swing: rate must be above 0";
    if (!read_joint(*s, "leg", p.swing_leg, 2) || !read_joint(*s, "arm", p.swing_arm, 2))
      return "swing: leg and arm are [left, right]";
    if (auto r = s->find("rectified"); r != s->end()) {
      if (!r->is_boolean()) return "swing: rectified: expected true or false";
      p.swing_rectified = r->get<bool>();
    }
  }
  return "";
}

// The pose at `t`: the swing moves legs and arms about their held angles.
figure_pose swung(const figure_pose& held, float t) {
  figure_pose p = held;
  if (held.swing_rate == 0) return p;
  // An arm held at -60 with a swing of 8 moves between -68 and -52; rectified, the negative half
  // of the wave is cut and it stays between -60 and -52. At rate 9 one cycle takes about 0.7
  // seconds.
  float wave = std::sin(t * held.swing_rate);
  if (held.swing_rectified) wave = std::max(0.0f, wave);
  for (int side = 0; side < 2; ++side) {
    p.leg[side] = held.leg[side] + held.swing_leg[side] * wave;
    p.arm[side] = held.arm[side] + held.swing_arm[side] * wave;
  }
  return p;
}

// GLM's Euler quaternion turns about x first, then y, then z, so a limb is pitched before it is
// spread sideways.
glm::mat4 rot(vec3 degrees) { return glm::mat4_cast(glm::quat(glm::radians(degrees))); }

// A limb hanging from `pivot`: the box spans from the pivot down its length, then turns.
glm::mat4 limb(const glm::mat4& parent, vec3 pivot, vec3 degrees, vec3 size) {
  // Read from right to left: the unit box is scaled, lowered by half its length so its top sits at
  // the origin, turned there, then moved to the pivot. Shifting after the turn would make it
  // rotate about its middle.
  return glm::scale(glm::translate(glm::translate(parent, pivot) * rot(degrees), vec3(0, -size.y * 0.5f, 0)), size);
}
}  // namespace

std::string parse_poses(const nlohmann::json& j, std::map<std::string, figure_pose>& out) {
  out.clear();
  const auto poses = j.find("poses");
  if (poses == j.end() || !poses->is_object() || poses->empty()) return "poses: expected {\"NAME\": {...}, ...}";
  for (const auto& [name, table] : poses->items()) {
    figure_pose p;
    if (std::string err = parse_pose(table, p); !err.empty()) {
      // All or nothing: one bad pose empties the map, so no caller sees half a set.
      out.clear();
      return "poses." + name + ": " + err;
    }
    out.emplace(name, p);
  }
  return "";
}

// Appends to `out` without clearing it: six parts, or eight with the rifle.
void figure_parts(const figure_look& look, const figure_pose& pose, float seconds, std::vector<draw_part>& out) {
  const figure_pose p = swung(pose, seconds);
  glm::mat4 root(1.0f);
  // The body tips about the origin and is then lifted by 0.14, a little more than the torso's half
  // depth of 0.125, so it lies on the ground and not in it.
  if (p.lie != 0) root = glm::translate(root, vec3(0, 0.14f, 0)) * rot(vec3(p.lie, 0, 0));
  // Legs are 0.95 long, so at drop 0 straight legs end at y = 0. A drop without leg angles pushes
  // the feet below the origin.
  const float hip_y = 0.95f - p.drop;
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -0.1f : 0.1f;
    // The sign flips per side so that a positive spread opens both legs outward.
    const vec3 angles(p.leg[side], 0, (side == 0 ? -1.0f : 1.0f) * p.knee_spread);
    out.push_back({primitive::box, limb(root, vec3(x, hip_y, 0), angles, vec3(0.17f, 0.95f, 0.2f)), look.trousers});
  }
  const glm::mat4 torso = glm::translate(root, vec3(0, hip_y, 0)) * rot(vec3(p.lean, 0, 0));
  out.push_back({primitive::box, glm::scale(glm::translate(torso, vec3(0, 0.31f, 0)), vec3(0.44f, 0.62f, 0.25f)),
                 look.shirt});
  out.push_back({primitive::sphere, glm::scale(glm::translate(torso, vec3(0, 0.76f, 0.01f)), vec3(0.24f, 0.27f, 0.25f)),
                 look.skin});
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -0.28f : 0.28f;
    const vec3 angles(p.arm[side], 0, (side == 0 ? -1.0f : 1.0f) * p.arm_roll[side]);
    out.push_back({primitive::box, limb(torso, vec3(x, 0.58f, 0), angles, vec3(0.12f, 0.62f, 0.13f)), look.shirt});
  }
  if (look.rifle) {
    // Held across the body at the hands, or shouldered along the line of sight when firing.
    const vec3 grip = p.rifle_raised ? vec3(0.12f, 0.56f, 0.35f) : vec3(0.05f, 0.25f, 0.32f);
    // Positive pitch lowers the muzzle: a rifle_drop of 30 turns the resting -20 into 10 degrees
    // down. A raised rifle ignores rifle_drop.
    const vec3 angles = p.rifle_raised ? vec3(0, 0, 0) : vec3(-20 + p.rifle_drop, -25, 0);
    // The rifle hangs from the torso and not from the arms, so an arm swing does not move it.
    const glm::mat4 gun = glm::translate(torso, grip) * rot(angles);
    const engine::vec4 metal(0.12f, 0.12f, 0.13f, 1.0f);
    out.push_back({primitive::box, glm::scale(glm::translate(gun, vec3(0, 0, 0.1f)), vec3(0.06f, 0.09f, 1.0f)), metal});
    out.push_back({primitive::box, glm::scale(glm::translate(gun, vec3(0, 0.08f, 0.15f)), vec3(0.05f, 0.06f, 0.28f)),
                   metal});
  }
}

}  // namespace platform
