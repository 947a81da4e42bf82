#include <gtest/gtest.h>

#include "platform/shape_detail.h"

namespace {

using platform::detail_for;
using platform::pixels_per_metre;
using platform::primitive;

TEST(ShapeDetail, SizeOnTheScreenChoosesTheDetail) {
  // A 1280x720 view at the hip (60 degrees) shows about 624 pixels per metre a metre away.
  const float hip = pixels_per_metre(720.0f, 60.0f);
  EXPECT_NEAR(hip, 623.5f, 0.5f);
  struct detail_case {
    float radius, distance;
    int level;
  };
  const detail_case cases[] = {
      {0.5f, 5.0f, 0},      // the rifle's parts before the eye
      {2.0f, 100.0f, 0},    // a tree's crown across the yard: 12.5 pixels
      {2.0f, 200.0f, 1},    // the same tree further off: 6 pixels
      {0.12f, 50.0f, 2},    // a head down in the yard: 1.5 pixels
      {0.12f, 200.0f, -1},  // a head at the far wall: under half a pixel, not drawn
      {0.3f, 0.1f, 0},      // the eye inside a shape
  };
  for (const detail_case& c : cases)
    EXPECT_EQ(detail_for(c.radius, c.distance, hip), c.level) << c.radius << " m at " << c.distance << " m";
}

TEST(ShapeDetail, TheScopeBringsBackTheDetailOfWhatItLooksAt) {
  // Heads at the hip, under the scope's 3 degrees on the same screen: the one not drawn at 200 m
  // is drawn, and the coarse one at 100 m is fully round again.
  const float hip = pixels_per_metre(720.0f, 60.0f), scope = pixels_per_metre(720.0f, 3.0f);
  EXPECT_EQ(detail_for(0.12f, 200.0f, hip), -1);
  EXPECT_EQ(detail_for(0.12f, 200.0f, scope), 1);
  EXPECT_EQ(detail_for(0.12f, 100.0f, hip), 2);
  EXPECT_EQ(detail_for(0.12f, 100.0f, scope), 0);
}

TEST(ShapeDetail, CoarserLevelsHaveFewerTrianglesForRoundShapesOnly) {
  const auto levels = platform::unit_shapes_by_detail();
  // The full level is the shapes as they always were.
  EXPECT_EQ(levels[0].at(primitive::sphere).indices.size(), platform::sphere_mesh(24, 14).indices.size());
  EXPECT_EQ(levels[0].at(primitive::upper_half_sphere).indices.size(),
            platform::hemisphere_mesh(24, 7, true).indices.size());
  for (int l = 1; l < platform::detail_levels; ++l) {
    for (const primitive round : {primitive::sphere, primitive::cylinder, primitive::upper_half_sphere,
                                  primitive::lower_half_sphere})
      EXPECT_LT(levels[l].at(round).indices.size(), levels[l - 1].at(round).indices.size()) << l;
    for (const primitive flat : {primitive::box, primitive::plane})
      EXPECT_EQ(levels[l].at(flat).indices.size(), levels[0].at(flat).indices.size()) << l;
  }
}

}  // namespace
