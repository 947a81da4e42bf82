/*
 * Checks the engine's rotation and scalar helpers against values worked out by hand. Rotations are
 * built from pitch, yaw and roll in degrees, then compared as rotations or through the directions
 * they turn, since different angle triples can describe one rotation. The tests share no state, so
 * they can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/core/math.h"

using namespace engine;

namespace {
// The tolerance is in degrees: angle_between gives 30 for the 30-degree turn in the Slerp test.
void expect_same_rotation(quat a, quat b) { EXPECT_LT(angle_between(a, b), 0.01f); }
}  // namespace

TEST(Euler, RoundTripsThroughQuaternions) {
  const vec3 cases[] = {{0, 0, 0},   {10, 0, 0},   {0, 90, 0},    {0, 0, 45},   {30, 45, 60},
                        {350, 10, 5}, {-20, 200, 0}, {89, 30, 0},   {271, 0, 0},  {45, 315, 180}};
  // The angles read back need not equal the input. A pitch of -20 cannot return as -20, because
  // results must lie in [0, 360), so the loop checks that range and then that both triples give
  // the same rotation.
  for (const vec3& e : cases) {
    SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
    const quat q = euler_to_quat(e);
    const vec3 back = quat_to_euler(q);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    expect_same_rotation(euler_to_quat(back), q);
  }
}

TEST(Euler, AxesMeanPitchYawRoll) {
  // Yaw turns forward toward +x (right); positive pitch looks down; roll tips up toward -x.
  const vec3 f_yaw = euler_to_quat({0, 90, 0}) * world_forward;
  EXPECT_NEAR(f_yaw.x, 1.0f, 1e-5f);
  const vec3 f_pitch = euler_to_quat({30, 0, 0}) * world_forward;
  EXPECT_NEAR(f_pitch.y, -0.5f, 1e-5f);
  const vec3 u_roll = euler_to_quat({0, 0, 90}) * world_up;
  EXPECT_NEAR(u_roll.x, -1.0f, 1e-5f);
  // Angles read back as whole degrees for simple rotations.
  EXPECT_NEAR(quat_to_euler(euler_to_quat({0, 90, 0})).y, 90.0f, 1e-3f);
  EXPECT_NEAR(quat_to_euler(euler_to_quat({-10, 0, 0})).x, 350.0f, 1e-3f);
}

TEST(LookRotation, PointsForwardAlongDirection) {
  // The list mixes unnormalised, nearly vertical and exactly vertical directions; for the last, a
  // fixed up vector is parallel to the view and gives no sideways axis.
  const vec3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, -1, 0.001f}, {0, 1, 0}, {-3, 0.5f, 2}};
  for (const vec3& d : dirs) {
    const quat q = look_rotation(d);
    const vec3 f = q * world_forward;
    EXPECT_NEAR(glm::dot(f, glm::normalize(d)), 1.0f, 1e-4f);
    // Up stays as upright as it can.
    if (std::abs(glm::normalize(d).y) < 0.99f) {
      EXPECT_GT((q * world_up).y, 0.0f);
    }
  }
  const quat none = look_rotation(vec3(0.0f));
  EXPECT_EQ(none, quat(1, 0, 0, 0));
}

TEST(Interpolation, ClampsAndSteps) {
  EXPECT_FLOAT_EQ(lerp_clamped(0.0f, 10.0f, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(lerp_clamped(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_FLOAT_EQ(lerp_clamped(0.0f, 10.0f, -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(move_toward(0.0f, 1.0f, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(move_toward(0.9f, 1.0f, 0.3f), 1.0f);  // never past the goal
  EXPECT_FLOAT_EQ(move_toward(0.0f, -1.0f, 0.3f), -0.3f);
  // The goal is 5 away (3-4-5 triangle), so one unit of travel ends near (0.6, 0.8, 0).
  const vec3 p = move_toward(vec3(0), vec3(3, 4, 0), 1.0f);
  EXPECT_NEAR(glm::length(p), 1.0f, 1e-6f);
  EXPECT_EQ(move_toward(vec3(0), vec3(0.1f, 0, 0), 1.0f), vec3(0.1f, 0, 0));
  // The plain difference is 10 - 350 = -340, and the short way round is -340 + 360 = 20.
  EXPECT_FLOAT_EQ(delta_angle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(delta_angle(10.0f, 350.0f), -20.0f);
  EXPECT_FLOAT_EQ(wrap_degrees(-90.0f), 270.0f);
}

TEST(Slerp, TakesTheShortArcAndClamps) {
  const quat a = euler_to_quat({0, 10, 0});
  const quat b = euler_to_quat({0, 350, 0});
  // Halfway between 10 and 350 the short way is 0, not 180.
  expect_same_rotation(slerp(a, b, 0.5f), euler_to_quat({0, 0, 0}));
  expect_same_rotation(slerp(a, b, 5.0f), b);
  const quat c = euler_to_quat({0, 90, 0});
  EXPECT_NEAR(angle_between(rotate_toward(quat(1, 0, 0, 0), c, 30.0f), quat(1, 0, 0, 0)), 30.0f, 0.01f);
  expect_same_rotation(rotate_toward(quat(1, 0, 0, 0), c, 200.0f), c);
}

// 2147483648 is INT_MAX + 1. Casting such a value, or NaN, straight to int is undefined in C++, so
// the helper has to settle these cases itself.
TEST(WholeNumbers, FloatsAreCutTowardZeroAndHeldAtTheEndsOfTheIntRange) {
  const struct {
    double in;
    int out;
  } cases[] = {
      {2.9, 2},           {-2.9, -2},          {0.0, 0},
      {1e30, INT_MAX},    {-1e30, INT_MIN},    {2147483648.0, INT_MAX},
      {std::nan(""), 0},  {HUGE_VAL, INT_MAX}, {-HUGE_VAL, INT_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(engine::to_int_toward_zero(c.in), c.out);
  }
}
