#include <algorithm>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "platform/mesh_data.h"
#include "platform/water_surface.h"

namespace {

using platform::mesh_data;

// Every triangle must wind outward (the renderer culls by winding) and its vertex normals must
// agree with the face, or lighting and culling both break.
void expect_outward(const mesh_data& m, const char* what) {
  ASSERT_FALSE(m.indices.empty()) << what;
  ASSERT_EQ(m.indices.size() % 3, 0u) << what;
  for (std::size_t i = 0; i < m.indices.size(); i += 3) {
    const auto& a = m.vertices[m.indices[i]];
    const auto& b = m.vertices[m.indices[i + 1]];
    const auto& c = m.vertices[m.indices[i + 2]];
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    ASSERT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << what << " triangle " << i / 3;
  }
}

TEST(MeshData, PrimitivesWindOutward) {
  expect_outward(platform::box_mesh(), "box");
  expect_outward(platform::sphere_mesh(16, 8), "sphere");
  expect_outward(platform::hemisphere_mesh(16, 4, true), "upper half sphere");
  expect_outward(platform::hemisphere_mesh(16, 4, false), "lower half sphere");
  expect_outward(platform::cylinder_mesh(16), "cylinder");
  expect_outward(platform::plane_mesh(), "plane");
}

TEST(MeshData, PrimitivesSpanTheUnitBox) {
  for (const mesh_data& m : {platform::box_mesh(), platform::sphere_mesh(16, 8), platform::cylinder_mesh(16)}) {
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const auto& v : m.vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
    EXPECT_NEAR(lo.x, -0.5f, 1e-4f);
    EXPECT_NEAR(hi.y, 0.5f, 1e-4f);
    EXPECT_NEAR(hi.z, 0.5f, 1e-2f);
  }
}

TEST(MeshData, TerrainFollowsTheSamplesWithSlopeNormals) {
  // A ramp rising 1 per cell along x: the normal leans back against the slope, at 45 degrees.
  const int cols = 5, rows = 3;
  std::vector<float> h;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) h.push_back(static_cast<float>(c));
  const mesh_data m = platform::terrain_mesh(cols, rows, 2.0f, h);
  expect_outward(m, "terrain");
  ASSERT_EQ(m.vertices.size(), 15u);
  EXPECT_EQ(m.vertices[7].position, glm::vec3(4.0f, 2.0f, 2.0f));  // sample (2, 1)
  const glm::vec3 n = m.vertices[7].normal;
  EXPECT_NEAR(n.x, -0.4472f, 1e-3f);
  EXPECT_NEAR(n.y, 0.8944f, 1e-3f);
  EXPECT_NEAR(n.z, 0.0f, 1e-5f);
}

TEST(MeshData, FlatTerrainMergesIntoFewQuadsAndBumpsStayDetailed) {
  std::vector<float> flat(17 * 17, 0.0f);
  EXPECT_EQ(platform::terrain_mesh(17, 17, 1.0f, flat).indices.size(), 4u * 6u);  // four 8x8 quads
  std::vector<float> bumpy = flat;
  bumpy[8 * 17 + 8] = 1.0f;  // one raised sample in the middle
  const mesh_data m = platform::terrain_mesh(17, 17, 1.0f, bumpy);
  // Every cell touching the raised sample keeps its own two triangles.
  EXPECT_GE(m.indices.size(), 4u * 6u + 4u * 6u);
  float top = 0;
  for (std::uint32_t i : m.indices) top = std::max(top, m.vertices[i].position.y);
  EXPECT_EQ(top, 1.0f);
}

// The sky is drawn instead of clearing the screen: a direction the dome misses would show the
// previous frame.
TEST(MeshData, SkyDomeCoversEveryDirectionAndFacesTheViewer) {
  const mesh_data m = platform::sky_dome_mesh(48);
  expect_outward(m, "sky dome");  // its normals point inward, at the viewer
  for (const auto& v : m.vertices) ASSERT_NEAR(glm::length(v.position), 1.0f, 1e-5f);
  const auto hit = [&](glm::vec3 d) {
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
      const glm::vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                      c = m.vertices[m.indices[i + 2]].position;
      const glm::vec3 e1 = b - a, e2 = c - a, p = glm::cross(d, e2);
      const float det = glm::dot(e1, p);
      if (std::abs(det) < 1e-9f) continue;
      const glm::vec3 t = -a;
      const float u = glm::dot(t, p) / det, v = glm::dot(d, glm::cross(t, e1)) / det;
      if (u >= -1e-5f && v >= -1e-5f && u + v <= 1 + 1e-5f && glm::dot(glm::cross(t, e1), e2) / det > 0) return true;
    }
    return false;
  };
  // Evenly spread directions, the poles, and a ring just above and below the horizon.
  std::vector<glm::vec3> dirs = {{0, 1, 0}, {0, -1, 0}};
  for (int i = 0; i < 600; ++i) {
    const float y = 1 - 2 * (static_cast<float>(i) + 0.5f) / 600, r = std::sqrt(1 - y * y), a = 2.39996323f * static_cast<float>(i);
    dirs.emplace_back(r * std::cos(a), y, r * std::sin(a));
  }
  for (int i = 0; i < 97; ++i)
    for (const float y : {0.002f, -0.002f})
      dirs.push_back(glm::normalize(glm::vec3(std::cos(0.0648f * static_cast<float>(i)), y, std::sin(0.0648f * static_cast<float>(i)))));
  for (const glm::vec3& d : dirs) ASSERT_TRUE(hit(d)) << d.x << " " << d.y << " " << d.z;
}

