#include <cmath>

#include <gtest/gtest.h>

#include "platform/ui_geometry.h"

namespace {

float covered_area(const platform::ui_geometry& g) {
  float area = 0;
  const auto& v = g.vertices();
  for (std::size_t i = 0; i + 2 < v.size(); i += 3)
    area += std::abs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) - (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y)) * 0.5f;
  return area;
}

TEST(UiGeometry, ScopeSurroundCoversExactlyTheOutsideOfTheCircle) {
  // Off-centre circles too: the black must reach every edge and corner, and not overlap itself.
  struct row {
    glm::vec4 rect;
    glm::vec2 centre;
    float radius;
  };
  const row rows[] = {{{0, 0, 1920, 1080}, {960, 540}, 540},
                      {{0, 0, 1920, 1080}, {700, 400}, 300},
                      {{100, 50, 800, 800}, {500, 450}, 400}};
  for (const row& r : rows) {
    platform::ui_geometry g;
    g.outside_circle(r.rect, r.centre, r.radius, glm::vec4(0, 0, 0, 1), 256);
    const float expected = r.rect.z * r.rect.w - 3.14159265f * r.radius * r.radius;
    EXPECT_NEAR(covered_area(g), expected, expected * 0.002f) << r.centre.x << "," << r.centre.y;
  }
}

TEST(UiGeometry, NamedPicturesDrawAndUnknownOnesDoNot) {
  for (const char* name : {"crosshair", "scope", "circle", "hit_marker", "alarm"}) {
    platform::ui_geometry g;
    EXPECT_TRUE(g.picture(name, glm::vec4(860, 440, 200, 200), glm::vec4(1))) << name;
    EXPECT_FALSE(g.vertices().empty()) << name;
  }
  platform::ui_geometry g;
  EXPECT_FALSE(g.picture("no_such_picture", glm::vec4(0, 0, 10, 10), glm::vec4(1)));
  EXPECT_TRUE(g.vertices().empty());
}

TEST(UiGeometry, CircleFillsItsRectangleAsADisc) {
  platform::ui_geometry g;
  g.picture("circle", glm::vec4(0, 0, 100, 100), glm::vec4(1));
  EXPECT_NEAR(covered_area(g), 3.14159265f * 50 * 50, 30.0f);
}

TEST(UiGeometry, FillTravelsWithTheVertices) {
  platform::ui_geometry g;
  g.set_fill(glm::vec4(10, 20, 30, 40), platform::fill_mode_of("radial"), 1.5f);
  g.quad(glm::vec4(10, 20, 30, 40), glm::vec4(1));
  g.clear_fill();
  g.quad(glm::vec4(0, 0, 1, 1), glm::vec4(1));
  ASSERT_EQ(g.vertices().size(), 12u);
  EXPECT_EQ(g.vertices()[0].fill_kind, 3.0f);
  EXPECT_EQ(g.vertices()[0].fill_amount, 1.0f) << "amounts are clamped to 0..1";
  EXPECT_EQ(g.vertices()[0].fill_w, 30.0f);
  EXPECT_EQ(g.vertices()[6].fill_kind, 0.0f);
  EXPECT_EQ(platform::fill_mode_of("horizontal"), platform::fill_mode::horizontal);
  EXPECT_EQ(platform::fill_mode_of("vertical"), platform::fill_mode::vertical);
  EXPECT_EQ(platform::fill_mode_of("none"), platform::fill_mode::none);
}

}  // namespace
