/*
 * Checks that the particles alive at a moment follow from the emitter's settings, a clock and the
 * time emission ended, with no state kept between calls. One test counts survivors, one compares
 * repeated calls, and one feeds the clock's own output into the particle query, from before any
 * play to a replay.
 */
#include <limits>

#include <gtest/gtest.h>

#include "platform/particle_field.h"

namespace {

using platform::emitter_view;

// No clock in these tests reaches this value, so emission never ends. The replay check also
// compares against it exactly.
constexpr float forever = std::numeric_limits<float>::max();

TEST(ParticleField, CountsFollowRateBurstAndLifetime) {
  struct row {
    const char* what;
    float rate;
    int burst;
    float clock, emission_end;
    std::size_t alive;
  };
  // With lifetime 1 and clock 1.25, only births after 0.25 survive: 0.3, 0.4 and 0.5, so the birth
  // at the stop time itself counts.
  const row rows[] = {
      {"births at 0, 0.1 .. 0.5", 10, 0, 0.55f, forever, 6},
      {"burst joins the stream", 10, 5, 0.15f, forever, 7},
      {"the oldest have died (lifetime 1)", 10, 0, 2.05f, forever, 10},
      {"stopped at 0.5, the last fade out", 10, 0, 1.25f, 0.5f, 3},
      {"stopped long ago: nothing", 10, 3, 5.0f, 0.5f, 0},
      {"burst only", 0, 4, 0.5f, forever, 4},
  };
  for (const row& r : rows) {
    emitter_view e;
    e.emission_rate = r.rate;
    e.burst = r.burst;
    e.lifetime = 1.0f;
    std::vector<platform::particle> out;
    platform::particles_at(e, r.clock, r.emission_end, out);
    EXPECT_EQ(out.size(), r.alive) << r.what;
  }
}

TEST(ParticleField, SameStateGivesSameParticlesAndTheyLeaveForward) {
  emitter_view e;
  e.origin = glm::vec3(1, 2, 3);
  e.speed = 5;
  e.seed = 42;
  std::vector<platform::particle> a, b;
  platform::particles_at(e, 0.3f, forever, a);
  platform::particles_at(e, 0.3f, forever, b);
  // Equal sizes keep b[i] in range below.
  ASSERT_EQ(a.size(), b.size());
  ASSERT_FALSE(a.empty());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    // The newest particle is just born at the origin; every older one has moved forward.
    if (i + 1 < a.size()) {
      EXPECT_GT(a[i].position.z, 3.0f) << "particle " << i << " should travel along +z";
    }
    EXPECT_LE(a[i].color.w, 1.0f);
  }
  e.seed = 43;
  std::vector<platform::particle> c;
  platform::particles_at(e, 0.3f, forever, c);
  EXPECT_NE(a[0].position, c[0].position) << "another play or emitter scatters differently";
}

TEST(ParticleField, ClockKeepsRunningAfterStopAndRestartsOnReplay) {
  platform::emitter_clock k;
  k.advance(0, false, 0.0f, 0.016f);
  std::vector<platform::particle> out;
  emitter_view e;
  e.burst = 5;
  platform::particles_at(e, k.clock, k.emission_end, out);
  EXPECT_TRUE(out.empty()) << "an emitter never played shows nothing";

  k.advance(1, true, 0.0f, 0.016f);
  k.advance(1, true, 0.2f, 0.2f);
  EXPECT_FLOAT_EQ(k.clock, 0.2f);
  k.advance(1, false, 0.2f, 0.1f);  // stopped: the emitter's time froze, ours goes on
  EXPECT_FLOAT_EQ(k.emission_end, 0.2f);
  EXPECT_NEAR(k.clock, 0.3f, 1e-6f);
  // A new play number restarts the clock at the emitter's time, 0, without adding the 0.016 step,
  // and clears the old end of emission.
  k.advance(2, true, 0.0f, 0.016f);  // played again
  EXPECT_FLOAT_EQ(k.clock, 0.0f);
  EXPECT_EQ(k.emission_end, forever);
}

}  // namespace
