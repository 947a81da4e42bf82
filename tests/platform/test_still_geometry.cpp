/*
 * Draws small scenes through still_geometry frame by frame and checks when items are merged into
 * the mesh of their cell, when they leave it and when it is built again. In a frame each item is
 * put to still(), those it accepts are handed over with keep(), and finish() then brings the cells
 * up to date. The answers depend on earlier frames, so each test feeds one fixture several frames
 * before it looks at cells(). The last test calls bake_parts directly and compares its colours and
 * positions with values worked out here.
 */
#include <gtest/gtest.h>

#include "platform/still_geometry.h"

namespace {

using engine::vec3;
using platform::primitive;
using platform::still_geometry;

engine::draw_item box_at(std::uint64_t key, vec3 at) {
  engine::draw_item d;
  d.key = key;
  d.shape = "box";
  d.world = glm::translate(glm::mat4(1.0f), at);
  d.color = engine::vec4(0.5f, 0.4f, 0.3f, 1.0f);
  return d;
}

// A scene's frames as the renderer hands them over: every item asked, the still ones kept.
struct still_fixture {
  // With these arguments an item that does not change is first accepted in its third frame, and
  // boxes at x = 2 and x = 5 share cell {0, 0} while one at x = 60 does not. The frame counts and
  // cell keys in the tests rest on this.
  still_geometry still{3, 24.0f};
  std::array<platform::unit_shapes, platform::detail_levels> shapes = platform::unit_shapes_by_detail();
  engine::outdoor_look look;

  // Returns which of the items were drawn from their cells.
  std::vector<bool> frame(const std::vector<engine::draw_item>& items) {
    std::vector<bool> merged;
    for (const engine::draw_item& d : items) {
      std::vector<platform::draw_part> parts;
      // The parts are made with an identity matrix, in the item's own space, because keep() gets
      // the world matrix separately. Putting it in here too would place the item twice.
      platform::primitive_parts(d.shape, d.size, glm::mat4(1.0f), d.color, parts);
      // Asked for each item in each frame, also while the answer is no: the frames stood still are
      // counted across these calls, and an item left out for a frame counts as gone.
      merged.push_back(still.still(d));
      if (merged.back()) still.keep(d.key, d.world, d.unlit, parts);
    }
    // Comes after the loop, when all the kept items of this frame are known.
    still.finish(look, shapes, vec3(0.0f));
    return merged;
  }
};

TEST(StillGeometry, ItemsJoinTheirCellOnceTheyHaveStoodStill) {
  still_fixture f;
  const std::vector<engine::draw_item> items{box_at(1, vec3(2, 0, 3)), box_at(2, vec3(5, 0, 1)), box_at(3, vec3(60, 0, 3))};
  EXPECT_EQ(f.frame(items), std::vector<bool>({false, false, false}));
  EXPECT_EQ(f.frame(items), std::vector<bool>({false, false, false}));
  EXPECT_TRUE(f.still.cells().empty());
  EXPECT_EQ(f.frame(items), std::vector<bool>({true, true, true}));
  // The two near boxes share a cell, the far one has its own.
  ASSERT_EQ(f.still.cells().size(), 2u);
  const auto& near = f.still.cells().at({0, 0});
  EXPECT_EQ(near.keys, std::vector<std::uint64_t>({1, 2}));
  // A box has 6 faces of 2 triangles, so 36 indices.
  EXPECT_EQ(near.meshes[0].indices.size(), 2u * 36u);
  // The bounds enclose whole boxes, not just their centres: half a unit around x = 2 and 5 and z =
  // 3 and 1 gives 1.5 to 5.5 and 0.5 to 3.5.
  EXPECT_EQ(near.low, vec3(1.5f, -0.5f, 0.5f));
  EXPECT_EQ(near.high, vec3(5.5f, 0.5f, 3.5f));
  // Standing on, nothing is built again.
  const std::uint64_t revision = near.revision;
  f.frame(items);
  EXPECT_EQ(f.still.cells().at({0, 0}).revision, revision);
}

TEST(StillGeometry, WhatMovesOrGoesIsDrawnByItselfFromThenOn) {
  struct change_case {
    const char* what;
    bool hide;  // gone for a frame rather than moved
  };
  for (const change_case c : {change_case{"moved", false}, change_case{"hidden for a frame", true}}) {
    still_fixture f;
    std::vector<engine::draw_item> items{box_at(1, vec3(2, 0, 3)), box_at(2, vec3(5, 0, 1))};
    // Both boxes are merged from the third frame on, so the revision read next belongs to a cell
    // that holds the two.
    for (int i = 0; i < 4; ++i) f.frame(items);
    const std::uint64_t revision = f.still.cells().at({0, 0}).revision;
    if (c.hide) f.frame({items[0]});
    else items[1].world = glm::translate(glm::mat4(1.0f), vec3(5, 0.1f, 1)), f.frame(items);
    // Standing still again for long does not bring it back into its cell.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(f.frame(items), std::vector<bool>({true, false})) << c.what;
    const auto& cell = f.still.cells().at({0, 0});
    EXPECT_EQ(cell.keys, std::vector<std::uint64_t>({1})) << c.what;
    EXPECT_NE(cell.revision, revision) << c.what;
  }
}

TEST(StillGeometry, ACellIsBuiltAtEveryDetailForItsLargestRoundPart) {
  still_fixture f;
  engine::draw_item crown = box_at(1, vec3(2, 3, 2));
  // A sphere of size 4 has the radius 2 that the cell must report; the box beside it does not
  // count as round.
  crown.shape = "sphere", crown.size = vec3(4.0f);
  const std::vector<engine::draw_item> items{box_at(2, vec3(1, 0, 1)), crown};
  for (int i = 0; i < 3; ++i) f.frame(items);
  const auto& cell = f.still.cells().at({0, 0});
  EXPECT_FLOAT_EQ(cell.round_radius, 2.0f);
  for (int l = 1; l < platform::detail_levels; ++l)
    EXPECT_LT(cell.meshes[l].indices.size(), cell.meshes[l - 1].indices.size()) << l;
  // The box is in every one of them.
  EXPECT_EQ(cell.meshes[2].indices.size(), 36u + f.shapes[2].at(primitive::sphere).indices.size());
}

TEST(StillGeometry, FiguresAndSeeThroughThingsAreNeverMerged) {
  still_fixture f;
  engine::draw_item figure = box_at(1, vec3(0));
  figure.shape = "model", figure.pose = "idle";
  engine::draw_item glass = box_at(2, vec3(1, 0, 0));
  glass.transparent = true;
  engine::draw_item faint = box_at(3, vec3(2, 0, 0));
  // Here the colour's alpha alone makes the item see-through; its transparent flag stays unset,
  // unlike the glass.
  faint.color.w = 0.5f;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f.frame({figure, glass, faint}), std::vector<bool>({false, false, false}));
}

