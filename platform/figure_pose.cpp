#include "platform/figure_pose.h"

#include <cmath>

namespace platform {

using engine::vec3;

namespace {
struct pose {
  float drop = 0;           // hips lowered by this much (crouch)
  float lean = 0;           // torso pitch, degrees, + leans forward
  float leg[2] = {0, 0};    // leg pitch, degrees, - swings forward
  float knee_spread = 0;    // legs apart sideways, degrees
  float arm[2] = {0, 0};    // arm pitch, degrees, -90 points forward
  float arm_roll[2] = {0, 0};
  bool rifle_raised = false;
  float rifle_drop = 0;     // rifle pitched down (reloading, lowered)
  float lie = 0;            // whole body tipped backward, degrees
};

pose pose_for(int state, float variant, float t) {
  pose p;
  // A running figure (variant 3 or more) strides faster and wider and leans into it.
  const bool running = state == 1 && variant >= 3.0f;
  const float walk = std::sin(t * (running ? 14.0f : 9.0f));
  switch (state) {
    case 1: {
      const float stride = running ? 45.0f : 30.0f;
      p.leg[0] = stride * walk, p.leg[1] = -stride * walk;
      p.arm[0] = -60 + 8 * walk, p.arm[1] = -50 - 8 * walk;
      p.lean = running ? 16.0f : 6.0f;
      break;
    }
    case 2:
      p.lean = -18, p.arm[0] = -20, p.arm[1] = 10, p.arm_roll[0] = -25, p.arm_roll[1] = 25;
      p.rifle_drop = 50;
      break;
    case 3:
      p.drop = 0.45f, p.lean = 25, p.leg[0] = -80, p.leg[1] = -20, p.arm[0] = -60, p.arm[1] = -50;
      break;
    case 4: {
      const float kick = std::max(0.0f, std::sin(t * 18.0f)) * 6.0f;
      p.arm[0] = -90 - kick, p.arm[1] = -80 - kick, p.rifle_raised = true;
      break;
    }
    case 5:
      p.arm[0] = -60, p.arm[1] = -20 + 15 * std::sin(t * 6.0f), p.rifle_drop = 35;
      break;
    case 7:
      p.arm[0] = -45, p.arm[1] = -150 + 15 * std::sin(t * 5.0f), p.arm_roll[1] = 15, p.rifle_drop = 60;
      break;
    case 10:
      if (variant >= 4.0f) {
        // Crumpled where it stood: sitting slumped forward.
        p.drop = 0.7f, p.lean = 55, p.leg[0] = -85, p.leg[1] = -80, p.arm[0] = 10, p.arm[1] = 15, p.rifle_drop = 110;
      } else if (variant >= 2.0f) {
        p.lie = 88, p.arm[0] = -160, p.arm[1] = -150, p.knee_spread = 8, p.rifle_drop = 110;  // face down
      } else {
        p.lie = -88, p.arm[0] = -15, p.arm[1] = 20, p.knee_spread = 12, p.rifle_drop = 110;  // on its back
      }
      break;
    default:
      p.arm[0] = -55 + 2 * std::sin(t * 1.5f), p.arm[1] = -45;
      break;
  }
  return p;
}

glm::mat4 rot(vec3 degrees) { return glm::mat4_cast(glm::quat(glm::radians(degrees))); }

// A limb hanging from `pivot`: the box spans from the pivot down its length, then turns.
glm::mat4 limb(const glm::mat4& parent, vec3 pivot, vec3 degrees, vec3 size) {
  return glm::scale(glm::translate(glm::translate(parent, pivot) * rot(degrees), vec3(0, -size.y * 0.5f, 0)), size);
}
}  // namespace

void figure_parts(const figure_look& look, int state, float seconds, std::vector<draw_part>& out, float variant) {
  const pose p = pose_for(state, variant, seconds);
  glm::mat4 root(1.0f);
  if (p.lie != 0) root = glm::translate(root, vec3(0, 0.14f, 0)) * rot(vec3(p.lie, 0, 0));
  const float hip_y = 0.95f - p.drop;
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -0.1f : 0.1f;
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
    const vec3 angles = p.rifle_raised ? vec3(0, 0, 0) : vec3(-20 + p.rifle_drop, -25, 0);
    const glm::mat4 gun = glm::translate(torso, grip) * rot(angles);
    const engine::vec4 metal(0.12f, 0.12f, 0.13f, 1.0f);
    out.push_back({primitive::box, glm::scale(glm::translate(gun, vec3(0, 0, 0.1f)), vec3(0.06f, 0.09f, 1.0f)), metal});
    out.push_back({primitive::box, glm::scale(glm::translate(gun, vec3(0, 0.08f, 0.15f)), vec3(0.05f, 0.06f, 0.28f)),
                   metal});
  }
}

const char* figure_variant_parameter(int dong_hua) {
  switch (dong_hua) {
    case 0: return "dai_ji";
    case 1: return "yi_dong";
    case 2: return "shou_shang";
    case 3: return "zhan_dou_duo_bi";
    case 10: return "si_wang";
    default: return "";
  }
}

}  // namespace platform