TEST(MeshData, SkyDomeRingsCrowdAtTheHorizon) {
  // Colours are interpolated between rings, and the sky's gradient and the haze below the horizon
  // change within a few degrees of it.
  const mesh_data m = platform::sky_dome_mesh(16);
  std::vector<float> elevations;
  for (const auto& v : m.vertices) elevations.push_back(glm::degrees(std::asin(std::clamp(v.position.y, -1.0f, 1.0f))));
  std::sort(elevations.begin(), elevations.end());
  elevations.erase(std::unique(elevations.begin(), elevations.end(), [](float a, float b) { return std::abs(a - b) < 1e-3f; }),
                   elevations.end());
  EXPECT_TRUE(std::any_of(elevations.begin(), elevations.end(), [](float e) { return std::abs(e) < 1e-3f; }));
  for (std::size_t i = 0; i + 1 < elevations.size(); ++i)
    if (std::abs(elevations[i]) <= 2.5f && std::abs(elevations[i + 1]) <= 2.5f) {
      EXPECT_LE(elevations[i + 1] - elevations[i], 1.5f) << "between " << elevations[i] << " and " << elevations[i + 1];
    }
}

TEST(MeshData, MalformedHeightFieldGivesNoMesh) {
  EXPECT_TRUE(platform::terrain_mesh(3, 3, 1.0f, std::vector<float>(8, 0.0f)).indices.empty());
  EXPECT_TRUE(platform::terrain_mesh(1, 3, 1.0f, std::vector<float>(3, 0.0f)).indices.empty());
  EXPECT_TRUE(platform::terrain_mesh(3, 3, 0.0f, std::vector<float>(9, 0.0f)).indices.empty());
}

TEST(MeshData, WaterGridCoversTheUnitSquareFacingUp) {
  // The sheet is scaled to its river; a grid that missed an edge or faced down would leave a gap or,
  // lit from below, a black stripe.
  const mesh_data m = platform::water_grid_mesh(3, 5);
  expect_outward(m, "water grid");
  EXPECT_EQ(m.indices.size(), 3u * 5u * 2u * 3u);
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (const auto& v : m.vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
  EXPECT_EQ(lo, glm::vec3(-0.5f, 0.0f, -0.5f));
  EXPECT_EQ(hi, glm::vec3(0.5f, 0.0f, 0.5f));
  EXPECT_FALSE(platform::water_grid_mesh(0, -2).indices.empty());
}

TEST(MeshData, WaterCellsFollowTheSheetsSize) {
  // About one cell per four metres, never none, and a cap so a huge lake costs no more than a river.
  const struct {
    float extent;
    int cells;
  } cases[] = {{0.0f, 1}, {-5.0f, 1}, {std::nanf(""), 1}, {3.9f, 1}, {4.1f, 2}, {25.0f, 7}, {300.0f, 64}, {1e9f, 64}};
  for (const auto& c : cases) EXPECT_EQ(platform::water_cells_for(c.extent), c.cells) << c.extent;
}

}  // namespace

namespace {
// Every edge inside the field is shared by exactly two triangles, one each way: no hairline opens
// where a large block meets smaller ones.
void expect_watertight(const mesh_data& m, int columns, int rows, const char* what) {
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
  for (std::size_t i = 0; i < m.indices.size(); i += 3)
    for (int k = 0; k < 3; ++k) ++edges[{m.indices[i + k], m.indices[i + (k + 1) % 3]}];
  const auto on_border = [&](std::uint32_t a, std::uint32_t b) {
    const int ca = static_cast<int>(a) % columns, ra = static_cast<int>(a) / columns;
    const int cb = static_cast<int>(b) % columns, rb = static_cast<int>(b) / columns;
    return (ca == cb && (ca == 0 || ca == columns - 1)) || (ra == rb && (ra == 0 || ra == rows - 1));
  };
  int open = 0;
  for (const auto& [e, n] : edges) {
    EXPECT_EQ(n, 1) << what;
    if (!edges.contains({e.second, e.first}) && !on_border(e.first, e.second)) ++open;
  }
  EXPECT_EQ(open, 0) << what;
}
}  // namespace

TEST(MeshData, TerrainHasNoCracksWhereBlocksOfTwoSizesMeet) {
  // Flat ground with a hill in one corner: the flat part takes large blocks, the hill small ones.
  const int cols = 41, rows = 33;
  std::vector<float> h(cols * rows, 2.0f);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if (c > 20 && r > 12) h[r * cols + c] += 3.0f * std::sin(c * 0.7f) * std::cos(r * 0.5f);
  expect_watertight(platform::terrain_mesh(cols, rows, 2.0f, h), cols, rows, "whole");
  expect_watertight(platform::terrain_mesh_seen_from(cols, rows, 2.0f, h, glm::vec3(0, 30, 0), 0.01f), cols, rows,
                    "seen from a corner");
}

TEST(MeshData, TerrainSeenFromAfarHasFewerTrianglesFarOnly) {
  const int cols = 65, rows = 65;
  std::vector<float> h(cols * rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) h[r * cols + c] = 1.5f * std::sin(c * 0.3f) + std::cos(r * 0.4f);
  const mesh_data whole = platform::terrain_mesh(cols, rows, 4.0f, h);
  const mesh_data seen = platform::terrain_mesh_seen_from(cols, rows, 4.0f, h, glm::vec3(0, 20, 0), 0.002f);
  EXPECT_LT(seen.indices.size(), whole.indices.size() * 3 / 4);
  // Around the eye every cell keeps its own two triangles.
  const auto cells_near = [&](const mesh_data& m) {
    int n = 0;
    for (std::size_t i = 0; i < m.indices.size(); i += 3)
      if (m.vertices[m.indices[i]].position.x < 12.0f && m.vertices[m.indices[i]].position.z < 12.0f) ++n;
    return n;
  };
  EXPECT_EQ(cells_near(seen), cells_near(whole));
}
