/*
 * Draws flat water sheets by shading the vertices of a grid and letting the rasteriser blend the
 * colours between them. The first part holds the shader pair, the middle builds the unit-square
 * grid and picks its cell counts, and the class ties them together. For each sheet, draw()
 * measures the world size from the model matrix, turns it into cell counts and fetches a matching
 * mesh from a cache that persists between calls. init() must have built the program before draw()
 * is used.
 */
#include "platform/water_surface.h"

#include <algorithm>
#include <cmath>

#include "platform/gl_api.h"

namespace platform {

namespace {

// The ripples are three crossing swells no shorter than about eight metres, so a grid of four-metre
// cells samples them without shimmering patterns; only their slopes are used, the sheet stays flat
// so what stands in the water meets it at one line.
const char* water_vertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_view_projection;
uniform vec3 u_camera;
uniform vec4 u_color;
uniform vec3 u_sun_direction;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_fog_color;
uniform vec3 u_glint;
uniform vec3 u_body_light;
uniform float u_fog_density;
uniform float u_time;
out vec3 v_color;
vec2 swell(vec2 p, vec2 d, float k, float a, float speed) {
  return d * (a * k * cos(dot(p, d) * k + u_time * speed));
}
void main() {
  vec4 w = u_model * vec4(a_position, 1.0);
  vec2 slope = swell(w.xz, vec2(0.8, 0.6), 0.35, 0.16, 1.1) + swell(w.xz, vec2(-0.5, 0.866), 0.55, 0.09, 1.6) +
               swell(w.xz, vec2(0.96, -0.28), 0.75, 0.05, 2.1);
  vec3 n = normalize(vec3(-slope.x, 1.0, -slope.y));
  vec3 to_eye = u_camera - w.xyz;
  float dist = length(to_eye);
  vec3 v = to_eye / max(dist, 1e-4);
  // Schlick's approximation: water reflects little looked into and nearly all at a glancing angle.
  float fresnel = 0.02 + 0.98 * pow(1.0 - max(dot(n, v), 0.0), 5.0);
  vec3 r = reflect(-v, n);
  vec3 sky = mix(u_horizon, u_zenith, pow(clamp(r.y, 0.0, 1.0), 0.6));
  // The deep colour is lit by the sky above it; the reflection brings the sky itself.
  vec3 body = u_color.rgb * u_body_light * (0.55 + 0.45 * max(u_sun_direction.y, 0.0));
  vec3 c = mix(body, sky, clamp(0.12 + fresnel, 0.0, 1.0));
  c += u_glint * (0.9 * pow(max(dot(r, u_sun_direction), 0.0), 90.0));
  float fog = 1.0 - exp(-dist * u_fog_density);
  v_color = mix(c, u_fog_color, fog);
  gl_Position = u_view_projection * w;
}
)";

// Alpha is fixed at 1, so the alpha in a sheet's colour has no effect.
const char* water_fragment = R"(#version 330 core
in vec3 v_color;
out vec4 o_color;
void main() {
  o_color = vec4(v_color, 1.0);
}
)";

}  // namespace

// Neighbouring cells share vertices, so the grid has (cells_x + 1) * (cells_z + 1) of them. Counts
// below one are raised to one, which also keeps the divisions below from dividing by zero.
mesh_data water_grid_mesh(int cells_x, int cells_z) {
  mesh_data m;
  cells_x = std::max(cells_x, 1);
  cells_z = std::max(cells_z, 1);
  const engine::vec3 up(0, 1, 0);
  for (int r = 0; r <= cells_z; ++r)
    for (int c = 0; c <= cells_x; ++c)
      m.vertices.push_back({engine::vec3(static_cast<float>(c) / static_cast<float>(cells_x) - 0.5f, 0.0f,
                                         static_cast<float>(r) / static_cast<float>(cells_z) - 0.5f),
                            up});
  // Must match the push order above, row by row along x: with cells_x = 2 a row has 3 vertices, so
  // at(1, 1) is 4.
  const auto at = [&](int c, int r) { return static_cast<std::uint32_t>(r * (cells_x + 1) + c); };
  // Wound so that cross(b - a, c - a) points up, as every mesh here faces out.
  for (int r = 0; r < cells_z; ++r)
    for (int c = 0; c < cells_x; ++c) {
      // Here b - a runs along +z and c - a along +x and +z, so their cross product is +y.
      m.indices.insert(m.indices.end(), {at(c, r), at(c, r + 1), at(c + 1, r + 1)});
      m.indices.insert(m.indices.end(), {at(c, r), at(c + 1, r + 1), at(c + 1, r)});
    }
  return m;
}

int water_cells_for(float extent, float cell) {
  // Written as negated comparisons so that NaN also ends up here and gives one cell.
  if (!(extent > 0.0f) || !(cell > 0.0f)) return 1;
  // Clamped while still a float, so a huge extent cannot overflow the cast. At 4 m a cell, 10 m
  // gives ceil(2.5) = 3 cells and 1000 m gives 64 instead of 250.
  return static_cast<int>(std::clamp(std::ceil(extent / cell), 1.0f, 64.0f));
}

std::string water_surface::init() {
  if (auto e = program_.build(water_vertex, water_fragment); !e.empty()) return "water program: " + e;
  return "";
}

// Builds a mesh only the first time a pair of counts is asked for; sheets of similar size then
// share it. Map nodes do not move, so the returned reference survives later insertions.
const gl_mesh& water_surface::grid(int cells_x, int cells_z) {
  auto it = grids_.find({cells_x, cells_z});
  if (it == grids_.end()) it = grids_.emplace(std::pair{cells_x, cells_z}, gl_mesh(water_grid_mesh(cells_x, cells_z))).first;
  return it->second;
}

void water_surface::draw(const std::vector<water_sheet>& sheets, const water_light& light) {
  if (sheets.empty()) return;
  program_.use();
  program_.set("u_view_projection", light.view_projection);
  program_.set("u_camera", light.camera);
  program_.set("u_sun_direction", light.sun_direction);
  program_.set("u_zenith", light.zenith);
  program_.set("u_horizon", light.horizon);
  program_.set("u_fog_color", light.fog_color);
  program_.set("u_glint", light.glint);
  program_.set("u_body_light", light.body_light);
  program_.set("u_fog_density", light.fog_density);
  program_.set("u_time", light.time);
  // The sheet is seen from above and, from a boat or a bridge's underside, from below.
  glDisable(GL_CULL_FACE);
  for (const water_sheet& s : sheets) {
    // The unit square's sides have length 1, so the length of a model column is that side's length
    // in the world, whatever the sheet's rotation.
    const float length_x = glm::length(engine::vec3(s.model[0]));
    const float length_z = glm::length(engine::vec3(s.model[2]));
    program_.set("u_model", s.model);
    program_.set("u_color", s.color);
    grid(water_cells_for(length_x), water_cells_for(length_z)).draw();
  }
  // Culling is switched on whatever its state was before the call.
  glEnable(GL_CULL_FACE);
}

}  // namespace platform
