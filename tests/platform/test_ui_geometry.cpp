#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/ui_rect.h"
#include "engine/core/object.h"
#include "engine/scene/world.h"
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

namespace {

// A small scene of UI objects, laid out as the renderer lays them out.
struct ui_scene {
  engine::class_registry classes;
  engine::statics_registry statics;
  engine::world w{classes, statics, [] {
                    engine::world_config c;
                    c.open_store = false;
                    return c;
                  }()};

  engine::object& widget(const char* name, glm::vec2 position, glm::vec2 size, engine::object* parent = nullptr) {
    engine::object& o = w.current_scene().create(name, parent);
    auto& r = o.add<engine::ui_rect>();
    r.anchor_min = r.anchor_max = glm::vec2(0.0f);
    r.pivot = glm::vec2(0.5f);
    r.anchored_position = position;
    r.size = size;
    return o;
  }
};

bool covers(const platform::ui_geometry& g, glm::vec2 p) {
  const auto& v = g.vertices();
  const auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
  for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
    const glm::vec2 a(v[i].x, v[i].y), b(v[i + 1].x, v[i + 1].y), c(v[i + 2].x, v[i + 2].y);
    const float s0 = side(a, b, p), s1 = side(b, c, p), s2 = side(c, a, p);
    if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
  }
  return false;
}

// The child turns about its own pivot, then the parent's scale carries it about the parent's pivot:
// a wrong sign, the wrong order or the wrong pivot each put the corners elsewhere.
// What reaches the screen's edges (a backdrop, the scope's surround) is drawn uncut; the rest is cut
// at the reference area's edges: the two never share a run, and on a wider screen the surround's
// black reaches the screen's edges rather than the reference area's.
TEST(UiGeometry, PiecesToTheScreensEdgesRunUncutAndTheRestCut) {
  platform::ui_geometry g;
  g.set_white(0.25f, 0.25f);
  g.set_screen(engine::canvas_view_for({2340, 1080}));
  g.quad(glm::vec4(0, 0, 10, 10), glm::vec4(1));
  g.set_clipped(false);
  ASSERT_TRUE(g.picture("scope", glm::vec4(0, 0, 1920, 1080), glm::vec4(1)));
  g.set_clipped(true);
  g.quad(glm::vec4(20, 0, 10, 10), glm::vec4(1));
  const auto runs = g.runs();
  ASSERT_GE(runs.size(), 3u);
  EXPECT_TRUE(runs.front().clipped);
  EXPECT_TRUE(runs.back().clipped);
  for (std::size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_FALSE(runs[i].clipped) << "run " << i;
  float lo = 0, hi = 0;
  for (const auto& v : g.vertices()) lo = std::min(lo, v.x), hi = std::max(hi, v.x);
  EXPECT_LE(lo, -210.0f) << "the surround reaches the wider screen's left edge";
  EXPECT_GE(hi, 2130.0f) << "and its right edge";
}

TEST(UiPlacement, TurnedChildOfAScaledParentLandsWhereItShould) {
  ui_scene s;
  engine::object& parent = s.widget("parent", {1000, 500}, {200, 100});  // pivot at (1000, 500)
  parent.set_local_scale({2, 2, 1});
  engine::object& child = s.widget("child", {200, 50}, {40, 20}, &parent);  // pivot at (1100, 500)
  child.set_local_euler_angles({0, 0, 90});
  ASSERT_EQ(child.get<engine::ui_rect>()->canvas_rect(), glm::vec4(1080, 490, 40, 20));

  platform::ui_geometry g;
  g.set_transform(engine::placement_of(child));
  g.quad(child.get<engine::ui_rect>()->canvas_rect(), glm::vec4(1));
  ASSERT_EQ(g.vertices().size(), 6u);
  // Corners (1080,490), (1120,490), (1120,510), (1080,510): turned a quarter counter-clockwise about
  // (1100,500), then doubled about (1000,500).
  const glm::vec2 want[6] = {{1220, 460}, {1220, 540}, {1180, 540}, {1220, 460}, {1180, 540}, {1180, 460}};
  const glm::vec2 layout[6] = {{1080, 490}, {1120, 490}, {1120, 510}, {1080, 490}, {1120, 510}, {1080, 510}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(g.vertices()[i].x, want[i].x, 1e-3f) << i;
    EXPECT_NEAR(g.vertices()[i].y, want[i].y, 1e-3f) << i;
    // The fill is measured where the piece was laid out, so a turned bar empties along itself.
    EXPECT_EQ(g.vertices()[i].layout_x, layout[i].x) << i;
    EXPECT_EQ(g.vertices()[i].layout_y, layout[i].y) << i;
  }
  // The parent alone only scales.
  const glm::vec2 corner = engine::placement_of(parent).apply({900, 450});
  EXPECT_NEAR(corner.x, 800, 1e-3f);
  EXPECT_NEAR(corner.y, 400, 1e-3f);
}

// Unit scale and no turn must leave every piece bit for bit where it was, and a 3D parent's pose
// (a rig holding the HUD) must not move the UI at all.
TEST(UiPlacement, NoScaleOrTurnGivesExactlyTheUntransformedGeometry) {
  ui_scene s;
  engine::object& rig = s.w.current_scene().create("rig");
  rig.set_local_scale({3, 3, 3});
  rig.set_local_euler_angles({10, 20, 30});
  engine::object& hud = s.widget("hud", {960, 540}, {1920, 1080}, &rig);
  engine::object& item = s.widget("item", {123.456f, 78.9f}, {33.3f, 17.7f}, &hud);
  item.set_local_euler_angles({0, 0, 0});
  item.set_local_scale({1, 1, 1});
  EXPECT_TRUE(engine::placement_of(item).is_identity());

  const glm::vec4 r(123.456f, 78.9f, 333.3f, 177.7f);
  platform::ui_geometry plain, placed, about;
  plain.picture("alarm", r, glm::vec4(1));
  placed.set_transform(engine::placement_of(item));
  placed.picture("alarm", r, glm::vec4(1));
  about.set_transform(platform::ui_transform::about({1000.3f, 20.7f}, {1, 1}, 0));
  about.picture("alarm", r, glm::vec4(1));
  ASSERT_EQ(placed.vertices().size(), plain.vertices().size());
  ASSERT_EQ(about.vertices().size(), plain.vertices().size());
  for (std::size_t i = 0; i < plain.vertices().size(); ++i) {
    EXPECT_EQ(placed.vertices()[i].x, plain.vertices()[i].x) << i;
    EXPECT_EQ(placed.vertices()[i].y, plain.vertices()[i].y) << i;
    EXPECT_EQ(about.vertices()[i].x, plain.vertices()[i].x) << i;
    EXPECT_EQ(about.vertices()[i].y, plain.vertices()[i].y) << i;
  }
}

// A shrunk or turned scope must still black out the whole screen around its circle.
TEST(UiPlacement, ShrunkAndTurnedScopeStillReachesTheScreenCorners) {
  for (const auto& t : {platform::ui_transform::about({960, 540}, {0.5f, 0.5f}, 0),
                        platform::ui_transform::about({960, 540}, {0.8f, 0.8f}, 30)}) {
    platform::ui_geometry g;
    g.set_transform(t);
    g.picture("scope", glm::vec4(0, 0, 1920, 1080), glm::vec4(1));
    for (const glm::vec2 corner : {glm::vec2(1, 1), glm::vec2(1919, 1), glm::vec2(1919, 1079), glm::vec2(1, 1079)})
      EXPECT_TRUE(covers(g, corner)) << corner.x << "," << corner.y;
    EXPECT_FALSE(covers(g, {960 + 100, 540 + 100})) << "the view through the circle stays open";
  }
}

// The scope's black reaches the lens's edge all the way round: no sliver of the view between the
// surround and the rim (it showed as a dashed seam while the recoil scaled the lens's tint).
TEST(UiPlacement, TheScopesRimLeavesNoGapAgainstItsSurround) {
  platform::ui_geometry g;
  g.picture("scope", glm::vec4(0, 0, 1920, 1080), glm::vec4(1));
  const glm::vec2 c(960, 540);
  const float s = 540.0f;
  int gaps = 0;
  for (int i = 0; i < 1440; ++i) {
    const float a = static_cast<float>(i) * 6.2831853f / 1440.0f;
    for (const float r : {0.9995f, 1.0f, 1.0005f})
      gaps += !covers(g, c + glm::vec2(std::cos(a), std::sin(a)) * (s * r));
  }
  EXPECT_EQ(gaps, 0);
}

}  // namespace

