#include "platform/baked_light.h"

#include <cmath>

namespace platform {

using engine::vec2;
using engine::vec3;

namespace {
// A small value hash and smoothed value noise, kept float for float as the ground was once shaded
// per vertex on the GPU, so the patches lie where players have always seen them.
float fract(float x) { return x - std::floor(x); }

float hash(vec2 p) {
  vec3 q(fract(p.x * 0.1031f), fract(p.y * 0.1031f), fract(p.x * 0.1031f));
  const float d = glm::dot(q, vec3(q.y, q.z, q.x) + 33.33f);
  q += d;
  return fract((q.x + q.y) * q.z);
}

float noise(vec2 p) {
  const vec2 i(std::floor(p.x), std::floor(p.y));
  vec2 f = p - i;
  f = f * f * (3.0f - 2.0f * f);
  const float a = glm::mix(hash(i), hash(i + vec2(1, 0)), f.x);
  const float b = glm::mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), f.x);
  return glm::mix(a, b, f.y);
}
}  // namespace

vec3 ground_shade(vec2 xz, vec3 n) {
  const float v = 0.6f * noise(xz * 0.18f) + 0.4f * noise(xz * 0.7f);
  const float slope = std::clamp((1.0f - n.y) * 4.0f - 0.4f, 0.0f, 1.0f);
  return vec3(0.78f + 0.44f * v) * glm::mix(vec3(1.0f), vec3(1.15f, 0.95f, 0.7f), slope);
}

bool same_baked_light(const engine::outdoor_look& a, const engine::outdoor_look& b) {
  return a.sun_direction == b.sun_direction && a.sun_color == b.sun_color && a.sky_ambient == b.sky_ambient &&
         a.ground_ambient == b.ground_ambient;
}

colored_mesh bake_terrain(const mesh_data& terrain, vec3 position, engine::vec4 color,
                          const engine::outdoor_look& look) {
  colored_mesh out;
  out.indices = terrain.indices;
  out.vertices.reserve(terrain.vertices.size());
  for (const mesh_vertex& v : terrain.vertices) {
    const vec3 w = v.position + position;
    const vec3 n = glm::normalize(v.normal);
    out.vertices.push_back({w, look.lit(vec3(color) * ground_shade(vec2(w.x, w.z), n), n)});
  }
  return out;
}

}  // namespace platform
