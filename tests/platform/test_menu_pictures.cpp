// The menu's pictures: each named one draws inside its rectangle, and a rifle's side view fills its
// rectangle's width or height without leaving it, in the colours of its parts.
#include <gtest/gtest.h>

#include "engine/services/asset_library.h"
#include "platform/menu_pictures.h"
#include "platform/ui_geometry.h"

namespace {

struct bounds {
  glm::vec2 lo{1e9f}, hi{-1e9f};
};

bounds bounds_of(const platform::ui_geometry& g) {
  bounds b;
  for (const auto& v : g.vertices()) b.lo = glm::min(b.lo, glm::vec2(v.x, v.y)), b.hi = glm::max(b.hi, glm::vec2(v.x, v.y));
  return b;
}

TEST(MenuPictures, EachNameDrawsInsideItsRectangleAndUnknownOnesDrawNothing) {
  const engine::asset_library assets(SNIPER_CONTENT_DIR);
  const glm::vec4 rect(100, 200, 300, 120);
  for (const char* name : {"medal", "medal_empty", "coin", "diamond", "frame", "model:wu_qi/M21", "model:wu_qi/AWM_H"}) {
    SCOPED_TRACE(name);
    platform::ui_geometry g;
    ASSERT_TRUE(platform::draw_menu_picture(g, assets, name, rect, glm::vec4(1)));
    ASSERT_FALSE(g.vertices().empty());
    const bounds b = bounds_of(g);
    EXPECT_GE(b.lo.x, rect.x - 0.01f);
    EXPECT_GE(b.lo.y, rect.y - 0.01f);
    EXPECT_LE(b.hi.x, rect.x + rect.z + 0.01f);
    EXPECT_LE(b.hi.y, rect.y + rect.w + 0.01f);
  }
  for (const char* name : {"medals", "model:", "model:wu_qi/none", "model:yin_yue/xiao_yin_kai_huo"}) {
    platform::ui_geometry g;
    EXPECT_FALSE(platform::draw_menu_picture(g, assets, name, rect, glm::vec4(1))) << name;
    EXPECT_TRUE(g.vertices().empty()) << name;
  }
}

TEST(MenuPictures, ARifleSeenFromTheSideFillsItsRectangleCentredInThePartsColours) {
  const engine::asset_library assets(SNIPER_CONTENT_DIR);
  const glm::vec4 rect(0, 0, 400, 400);  // a long rifle in a square: its length sets the scale
  platform::ui_geometry g;
  ASSERT_TRUE(platform::draw_menu_picture(g, assets, "model:wu_qi/M21", rect, glm::vec4(1, 1, 1, 0.5f)));
  const bounds b = bounds_of(g);
  EXPECT_NEAR(b.lo.x, 0.0f, 0.5f);
  EXPECT_NEAR(b.hi.x, 400.0f, 0.5f);
  EXPECT_NEAR((b.lo.y + b.hi.y) * 0.5f, 200.0f, 0.5f);
  EXPECT_LT(b.hi.y - b.lo.y, 150.0f);  // a rifle is long and low
  // The walnut stock's brown is among the colours, at the tint's alpha.
  bool walnut = false;
  for (const auto& v : g.vertices()) walnut |= std::abs(v.r - 0.5f) < 1e-4f && std::abs(v.g - 0.3f) < 1e-4f && v.a == 0.5f;
  EXPECT_TRUE(walnut);
}

}  // namespace
