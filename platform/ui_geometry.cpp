#include "platform/ui_geometry.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "engine/scene/ui_rect.h"

namespace platform {

using engine::vec2;
using engine::vec4;

namespace {
constexpr float two_pi = 6.28318530718f;
}

fill_mode fill_mode_of(const std::string& name) {
  if (name == "horizontal") return fill_mode::horizontal;
  if (name == "vertical") return fill_mode::vertical;
  if (name == "radial") return fill_mode::radial;
  return fill_mode::none;
}

bool may_show(vec4 rect, const engine::canvas_transform& t, float margin, vec4 area) {
  const float x0 = rect.x - margin, y0 = rect.y - margin, x1 = rect.x + rect.z + margin, y1 = rect.y + rect.w + margin;
  vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const vec2 corner : {vec2(x0, y0), vec2(x1, y0), vec2(x0, y1), vec2(x1, y1)}) {
    const vec2 p = t.apply(corner);
    lo = glm::min(lo, p), hi = glm::max(hi, p);
  }
  // A map that went wrong (not finite) is drawn rather than guessed away.
  if (!std::isfinite(lo.x + lo.y + hi.x + hi.y)) return true;
  return hi.x >= area.x && lo.x <= area.x + area.z && hi.y >= area.y && lo.y <= area.y + area.w;
}

void ui_geometry::set_fill(vec4 rect, fill_mode mode, float amount) {
  fill_rect_ = rect;
  fill_kind_ = static_cast<float>(static_cast<int>(mode));
  fill_amount_ = std::clamp(amount, 0.0f, 1.0f);
}

void ui_geometry::set_transform(const ui_transform& t) {
  transform_ = t;
  transformed_ = !t.is_identity();
}

void ui_geometry::vertex(vec2 p, vec2 uv, vec4 c) {
  // Untransformed pieces skip the arithmetic so they land on exactly the coordinates they were given.
  const vec2 q = transformed_ ? transform_.apply(p) : p;
  vertices_.push_back({q.x, q.y, uv.x, uv.y, c.x, c.y, c.z, c.w, fill_rect_.x, fill_rect_.y, fill_rect_.z,
                       fill_rect_.w, fill_kind_, fill_amount_, p.x, p.y});
  clipped_flags_.push_back(clipped_);
}

std::vector<ui_run> ui_geometry::runs() const {
  std::vector<ui_run> out;
  for (std::size_t i = 0; i + 2 < vertices_.size(); i += 3) {
    bool solid = true, opaque = true;
    for (std::size_t k = i; k < i + 3; ++k) {
      const ui_vertex& v = vertices_[k];
      solid = solid && v.u == white_u_ && v.v == white_v_ && v.fill_kind == 0;
      opaque = opaque && v.a >= 1.0f;
    }
    opaque = opaque && solid;
    const bool clipped = clipped_flags_[i];
    if (!out.empty() && out.back().solid == solid && out.back().opaque == opaque && out.back().clipped == clipped)
      out.back().count += 3;
    else
      out.push_back({i, 3, solid, opaque, clipped});
  }
  return out;
}

void ui_geometry::triangle(vec2 a, vec2 b, vec2 c, vec4 color) {
  const vec2 w(white_u_, white_v_);
  vertex(a, w, color);
  vertex(b, w, color);
  vertex(c, w, color);
}

void ui_geometry::quad(vec4 r, vec4 color) {
  const vec2 a(r.x, r.y), b(r.x + r.z, r.y), c(r.x + r.z, r.y + r.w), d(r.x, r.y + r.w);
  triangle(a, b, c, color);
  triangle(a, c, d, color);
}

void ui_geometry::textured_quad(vec4 r, vec4 uv, vec4 color) {
  // Glyph bitmaps run top-down, the canvas bottom-up: the top edge takes the bitmap's first row.
  const vec2 a(r.x, r.y), b(r.x + r.z, r.y), c(r.x + r.z, r.y + r.w), d(r.x, r.y + r.w);
  const vec2 ta(uv.x, uv.w), tb(uv.z, uv.w), tc(uv.z, uv.y), td(uv.x, uv.y);
  vertex(a, ta, color), vertex(b, tb, color), vertex(c, tc, color);
  vertex(a, ta, color), vertex(c, tc, color), vertex(d, td, color);
}

