/*
 * Draws small menu pictures as flat shapes into a rectangle given as x, y, width and height.
 * draw_menu_picture picks by name: fixed emblems are built from rings, quads and triangles sized
 * by the rectangle, while a "model:" name fetches JSON from the asset library and goes to
 * draw_model. That function flattens each part with shape_of, gathers the bounds of them all, and
 * only then scales and emits them. The result is false when the name is unknown or the model gives
 * nothing to draw, so a caller can tell that nothing was added.
 */
#include "platform/menu_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/asset_library.h"
#include "platform/ui_geometry.h"

namespace platform {

namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;

// The value is taken whole or not at all: a wrong length or one non-number returns the fallback,
// never a mix of both.
vec3 read_vec3(const nlohmann::json& part, const char* key, vec3 fallback) {
  const auto it = part.find(key);
  if (it == part.end() || !it->is_array() || it->size() != 3) return fallback;
  for (const auto& v : *it)
    if (!v.is_number()) return fallback;
  return vec3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
}

// Needs at least three numbers, or the part turns an opaque grey; a fourth is alpha, which
// defaults to 1.
vec4 read_color(const nlohmann::json& part) {
  const auto it = part.find("color");
  if (it == part.end() || !it->is_array() || it->size() < 3) return vec4(0.7f, 0.7f, 0.7f, 1.0f);
  for (const auto& v : *it)
    if (!v.is_number()) return vec4(0.7f, 0.7f, 0.7f, 1.0f);
  return vec4((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), it->size() > 3 ? (*it)[3].get<float>() : 1.0f);
}

// One part seen from the model's left side: forward (+z) to the right, up (+y) up.
struct side_shape {
  bool disc = false;
  std::array<vec2, 4> corners{};  // the quad, or the disc's centre in [0] and its radius in [1].x
  vec4 color{1.0f};
};

// Drops x, the direction of sight, so depth plays no part in the picture.
vec2 side(vec3 p) { return vec2(p.z, p.y); }

side_shape shape_of(const nlohmann::json& part) {
  side_shape s;
  const vec3 size = read_vec3(part, "size", vec3(1.0f));
  const vec3 centre = read_vec3(part, "offset", vec3(0.0f));
  const engine::quat turn = engine::euler_to_quat(read_vec3(part, "rotation", vec3(0.0f)));
  s.color = read_color(part);
  const std::string shape = part.value("shape", "box");
  // Half the size along each turned axis, so the centre plus or minus these vectors reaches the
  // faces of the box.
  const vec3 axes[3] = {turn * vec3(size.x * 0.5f, 0, 0), turn * vec3(0, size.y * 0.5f, 0), turn * vec3(0, 0, size.z * 0.5f)};
  // A sphere, or a cylinder seen end on, shows as a disc.
  if (shape == "sphere" || (shape == "cylinder" && glm::length(side(axes[1])) < 0.25f * size.x * 0.5f)) {
    // A cylinder's length runs along its own y axis. With size.x 2 it counts as end on once that
    // half axis looks shorter than 0.25 from the side.
    s.disc = true;
    s.corners[0] = side(centre);
    s.corners[1] = vec2(std::max(size.x, size.z) * 0.5f, 0);
    return s;
  }
  // The face of the box that covers most of the side view stands for the whole part.
  int best_a = 1, best_b = 2;
  // Starts below zero so that the first pair is accepted even when its area is 0.
  float best = -1.0f;
  for (int a = 0; a < 3; ++a)
    for (int b = a + 1; b < 3; ++b) {
      const vec2 u = side(axes[a]), v = side(axes[b]);
      // The cross product gives the area the two half axes span. An unturned box of 1 x 2 x 4
      // scores 0 for both pairs with x and 2 for y with z, so the y-z face is chosen.
      const float area = std::abs(u.x * v.y - u.y * v.x);
      if (area > best) best = area, best_a = a, best_b = b;
    }
  const vec2 c = side(centre), u = side(axes[best_a]), v = side(axes[best_b]);
  // Listed around the outline, which lets draw_model cut the quad along the diagonal from the
  // first corner to the third.
  s.corners = {c - u - v, c + u - v, c + u + v, c - u + v};
  return s;
}

bool draw_model(ui_geometry& g, const nlohmann::json& model, vec4 r, vec4 tint) {
  const auto parts = model.find("parts");
  if (parts == model.end() || !parts->is_array() || parts->empty()) return false;
  std::vector<side_shape> shapes;
  // Inverted bounds, so the first shape replaces both.
  vec2 lo(1e9f), hi(-1e9f);
  for (const auto& part : *parts) {
    if (!part.is_object()) continue;
    side_shape s = shape_of(part);
    if (s.disc) {
      lo = glm::min(lo, s.corners[0] - vec2(s.corners[1].x)), hi = glm::max(hi, s.corners[0] + vec2(s.corners[1].x));
    } else {
      for (const vec2 p : s.corners) lo = glm::min(lo, p), hi = glm::max(hi, p);
    }
    shapes.push_back(s);
  }
  const vec2 extent = hi - lo;
  // Checked before the divisions below; a model with no usable parts, or one flat in either
  // direction, is refused.
  if (shapes.empty() || extent.x <= 0 || extent.y <= 0) return false;
  // Fit the whole side view into the rectangle, centred, keeping its proportions.
  const float k = std::min(r.z / extent.x, r.w / extent.y);
  // An extent of 4 x 2 in a 200 x 200 rectangle gives k = 50 and a 200 x 100 picture, leaving a
  // margin of 50 below and above.
  const vec2 origin = vec2(r.x, r.y) + (vec2(r.z, r.w) - extent * k) * 0.5f;
  const auto to_canvas = [&](vec2 p) { return origin + (p - lo) * k; };
  // Shapes are emitted in the order of the model's list, not sorted by depth.
  for (const side_shape& s : shapes) {
    const vec4 color = s.color * tint;
    if (s.disc) {
      g.ring(to_canvas(s.corners[0]), vec2(0), vec2(s.corners[1].x * k), color, 16);
      continue;
    }
    const vec2 a = to_canvas(s.corners[0]), b = to_canvas(s.corners[1]), c = to_canvas(s.corners[2]), d = to_canvas(s.corners[3]);
    g.triangle(a, b, c, color);
    g.triangle(a, c, d, color);
  }
  return true;
}

}  // namespace

