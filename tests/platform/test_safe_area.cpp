// The window's safe area as the platform reports it: the report's text, and its insets in canvas units.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/ui_rect.h"
#include "platform/safe_area.h"

namespace {

// Each refused row expects zero insets, so a report with one bad field must not leave the fields
// before it behind.
TEST(SafeArea, TheReportIsFourPixelCountsOrNothing) {
  struct row {
    const char* text;
    bool accepted;
    platform::window_insets insets;  // left, top, right, bottom
  };
  const row rows[] = {{"", true, {}},
                      {"88,0,88,0", true, {88, 0, 88, 0}},
                      {"132.5,12,0,40", true, {132.5f, 12, 0, 40}},
                      {"88,0,88", false, {}},
                      {"88,0,88,0,1", false, {}},
                      {"-5,0,0,0", false, {}},
                      {"a,b,c,d", false, {}},
                      {"88;0;88;0", false, {}},
                      {"nan,0,0,0", false, {}},
                      {"88,0,88,0 ", false, {}}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.text);
    // Starting from ones shows that the parser writes the result in every row: empty and refused
    // texts must both bring it to zeros, not leave old insets standing.
    platform::window_insets got{1, 1, 1, 1};
    const std::string err = platform::parse_window_insets(r.text, got);
    EXPECT_EQ(err.empty(), r.accepted) << err;
    if (!r.accepted) {
      EXPECT_NE(err.find("left,top,right,bottom"), std::string::npos) << err;
    }
    EXPECT_EQ(got.left, r.insets.left);
    EXPECT_EQ(got.top, r.insets.top);
    EXPECT_EQ(got.right, r.insets.right);
    EXPECT_EQ(got.bottom, r.insets.bottom);
  }
}

TEST(SafeArea, WindowPixelsBecomeCanvasUnitsOfTheShownView) {
  // A 2340x1080 phone shows the canvas at one unit a pixel; a 1170x540 window at two.
  const platform::window_insets notch{88, 0, 44, 20};
  for (const float k : {1.0f, 2.0f}) {
    const engine::vec2 size(2340.0f / k, 1080.0f / k);
    // The insets shrink with the window, so both passes expect the same canvas units: at k = 2 the
    // right inset is 22 pixels, and at two units a pixel that is 44 again.
    const platform::window_insets in{notch.left / k, notch.top / k, notch.right / k, notch.bottom / k};
    const engine::screen_insets out = platform::canvas_insets(in, size, engine::canvas_view_for(size));
    EXPECT_FLOAT_EQ(out.left, 88);
    EXPECT_FLOAT_EQ(out.right, 44);
    EXPECT_FLOAT_EQ(out.bottom, 20);
    EXPECT_FLOAT_EQ(out.top, 0);
  }
  // A window without size has no scale to divide by. The insets passed in are not zero, so an
  // infinity or NaN from such a division would fail the comparison.
  const engine::screen_insets none = platform::canvas_insets(notch, {0, 0}, engine::canvas_view_for({0, 0}));
  EXPECT_EQ(none.left + none.right + none.top + none.bottom, 0.0f) << "no window yet";
}

}  // namespace
