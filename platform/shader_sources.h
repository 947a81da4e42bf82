#pragma once
// GLSL 330 core sources of the renderer's programs.

namespace platform::shaders {

// Software rasterisers pay for every instruction per pixel, so everything that varies slowly across
// a triangle is worked out per vertex: fog, and the lighting itself, which has only a distant sun and
// ambient light (no highlights), so per-vertex shading matches per-pixel shading on flat faces
// exactly and on the finely divided round shapes all but exactly.
inline constexpr const char* lit_vertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform mat4 u_view_projection;
uniform vec3 u_camera;
uniform float u_fog_density;
uniform int u_unlit;
uniform vec4 u_color;
uniform vec3 u_sun_direction;
uniform vec3 u_sun_color;
uniform vec3 u_sky_ambient;
uniform vec3 u_ground_ambient;
uniform vec3 u_fog_color;
out vec3 v_color;
void main() {
  vec4 w = u_model * vec4(a_position, 1.0);
  vec3 n = normalize(u_normal_matrix * a_normal);
  vec3 base = u_color.rgb;
  vec3 lit = base;
  if (u_unlit == 0) {
    vec3 ambient = mix(u_ground_ambient, u_sky_ambient, n.y * 0.5 + 0.5);
    lit = base * (u_sun_color * max(dot(n, u_sun_direction), 0.0) + ambient);
  }
  float fog = 1.0 - exp(-length(w.xyz - u_camera) * u_fog_density);
  v_color = mix(lit, u_fog_color, fog);
  gl_Position = u_view_projection * w;
}
)";

// Geometry placed and lit when it was uploaded (terrain, the scene's still parts): only the haze,
// which follows the eye, is left to do.
inline constexpr const char* baked_vertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_color;
uniform mat4 u_view_projection;
uniform vec3 u_camera;
uniform float u_fog_density;
uniform vec3 u_fog_color;
out vec3 v_color;
void main() {
  float fog = 1.0 - exp(-length(a_position - u_camera) * u_fog_density);
  v_color = mix(a_color, u_fog_color, fog);
  gl_Position = u_view_projection * vec4(a_position, 1.0);
}
)";

inline constexpr const char* lit_fragment = R"(#version 330 core
in vec3 v_color;
uniform vec4 u_color;
out vec4 o_color;
void main() {
  o_color = vec4(v_color, u_color.a);
}
)";

// The sky is a dome of directions around the eye whose colours are worked out per vertex: the
// gradient and the sun's glow are smooth, so the pixels only interpolate.
inline constexpr const char* sky_vertex = R"(#version 330 core
layout(location = 0) in vec3 a_direction;
uniform mat4 u_view_projection;
uniform vec3 u_eye;
uniform float u_radius;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform vec3 u_sun_direction;
uniform vec3 u_sun_disc;
out vec3 v_color;
void main() {
  vec3 d = normalize(a_direction);
  vec3 c = d.y >= 0.0 ? mix(u_horizon, u_zenith, pow(d.y, 0.6)) : mix(u_horizon, u_ground, clamp(-d.y * 25.0, 0.0, 1.0));
  float s = max(dot(d, u_sun_direction), 0.0);
  c += u_sun_disc * (pow(s, 12.0) * 0.15);
  v_color = c;
  gl_Position = u_view_projection * vec4(u_eye + d * u_radius, 1.0);
}
)";

// The sky's and the baked geometry's pixels: the vertices' colour, opaque.
inline constexpr const char* opaque_fragment = R"(#version 330 core
in vec3 v_color;
out vec4 o_color;
void main() {
  o_color = vec4(v_color, 1.0);
}
)";

// The sun's disc: a small square facing the eye in the sun's direction, added onto the sky. `v_offset`
// is the offset from the sun's centre on the plane one unit away, where cos(angle)^600 is very nearly
// exp(-300 r^2).
inline constexpr const char* sun_vertex = R"(#version 330 core
uniform mat4 u_view_projection;
uniform vec3 u_eye;
uniform float u_radius;
uniform vec3 u_sun_direction;
uniform float u_half_size;
out vec2 v_offset;
void main() {
  const vec2 corners[6] = vec2[6](vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, -1), vec2(1, 1), vec2(-1, 1));
  vec2 k = corners[gl_VertexID] * u_half_size;
  vec3 side = normalize(abs(u_sun_direction.y) < 0.99 ? cross(u_sun_direction, vec3(0, 1, 0)) : vec3(1, 0, 0));
  vec3 up = cross(side, u_sun_direction);
  v_offset = k;
  vec3 p = u_sun_direction + side * k.x + up * k.y;
  gl_Position = u_view_projection * vec4(u_eye + p * (u_radius / length(p)), 1.0);
}
)";

inline constexpr const char* sun_fragment = R"(#version 330 core
in vec2 v_offset;
uniform vec3 u_sun_disc;
out vec4 o_color;
void main() {
  o_color = vec4(u_sun_disc * (2.0 * exp2(-432.8 * dot(v_offset, v_offset))), 1.0);
}
)";

inline constexpr const char* particle_vertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_corner;
layout(location = 2) in vec4 a_color;
uniform mat4 u_view_projection;
out vec2 v_corner;
out vec4 v_color;
void main() {
  v_corner = a_corner;
  v_color = a_color;
  gl_Position = u_view_projection * vec4(a_position, 1.0);
}
)";

inline constexpr const char* particle_fragment = R"(#version 330 core
in vec2 v_corner;
in vec4 v_color;
out vec4 o_color;
void main() {
  float r = dot(v_corner, v_corner);
  if (r > 1.0) discard;
  o_color = vec4(v_color.rgb, v_color.a * (1.0 - r));
}
)";

}  // namespace platform::shaders