void ui_geometry::line(vec2 a, vec2 b, float thickness, vec4 color) {
  const vec2 d = b - a;
  const float len = glm::length(d);
  if (len <= 0) return;
  const vec2 n = vec2(-d.y, d.x) / len * (thickness * 0.5f);
  triangle(a - n, b - n, b + n, color);
  triangle(a - n, b + n, a + n, color);
}

void ui_geometry::ring(vec2 centre, vec2 inner, vec2 outer, vec4 color, int segments) {
  for (int i = 0; i < segments; ++i) {
    const float a0 = two_pi * static_cast<float>(i) / segments, a1 = two_pi * static_cast<float>(i + 1) / segments;
    const vec2 d0(std::cos(a0), std::sin(a0)), d1(std::cos(a1), std::sin(a1));
    const vec2 o0 = centre + d0 * outer, o1 = centre + d1 * outer;
    if (inner.x <= 0 || inner.y <= 0) {
      triangle(centre, o0, o1, color);
    } else {
      const vec2 i0 = centre + d0 * inner, i1 = centre + d1 * inner;
      triangle(i0, o0, o1, color);
      triangle(i0, o1, i1, color);
    }
  }
}

void ui_geometry::outside_circle(vec4 r, vec2 c, float radius, vec4 color, int segments) {
  const vec2 lo(r.x, r.y), hi(r.x + r.z, r.y + r.w);
  // The angles of the rectangle's corners join the circle's steps, so every band between two steps
  // meets one straight side of the rectangle.
  std::vector<float> angles;
  for (int i = 0; i <= segments; ++i) angles.push_back(two_pi * static_cast<float>(i) / segments);
  for (const vec2 k : {hi, vec2(lo.x, hi.y), lo, vec2(hi.x, lo.y)}) {
    const float a = std::atan2(k.y - c.y, k.x - c.x);
    angles.push_back(a < 0 ? a + two_pi : a);
  }
  std::sort(angles.begin(), angles.end());
  const auto circle_at = [&](float a) { return c + vec2(std::cos(a), std::sin(a)) * radius; };
  const auto edge_at = [&](float a) {
    const vec2 d(std::cos(a), std::sin(a));
    const float tx = d.x > 1e-6f ? (hi.x - c.x) / d.x : d.x < -1e-6f ? (lo.x - c.x) / d.x : 1e9f;
    const float ty = d.y > 1e-6f ? (hi.y - c.y) / d.y : d.y < -1e-6f ? (lo.y - c.y) / d.y : 1e9f;
    return c + d * std::max(std::min(tx, ty), radius);
  };
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    const float a0 = angles[i], a1 = angles[i + 1];
    if (a1 - a0 < 1e-6f) continue;
    triangle(circle_at(a0), edge_at(a0), edge_at(a1), color);
    triangle(circle_at(a0), edge_at(a1), circle_at(a1), color);
  }
}

