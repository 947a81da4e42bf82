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

namespace {

// Runs decide how each piece is drawn: a wrong "opaque" would blend nothing and wipe what is
// under a translucent piece, and a wrong "solid" would draw a glyph as a filled box.
TEST(UiGeometry, RunsKeepOrderAndTellOpaqueSolidAndTexturedPiecesApart) {
  platform::ui_geometry g;
  g.set_white(0.25f, 0.25f);
  g.quad(glm::vec4(0, 0, 10, 10), glm::vec4(0, 0, 0, 1));                                   // opaque
  g.quad(glm::vec4(20, 0, 10, 10), glm::vec4(1, 0, 0, 1));                                  // opaque, merges
  g.textured_quad(glm::vec4(0, 20, 8, 12), glm::vec4(0.5f, 0.5f, 0.6f, 0.6f), glm::vec4(1));  // a glyph
  g.quad(glm::vec4(0, 40, 10, 10), glm::vec4(1, 1, 1, 0.4f));                               // translucent
  g.set_fill(glm::vec4(0, 60, 100, 10), platform::fill_mode::horizontal, 0.5f);
  g.quad(glm::vec4(0, 60, 100, 10), glm::vec4(0, 1, 0, 1));                                 // a fill bar
  g.clear_fill();
  g.ring(glm::vec2(50, 50), glm::vec2(0), glm::vec2(5), glm::vec4(1), 8);                   // opaque again
  const auto runs = g.runs();
  struct expected {
    std::size_t count;
    bool solid, opaque;
  };
  const expected want[] = {{12, true, true}, {6, false, false}, {6, true, false}, {6, false, false}, {24, true, true}};
  ASSERT_EQ(runs.size(), std::size(want));
  std::size_t next = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].first, next) << "run " << i;
    EXPECT_EQ(runs[i].count, want[i].count) << "run " << i;
    EXPECT_EQ(runs[i].solid, want[i].solid) << "run " << i;
    EXPECT_EQ(runs[i].opaque, want[i].opaque) << "run " << i;
    next += runs[i].count;
  }
  EXPECT_EQ(next, g.vertices().size());
}

}  // namespace
