#include "platform/mesh_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace platform {

using engine::vec3;

namespace {
constexpr float pi = 3.14159265358979f;

// Keeps the outward rule whichever way the caller listed the corners.
void add_triangle(mesh_data& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, vec3 outward) {
  const vec3 n = glm::cross(m.vertices[b].position - m.vertices[a].position,
                            m.vertices[c].position - m.vertices[a].position);
  // A negative dot product means the corners run the wrong way round for the given side, and
  // swapping two of them flips it. Only the sign matters, so outward need not have unit length.
  if (glm::dot(n, outward) < 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

// A latitude band grid of the unit-diameter sphere between two polar angles.
mesh_data sphere_band(int segments, int rings, float theta0, float theta1) {
  mesh_data m;
  for (int r = 0; r <= rings; ++r) {
    const float theta = theta0 + (theta1 - theta0) * static_cast<float>(r) / rings;
    for (int s = 0; s <= segments; ++s) {
      const float phi = 2 * pi * static_cast<float>(s) / segments;
      // theta is measured down from +y, so 0 is the top pole and pi the bottom one; n serves as
      // both direction and smooth normal.
      const vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
      m.vertices.push_back({n * 0.5f, n});
    }
  }
  const auto at = [&](int r, int s) { return static_cast<std::uint32_t>(r * (segments + 1) + s); };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const vec3 out = m.vertices[at(r, s)].normal + m.vertices[at(r + 1, s + 1)].normal;
      // Skip the slivers at the poles, where two corners coincide.
      if (glm::length(m.vertices[at(r, s)].position - m.vertices[at(r, s + 1)].position) > 1e-6f)
        add_triangle(m, at(r, s), at(r, s + 1), at(r + 1, s + 1), out);
      // A length test, because the sine of the float pi is not exactly zero and the bottom pole's
      // corners differ by a hair. The check above drops the top pole's sliver and this one the
      // bottom's, leaving one triangle per cell there.
      if (glm::length(m.vertices[at(r + 1, s)].position - m.vertices[at(r + 1, s + 1)].position) > 1e-6f)
        add_triangle(m, at(r, s), at(r + 1, s + 1), at(r + 1, s), out);
    }
  return m;
}
}  // namespace

mesh_data box_mesh() {
  mesh_data m;
  const vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const vec3& n : normals) {
    // Two axes spanning the face.
    const vec3 u = std::abs(n.y) > 0.5f ? vec3(1, 0, 0) : vec3(0, 1, 0);
    // For the +x face u is +y and v is +z. u is perpendicular to n for all six normals, so v has
    // unit length.
    const vec3 v = glm::cross(n, u);
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    // Faces do not share vertices since their normals differ, which gives 24 vertices in all.
    for (const auto& [a, b] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}})
      m.vertices.push_back({(n + u * a + v * b) * 0.5f, n});
    add_triangle(m, base, base + 1, base + 2, n);
    add_triangle(m, base, base + 2, base + 3, n);
  }
  return m;
}

mesh_data sphere_mesh(int segments, int rings) { return sphere_band(segments, rings, 0.0f, pi); }

mesh_data hemisphere_mesh(int segments, int rings, bool upper) {
  return upper ? sphere_band(segments, rings, 0.0f, pi / 2) : sphere_band(segments, rings, pi / 2, pi);
}

mesh_data cylinder_mesh(int segments) {
  mesh_data m;
  for (int s = 0; s <= segments; ++s) {
    const float phi = 2 * pi * static_cast<float>(s) / segments;
    const vec3 n(std::cos(phi), 0, std::sin(phi));
    m.vertices.push_back({n * 0.5f + vec3(0, -0.5f, 0), n});
    m.vertices.push_back({n * 0.5f + vec3(0, 0.5f, 0), n});
  }
  for (int s = 0; s < segments; ++s) {
    const auto i = static_cast<std::uint32_t>(2 * s);
    const vec3 out = m.vertices[i].normal + m.vertices[i + 2].normal;
    add_triangle(m, i, i + 2, i + 3, out);
    add_triangle(m, i, i + 3, i + 1, out);
  }
  for (const float y : {-0.5f, 0.5f}) {
    const vec3 n(0, y * 2, 0);
    const auto centre = static_cast<std::uint32_t>(m.vertices.size());
    // The caps get vertices of their own because their normals point along y, while the side's
    // point outward from the axis.
    m.vertices.push_back({vec3(0, y, 0), n});
    for (int s = 0; s <= segments; ++s) {
      const float phi = 2 * pi * static_cast<float>(s) / segments;
      m.vertices.push_back({vec3(std::cos(phi) * 0.5f, y, std::sin(phi) * 0.5f), n});
    }
    for (int s = 0; s < segments; ++s)
      add_triangle(m, centre, centre + 1 + s, centre + 2 + s, n);
  }
  return m;
}

