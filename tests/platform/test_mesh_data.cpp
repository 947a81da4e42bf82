#include <gtest/gtest.h>

#include "platform/mesh_data.h"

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

TEST(MeshData, MalformedHeightFieldGivesNoMesh) {
  EXPECT_TRUE(platform::terrain_mesh(3, 3, 1.0f, std::vector<float>(8, 0.0f)).indices.empty());
  EXPECT_TRUE(platform::terrain_mesh(1, 3, 1.0f, std::vector<float>(3, 0.0f)).indices.empty());
  EXPECT_TRUE(platform::terrain_mesh(3, 3, 0.0f, std::vector<float>(9, 0.0f)).indices.empty());
}

}  // namespace