bool draw_menu_picture(ui_geometry& g, const engine::asset_library& assets, const std::string& name, vec4 r, vec4 color) {
  const vec2 c(r.x + r.z * 0.5f, r.y + r.w * 0.5f);
  // Half the shorter side, so the emblems measured from the centre fit a rectangle of any
  // proportions.
  const float s = std::min(r.z, r.w) * 0.5f;
  const vec4 shade(color.x * 0.55f, color.y * 0.55f, color.z * 0.55f, color.w);
  if (name == "medal") {
    // A struck disc with a raised rim and a five-pointed star.
    g.ring(c, vec2(0), vec2(s), color);
    g.ring(c, vec2(s * 0.8f), vec2(s * 0.9f), shade);
    for (int i = 0; i < 5; ++i) {
      // The first tip points straight up and the others follow every 72 degrees.
      const float a = glm::radians(90.0f + 72.0f * static_cast<float>(i));
      const vec2 tip = c + vec2(std::cos(a), std::sin(a)) * (s * 0.62f);
      // 0.63 radians is about 36 degrees, half the step between tips, so neighbouring arms share
      // their inner corners: 90 + 36 and 162 - 36 both give 126.
      const vec2 l = c + vec2(std::cos(a + 0.63f), std::sin(a + 0.63f)) * (s * 0.25f);
      const vec2 rr = c + vec2(std::cos(a - 0.63f), std::sin(a - 0.63f)) * (s * 0.25f);
      g.triangle(l, rr, tip, shade);
      // Fills the wedge between the arm's base and the centre; the five wedges close the star's
      // middle.
      g.triangle(c, l, rr, shade);
    }
    return true;
  }
  if (name == "medal_empty") {
    // Takes only the alpha from the caller's colour; the grey is fixed.
    g.ring(c, vec2(s * 0.78f), vec2(s), vec4(0.45f, 0.47f, 0.5f, color.w * 0.9f));
    return true;
  }
  if (name == "coin") {
    g.ring(c, vec2(0), vec2(s), color);
    g.ring(c, vec2(s * 0.62f), vec2(s * 0.76f), shade);
    return true;
  }
  if (name == "diamond") {
    // A cut stone: a flat crown over a pointed pavilion.
    const vec2 tl = c + vec2(-s * 0.55f, s * 0.6f), tr = c + vec2(s * 0.55f, s * 0.6f);
    const vec2 ml = c + vec2(-s, s * 0.15f), mr = c + vec2(s, s * 0.15f), bottom = c + vec2(0, -s);
    g.triangle(tl, ml, mr, color);
    g.triangle(tl, mr, tr, color);
    g.triangle(ml, bottom, mr, shade);
    return true;
  }
  if (name == "lock") {
    // A padlock: the shackle's arch over a solid body with a keyhole.
    const vec2 arch = c + vec2(0, s * 0.2f);
    g.ring(arch, vec2(s * 0.3f), vec2(s * 0.46f), color);
    // The body's top edge lies at 0.2 s, level with the ring's centre, so the ring's lower half
    // falls within the body and just the arch stands out.
    g.quad(vec4(c.x - s * 0.7f, c.y - s * 0.85f, s * 1.4f, s * 1.05f), color);
    g.ring(c + vec2(0, -s * 0.25f), vec2(0), vec2(s * 0.16f), shade, 16);
    g.quad(vec4(c.x - s * 0.06f, c.y - s * 0.62f, s * 0.12f, s * 0.34f), shade);
    return true;
  }
  if (name == "frame") {
    const float t = std::max(3.0f, s * 0.05f);
    g.quad(vec4(r.x, r.y, r.z, t), color);
    g.quad(vec4(r.x, r.y + r.w - t, r.z, t), color);
    // The side bars stop short of the top and bottom ones, so a translucent colour is not laid
    // twice at the corners.
    g.quad(vec4(r.x, r.y + t, t, r.w - 2 * t), color);
    g.quad(vec4(r.x + r.z - t, r.y + t, t, r.w - 2 * t), color);
    return true;
  }
  if (name.rfind("model:", 0) == 0) {
    // Skips the six characters of "model:"; the rest is the asset's name.
    const nlohmann::json* model = assets.find(name.substr(6));
    return model && model->is_object() && draw_model(g, *model, r, color);
  }
  return false;
}

}  // namespace platform