TEST(StillGeometry, ANewLightRebuildsTheCells) {
  still_fixture f;
  const std::vector<engine::draw_item> items{box_at(1, vec3(2, 0, 3))};
  for (int i = 0; i < 4; ++i) f.frame(items);
  // A copy, not a reference: the cell is rebuilt by the next frame, and a reference could end up
  // comparing the new cell with itself.
  const auto before = f.still.cells().at({0, 0});
  f.look.sun_color = vec3(0.2f, 0.2f, 0.9f);
  f.frame(items);
  const auto& after = f.still.cells().at({0, 0});
  EXPECT_NE(after.revision, before.revision);
  // The top face, which the sun lights.
  EXPECT_NE(after.meshes[0].vertices[8].color, before.meshes[0].vertices[8].color);
}

TEST(StillGeometry, PartsAreLitAsTheShaderLightsThem) {
  platform::unit_shapes shapes{{primitive::box, platform::box_mesh()}, {primitive::plane, platform::plane_mesh()}};
  engine::outdoor_look look;
  look.sun_direction = glm::normalize(vec3(1, 1, 0));
  const engine::vec4 brick(0.6f, 0.3f, 0.2f, 1.0f);
  // A box turned a quarter round y and stretched: each face keeps its own flat light.
  const glm::mat4 world = glm::scale(glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), vec3(0, 1, 0)), vec3(4, 1, 1));
  const platform::draw_part box{primitive::box, glm::mat4(1.0f), brick};
  platform::colored_mesh lit;
  platform::bake_parts(std::span(&box, 1), world, false, look, shapes, lit);
  // Four vertices for each of 6 faces: corners are not shared, so each face can carry its own
  // light.
  ASSERT_EQ(lit.vertices.size(), 24u);
  for (std::size_t i = 0; i < 24; ++i) {
    // Normals need the inverse transpose, since the uneven stretch would tilt them if they went
    // through the world matrix itself.
    const vec3 n = glm::normalize(glm::mat3(glm::transpose(glm::inverse(glm::mat3(world)))) * shapes.at(primitive::box).vertices[i].normal);
    const vec3 want = look.lit(vec3(brick), n);
    EXPECT_NEAR(lit.vertices[i].color.x, want.x, 1e-5f) << i;
    EXPECT_NEAR(lit.vertices[i].color.z, want.z, 1e-5f) << i;
    EXPECT_EQ(lit.vertices[i].position, vec3(world * engine::vec4(shapes.at(primitive::box).vertices[i].position, 1)));
  }
  // Unlit parts keep their colour; a plane is seen from both sides; see-through parts are left out.
  const platform::draw_part parts[] = {{primitive::plane, glm::mat4(1.0f), brick},
                                       {primitive::box, glm::mat4(1.0f), engine::vec4(1, 1, 1, 0.4f)}};
  platform::colored_mesh flat;
  platform::bake_parts(parts, glm::mat4(1.0f), true, look, shapes, flat);
  // The plane's 4 corners are all that is left, as the box has alpha 0.4. Its 12 indices are two
  // triangles for each side.
  ASSERT_EQ(flat.vertices.size(), 4u);
  EXPECT_EQ(flat.indices.size(), 12u);
  EXPECT_EQ(flat.vertices[0].color, vec3(brick));
}

}  // namespace