namespace {

// Widgets wholly off the screen are skipped before they are built; anything that may touch it stays.
TEST(UiCulling, OnlyWidgetsThatCannotLandOnTheScreenAreSkipped) {
  const glm::vec4 screen(0, 0, 1920, 1080);
  const engine::canvas_transform none;
  // Doubled about (2000, 500): a card just right of the screen grows back onto it.
  const engine::canvas_transform doubled = engine::canvas_transform::about({2000, 500}, {2, 2}, 0);
  // A quarter turn about (1960, 540): a tall bar off the right edge swings onto the screen.
  const engine::canvas_transform turned = engine::canvas_transform::about({1960, 540}, {1, 1}, 90);
  struct row {
    const char* what;
    glm::vec4 rect;
    const engine::canvas_transform& t;
    float margin;
    bool shows;
  };
  const row rows[] = {
      {"inside", {100, 100, 200, 100}, none, 0, true},
      {"straddling the left edge", {-150, 100, 200, 100}, none, 0, true},
      {"far right, a card scrolled away", {4000, 100, 200, 100}, none, 0, false},
      {"below the screen", {100, -400, 200, 100}, none, 0, false},
      {"above the screen", {100, 1200, 200, 100}, none, 0, false},
      {"just off the right edge, its text spilling onto it", {1930, 100, 200, 100}, none, 40, true},
      {"just off the right edge, no spill", {1930, 100, 200, 100}, none, 0, false},
      {"off the edge but scaled onto it", {1930, 400, 100, 100}, doubled, 0, true},
      {"off the edge but turned onto it", {1940, 0, 40, 1080}, turned, 0, true},
      {"far off and turned", {6000, 0, 40, 100}, turned, 0, false},
  };
  for (const row& r : rows) EXPECT_EQ(platform::may_show(r.rect, r.t, r.margin, screen), r.shows) << r.what;
}

}  // namespace
