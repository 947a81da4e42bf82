#pragma once
// GLSL 330 core sources of the renderer's programs.

namespace platform::shaders {

// Fog and the terrain's ground patches are worked out per vertex: software rasterisers pay for every
// instruction per pixel, and both vary slowly across a triangle.
inline constexpr const char* lit_vertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform mat4 u_view_projection;
uniform vec3 u_camera;
uniform float u_fog_density;
uniform int u_terrain;
out vec3 v_normal;
out vec3 v_tint;
out float v_fog;
float hash(vec2 p) {
  vec3 q = fract(vec3(p.xyx) * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}
float noise(vec2 p) {
  vec2 i = floor(p), f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1, 0)), f.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), f.x), f.y);
}
void main() {
  vec4 w = u_model * vec4(a_position, 1.0);
  v_normal = u_normal_matrix * a_normal;
  v_tint = vec3(1.0);
  if (u_terrain == 1) {
    // Patches of lighter and darker ground, and bare earth on slopes, so terrain reads as a surface.
    float v = 0.6 * noise(w.xz * 0.18) + 0.4 * noise(w.xz * 0.7);
    v_tint = vec3(0.78 + 0.44 * v);
    v_tint *= mix(vec3(1.0), vec3(1.15, 0.95, 0.7), clamp((1.0 - normalize(v_normal).y) * 4.0 - 0.4, 0.0, 1.0));
  }
  v_fog = 1.0 - exp(-length(w.xyz - u_camera) * u_fog_density);
  gl_Position = u_view_projection * w;
}
)";

inline constexpr const char* lit_fragment = R"(#version 330 core
in vec3 v_normal;
in vec3 v_tint;
in float v_fog;
uniform vec4 u_color;
uniform vec3 u_sun_direction;
uniform vec3 u_sun_color;
uniform vec3 u_sky_ambient;
uniform vec3 u_ground_ambient;
uniform vec3 u_fog_color;
uniform int u_unlit;
out vec4 o_color;
void main() {
  vec3 base = u_color.rgb * v_tint;
  vec3 lit = base;
  if (u_unlit == 0) {
    vec3 n = normalize(v_normal);
    vec3 ambient = mix(u_ground_ambient, u_sky_ambient, n.y * 0.5 + 0.5);
    lit = base * (u_sun_color * max(dot(n, u_sun_direction), 0.0) + ambient);
  }
  o_color = vec4(mix(lit, u_fog_color, v_fog), u_color.a);
}
)";

// One triangle covering the screen at the far plane: drawn after the solid world, it shades only
// the pixels nothing covered.
inline constexpr const char* sky_vertex = R"(#version 330 core
out vec2 v_ndc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  v_ndc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* sky_fragment = R"(#version 330 core
in vec2 v_ndc;
uniform mat4 u_inverse_view_projection;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform vec3 u_sun_direction;
out vec4 o_color;
void main() {
  vec4 a = u_inverse_view_projection * vec4(v_ndc, -1.0, 1.0);
  vec4 b = u_inverse_view_projection * vec4(v_ndc, 1.0, 1.0);
  vec3 d = normalize(b.xyz / b.w - a.xyz / a.w);
  vec3 c = d.y >= 0.0 ? mix(u_horizon, u_zenith, pow(d.y, 0.6)) : mix(u_horizon, u_ground, clamp(-d.y * 25.0, 0.0, 1.0));
  float s = max(dot(d, u_sun_direction), 0.0);
  c += vec3(1.0, 0.9, 0.7) * (pow(s, 600.0) * 2.0 + pow(s, 12.0) * 0.15);
  o_color = vec4(c, 1.0);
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