mesh_data plane_mesh() {
  mesh_data m;
  const vec3 n(0, 1, 0);
  for (const auto& [x, z] : {std::pair{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}})
    m.vertices.push_back({vec3(x, 0, z), n});
  add_triangle(m, 0, 1, 2, n);
  add_triangle(m, 0, 2, 3, n);
  return m;
}

mesh_data sky_dome_mesh(int segments) {
  // Elevations in degrees, pole to pole. The sky brightens steeply within a few degrees of the
  // horizon and the haze below it is only a couple of degrees deep: colours interpolated between
  // rings stay true there only when the rings are close.
  static constexpr float elevations[] = {90, 70, 52, 38, 27, 19, 13, 8.5f, 5.5f, 3.5f, 2, 1, 0.4f, 0,
                                         -0.6f, -1.3f, -2.3f, -4, -10, -30, -60, -90};
  mesh_data m;
  const int rings = static_cast<int>(std::size(elevations));
  for (int r = 0; r < rings; ++r) {
    const float e = elevations[r] * pi / 180.0f;
    for (int s = 0; s <= segments; ++s) {
      const float phi = 2 * pi * static_cast<float>(s) / segments;
      const vec3 d(std::cos(e) * std::cos(phi), std::sin(e), std::cos(e) * std::sin(phi));
      m.vertices.push_back({d, -d});
    }
  }
  const auto at = [&](int r, int s) { return static_cast<std::uint32_t>(r * (segments + 1) + s); };
  for (int r = 0; r + 1 < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const vec3 in = m.vertices[at(r, s)].normal + m.vertices[at(r + 1, s + 1)].normal;
      // The top ring is a single point, so this triangle would have no area there; the check below
      // does the same for the bottom ring.
      if (r > 0) add_triangle(m, at(r, s), at(r, s + 1), at(r + 1, s + 1), in);
      if (r + 2 < rings) add_triangle(m, at(r, s), at(r + 1, s + 1), at(r + 1, s), in);
    }
  return m;
}

