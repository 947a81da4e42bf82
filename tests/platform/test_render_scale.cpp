// The rule that picks the 3D view's render scale from the frames' times.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render_scale.h"

namespace {

using platform::render_scale_governor;

// Feeds `frames` frames of `ms` each; returns the scale after the last.
float feed(render_scale_governor& g, int frames, double ms, bool scoped = false) {
  float s = g.scale();
  for (int i = 0; i < frames; ++i) s = g.next(ms, scoped);
  return s;
}

TEST(RenderScale, ModesFromTheSetting) {
  struct row {
    std::string setting;
    bool accepted;
    bool automatic;
    float scale;
  };
  for (const row& r : std::vector<row>{{"auto", true, true, 1.0f},
                                       {"0.5", true, false, 0.5f},
                                       {"0.75", true, false, 0.75f},
                                       {"1", true, false, 1.0f},
                                       {"0.4", false, true, 1.0f},
                                       {"1.2", false, true, 1.0f},
                                       {"fast", false, true, 1.0f},
                                       {"", false, true, 1.0f}}) {
    render_scale_governor g;
    EXPECT_EQ(g.set_mode(r.setting), r.accepted) << r.setting;
    EXPECT_EQ(g.automatic(), r.automatic) << r.setting;
    EXPECT_FLOAT_EQ(g.scale(), r.scale) << r.setting;
  }
}

TEST(RenderScale, AFixedScaleHoldsWhateverTheFrames) {
  render_scale_governor g;
  ASSERT_TRUE(g.set_mode("0.6"));
  EXPECT_FLOAT_EQ(feed(g, 200, 40.0), 0.6f);
  EXPECT_FLOAT_EQ(feed(g, 200, 2.0), 0.6f);
}

TEST(RenderScale, SlowFramesLowerItStepByStepDownToTheFloor) {
  render_scale_governor g;
  EXPECT_FLOAT_EQ(feed(g, 19, 25.0), 1.0f) << "one run of frames is judged whole";
  EXPECT_FLOAT_EQ(feed(g, 1, 25.0), 0.9f);
  EXPECT_FLOAT_EQ(feed(g, 20, 25.0), 0.8f);
  EXPECT_FLOAT_EQ(feed(g, 400, 25.0), 0.5f) << "never below the floor";
}

TEST(RenderScale, TheScopeKeepsItsPictureSharp) {
  render_scale_governor g;
  EXPECT_FLOAT_EQ(feed(g, 400, 30.0, true), 0.7f);
  EXPECT_FLOAT_EQ(feed(g, 400, 30.0, false), 0.5f);
  EXPECT_FLOAT_EQ(g.next(30.0, true), 0.7f) << "raising the scope lifts the view to its floor at once";
}

TEST(RenderScale, HeadroomRaisesItAgainAndTheBandBetweenHolds) {
  render_scale_governor g;
  feed(g, 400, 25.0);
  ASSERT_FLOAT_EQ(g.scale(), 0.5f);
  // Just under the budget is neither over it nor headroom: the scale holds (until a try much later).
  EXPECT_FLOAT_EQ(feed(g, 100, 15.0), 0.5f);
  EXPECT_FLOAT_EQ(feed(g, 20, 8.0), 0.6f);
  EXPECT_FLOAT_EQ(feed(g, 400, 8.0), 1.0f);
  EXPECT_FLOAT_EQ(feed(g, 400, 8.0), 1.0f) << "never above the full resolution";
}

TEST(RenderScale, ATryUpwardsThatMissesWaitsLongerBeforeTheNext) {
  // A display that waits for its refresh: every frame on budget takes the budget, no headroom shows.
  render_scale_governor g;
  feed(g, 20, 25.0);
  ASSERT_FLOAT_EQ(g.scale(), 0.9f);
  const double on_budget = 1000.0 / 60.0;
  int frames = 0;
  while (g.next(on_budget, false) < 0.95f) ++frames;
  EXPECT_EQ(frames + 1, 20 * 9) << "nine steady runs, then a try";
  EXPECT_FLOAT_EQ(feed(g, 20, 33.3), 0.9f) << "the try missed: back down";
  frames = 0;
  while (g.next(on_budget, false) < 0.95f) ++frames;
  EXPECT_EQ(frames + 1, 20 * 18) << "the next try waits twice as long";
}

TEST(RenderScale, AStepDownThatMakesFramesSlowerIsTakenBackAndHolds) {
  // A software driver: the full view takes 25 ms, a smaller one stretched over the window 33 ms.
  render_scale_governor g;
  const auto frames_at = [&g](int frames) {
    for (int i = 0; i < frames; ++i) g.next(g.scale() > 0.95f ? 25.0 : 33.0, false);
    return g.scale();
  };
  EXPECT_FLOAT_EQ(frames_at(20), 0.9f);
  EXPECT_FLOAT_EQ(frames_at(20), 1.0f) << "slower at 0.9: back to full";
  EXPECT_FLOAT_EQ(frames_at(20 * 89), 1.0f) << "and it holds there";
  EXPECT_FLOAT_EQ(frames_at(20), 0.9f) << "until, much later, it tries again";
  // Where the smaller view does help, it goes on down as before.
  render_scale_governor helped;
  for (int i = 0; i < 400; ++i) helped.next(10.0 + 15.0 * helped.scale(), false);
  EXPECT_FLOAT_EQ(helped.scale(), 0.5f);
}

}  // namespace