bool ui_geometry::picture(const std::string& name, vec4 r, vec4 color) {
  const vec2 c(r.x + r.z * 0.5f, r.y + r.w * 0.5f);
  const float s = std::min(r.z, r.w) * 0.5f;  // half the shorter side
  if (name == "circle") {
    ring(c, vec2(0), vec2(r.z, r.w) * 0.5f, color);
  } else if (name == "crosshair") {
    // Four ticks around an open centre and a dot, so the target itself stays visible.
    const float t = std::max(2.0f, s * 0.06f), gap = s * 0.25f;
    line(c + vec2(gap, 0), c + vec2(s, 0), t, color);
    line(c - vec2(gap, 0), c - vec2(s, 0), t, color);
    line(c + vec2(0, gap), c + vec2(0, s), t, color);
    line(c - vec2(0, gap), c - vec2(0, s), t, color);
    ring(c, vec2(0), vec2(t * 0.8f), color, 12);
  } else if (name == "scope") {
    const vec4 black(0, 0, 0, color.w);
    // Black reaches the screen's edges even when the picture's rectangle is smaller than the canvas,
    // and still when the picture is shrunk or turned: the screen's corners are taken back to where
    // the picture is laid out.
    const vec2 screen_lo(screen_.x, screen_.y), screen_hi(screen_.x + screen_.z, screen_.y + screen_.w);
    vec2 lo = glm::min(vec2(r.x, r.y), screen_lo), hi = glm::max(vec2(r.x + r.z, r.y + r.w), screen_hi);
    if (transformed_ && transform_.determinant() != 0.0f) {
      const ui_transform back = transform_.inverse();
      for (const vec2 k : {screen_lo, vec2(screen_hi.x, screen_lo.y), screen_hi, vec2(screen_lo.x, screen_hi.y)}) {
        const vec2 p = back.apply(k);
        lo = glm::min(lo, p), hi = glm::max(hi, p);
      }
    }
    constexpr int rim_segments = 64;
    outside_circle(vec4(lo, hi - lo), c, s, black, rim_segments);
    // A dark rim, thick outer posts and fine centre lines with mil dots, as a rifle scope's reticle.
    // The rim's straight edges reach past the surround's inner corners, so no sliver of the view
    // shows between them (it flickered as a dashed seam while the recoil scaled the lens tint).
    ring(c, vec2(s * 0.97f), vec2(s * 1.01f), black, rim_segments);
    const float fine = std::max(1.5f, s * 0.004f), post = s * 0.03f;
    const vec4 ink(color.x * 0.05f, color.y * 0.05f, color.z * 0.05f, color.w);
    for (const vec2 d : {vec2(1, 0), vec2(-1, 0), vec2(0, 1), vec2(0, -1)}) {
      line(c + d * (s * 0.55f), c + d * s, post, ink);
      line(c, c + d * (s * 0.55f), fine, ink);
      for (int k = 1; k <= 4; ++k) ring(c + d * (s * 0.11f * static_cast<float>(k)), vec2(0), vec2(fine * 1.6f), ink, 10);
    }
  } else if (name == "scope_icon") {
    // A scope seen end on: its tube's ring and a reticle with an open centre.
    const float t = std::max(2.0f, s * 0.09f);
    ring(c, vec2(s * 0.72f), vec2(s * 0.72f + t), color);
    for (const vec2 d : {vec2(1, 0), vec2(-1, 0), vec2(0, 1), vec2(0, -1)})
      line(c + d * (s * 0.25f), c + d * (s * 0.95f), t * 0.8f, color);
    ring(c, vec2(0), vec2(t * 0.7f), color, 12);
  } else if (name == "reload_icon") {
    // Two turns of an arrow round a cartridge: take the empty magazine out, put a full one in.
    const float t = std::max(2.0f, s * 0.11f);
    const int steps = 20;
    for (int half = 0; half < 2; ++half) {
      const float from = static_cast<float>(half) * 3.14159265f + 0.35f, to = from + 2.45f;
      vec2 prev = c + vec2(std::cos(from), std::sin(from)) * (s * 0.8f);
      for (int i = 1; i <= steps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / steps;
        const vec2 p = c + vec2(std::cos(a), std::sin(a)) * (s * 0.8f);
        line(prev, p, t, color);
        prev = p;
      }
      const vec2 tip_dir(-std::sin(to), std::cos(to));
      const vec2 out(std::cos(to), std::sin(to));
      triangle(prev + tip_dir * (s * 0.28f), prev + out * (s * 0.2f), prev - out * (s * 0.2f), color);
    }
    quad(vec4(c.x - s * 0.14f, c.y - s * 0.38f, s * 0.28f, s * 0.5f), color);
    ring(c + vec2(0, s * 0.16f), vec2(0), vec2(s * 0.14f), color, 12);
  } else if (name == "hit_marker") {
    const float t = std::max(2.0f, s * 0.12f);
    for (const vec2 d : {vec2(1, 1), vec2(-1, 1), vec2(-1, -1), vec2(1, -1)})
      line(c + d * (s * 0.3f), c + d * (s * 0.75f), t, color);
  } else if (name == "alarm") {
    // A warning triangle with an exclamation mark.
    const vec2 top = c + vec2(0, s * 0.95f), left = c + vec2(-s, -s * 0.8f), right = c + vec2(s, -s * 0.8f);
    triangle(left, right, top, color);
    const vec4 ink(0.1f, 0.05f, 0.0f, color.w);
    line(c + vec2(0, s * 0.45f), c + vec2(0, -s * 0.25f), s * 0.16f, ink);
    ring(c + vec2(0, -s * 0.52f), vec2(0), vec2(s * 0.1f), ink, 12);
  } else {
    return false;
  }
  return true;
}

}  // namespace platform