namespace {
// `allowed(c0, r0, c1, r1, h)` is how far the samples of that block may lie from its corners' plane.
template <class tolerance_of>
mesh_data terrain_blocks(int columns, int rows, float cell, const std::vector<float>& heights, int max_quad,
                         const tolerance_of& allowed) {
  mesh_data m;
  if (columns < 2 || rows < 2 || cell <= 0 ||
      heights.size() != static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
    return m;
  const auto h = [&](int c, int r) {
    c = std::clamp(c, 0, columns - 1);
    r = std::clamp(r, 0, rows - 1);
    return heights[static_cast<std::size_t>(r) * columns + c];
  };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      // Central differences (one-sided at the border) give the slope along x and z.
      const float dx = (h(c + 1, r) - h(c - 1, r)) / (cell * static_cast<float>(std::min(c + 1, columns - 1) - std::max(c - 1, 0)));
      const float dz = (h(c, r + 1) - h(c, r - 1)) / (cell * static_cast<float>(std::min(r + 1, rows - 1) - std::max(r - 1, 0)));
      m.vertices.push_back({vec3(c * cell, h(c, r), r * cell), glm::normalize(vec3(-dx, 1.0f, -dz))});
    }
  const auto at = [&](int c, int r) { return static_cast<std::uint32_t>(r * columns + c); };
  // Software rasterisers pay per triangle edge, so flat stretches become one quad of up to
  // max_quad cells: a block is kept whole when every sample in it lies on the plane of its corners.
  const auto planar = [&](int c0, int r0, int c1, int r1) {
    const float tolerance = allowed(c0, r0, c1, r1, h);
    const float h00 = h(c0, r0), dc = (h(c1, r0) - h00) / static_cast<float>(c1 - c0),
                dr = (h(c0, r1) - h00) / static_cast<float>(r1 - r0);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c)
        if (std::abs(h(c, r) - (h00 + dc * static_cast<float>(c - c0) + dr * static_cast<float>(r - r0))) > tolerance)
          return false;
    return true;
  };
  std::vector<std::array<int, 4>> blocks;
  const auto split = [&](auto& self, int c0, int r0, int c1, int r1) -> void {
    if ((c1 - c0 == 1 && r1 - r0 == 1) || (c1 - c0 <= max_quad && r1 - r0 <= max_quad && planar(c0, r0, c1, r1))) {
      blocks.push_back({c0, r0, c1, r1});
      return;
    }
    const int cm = c1 - c0 > 1 ? (c0 + c1) / 2 : c1, rm = r1 - r0 > 1 ? (r0 + r1) / 2 : r1;
    self(self, c0, r0, cm, rm);
    if (cm < c1) self(self, cm, r0, c1, rm);
    if (rm < r1) self(self, c0, rm, cm, r1);
    if (cm < c1 && rm < r1) self(self, cm, rm, c1, r1);
  };
  split(split, 0, 0, columns - 1, rows - 1);
  // A large block's edge passes the corners of the smaller blocks beside it: it takes them into its
  // outline, or the ground would open a hairline to the sky at every such corner.
  std::vector<char> corner(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
  for (const auto& [c0, r0, c1, r1] : blocks)
    for (const std::uint32_t i : {at(c0, r0), at(c1, r0), at(c1, r1), at(c0, r1)}) corner[i] = 1;
  std::vector<std::uint32_t> outline, low, high;
  for (const auto& [c0, r0, c1, r1] : blocks) {
    outline.clear();
    for (int c = c0; c < c1; ++c)
      if (corner[at(c, r0)]) outline.push_back(at(c, r0));
    for (int r = r0; r < r1; ++r)
      if (corner[at(c1, r)]) outline.push_back(at(c1, r));
    for (int c = c1; c > c0; --c)
      if (corner[at(c, r1)]) outline.push_back(at(c, r1));
    for (int r = r1; r > r0; --r)
      if (corner[at(c0, r)]) outline.push_back(at(c0, r));
    if (outline.size() == 4) {
      add_triangle(m, outline[0], outline[1], outline[2], vec3(0, 1, 0));
      add_triangle(m, outline[0], outline[2], outline[3], vec3(0, 1, 0));
    } else if (c1 - c0 >= 2 && r1 - r0 >= 2) {
      // A fan round a sample inside the block reaches every point of its outline.
      const std::uint32_t centre = at((c0 + c1) / 2, (r0 + r1) / 2);
      for (std::size_t k = 0; k < outline.size(); ++k)
        add_triangle(m, centre, outline[k], outline[(k + 1) % outline.size()], vec3(0, 1, 0));
    } else {
      // A block one cell across: its two long sides zipped together, nearest points first.
      const bool across_c = c1 - c0 == 1;
      const int length = across_c ? r1 - r0 : c1 - c0;
      low.clear(), high.clear();
      for (int t = 0; t <= length; ++t) {
        const std::uint32_t a = across_c ? at(c0, r0 + t) : at(c0 + t, r0);
        const std::uint32_t b = across_c ? at(c1, r0 + t) : at(c0 + t, r1);
        if (corner[a]) low.push_back(a);
        if (corner[b]) high.push_back(b);
      }
      const auto along = [&](std::uint32_t i) { return across_c ? i / columns : i % columns; };
      std::size_t i = 0, j = 0;
      while (i + 1 < low.size() || j + 1 < high.size()) {
        if (j + 1 >= high.size() || (i + 1 < low.size() && along(low[i + 1]) <= along(high[j + 1]))) {
          add_triangle(m, low[i], high[j], low[i + 1], vec3(0, 1, 0));
          ++i;
        } else {
          add_triangle(m, low[i], high[j], high[j + 1], vec3(0, 1, 0));
          ++j;
        }
      }
    }
  }
  return m;
}
}  // namespace

mesh_data terrain_mesh(int columns, int rows, float cell, const std::vector<float>& heights, float tolerance,
                       int max_quad) {
  return terrain_blocks(columns, rows, cell, heights, max_quad,
                        [tolerance](int, int, int, int, const auto&) { return tolerance; });
}

mesh_data terrain_mesh_seen_from(int columns, int rows, float cell, const std::vector<float>& heights, vec3 eye,
                                 float error_per_metre, float tolerance, int max_quad) {
  return terrain_blocks(columns, rows, cell, heights, max_quad, [&](int c0, int r0, int c1, int r1, const auto& h) {
    // The nearest point of the block's ground to the eye, at the height of its first corner.
    const float x = std::clamp(eye.x, static_cast<float>(c0) * cell, static_cast<float>(c1) * cell);
    const float z = std::clamp(eye.z, static_cast<float>(r0) * cell, static_cast<float>(r1) * cell);
    return tolerance + error_per_metre * glm::length(vec3(x, h(c0, r0), z) - eye);
  });
}

}  // namespace platform
