/*
 * Drives physics_world through ray casts, falling bodies and triggers, and compares the results
 * with geometry worked out by hand. Small builders make the shape descriptions, add_collider turns
 * them into ids, and bodies are then attached to colliders by id. Bodies and trigger entries
 * change in step(), so those tests move things first, step, and then read. The replaced global
 * operator new counts heap allocations for one ray test. The closing tests repeat a simulation and
 * require exactly equal floats.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

// Counts heap allocations so a test can check that warmed-up ray queries make none. Going
// through volatile pointers keeps the compiler from pairing malloc/free with new/delete calls
// it inlines elsewhere (-Wmismatched-new-delete).
namespace {
// Counts since program start, so a test compares two readings instead of expecting zero. It is a
// plain integer, so the measured calls must not overlap with allocations on another thread.
std::size_t allocation_count = 0;
void* (*volatile heap_alloc)(std::size_t) = std::malloc;
void (*volatile heap_free)(void*) = std::free;
}  // namespace

// Replaces the operator for the whole test program, not just this file. The default operator new[]
// calls it too, so ordinary array allocations are counted.
void* operator new(std::size_t size) {
  ++allocation_count;
  // A zero-size request still has to return a usable non-null pointer, while malloc(0) may return
  // null, which would be mistaken for running out of memory.
  if (void* p = heap_alloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { heap_free(p); }
// The compiler may pick this sized form, so it has to release through the same function as the
// plain one; the size is not needed.
void operator delete(void* p, std::size_t) noexcept { heap_free(p); }

namespace engine {
namespace {

constexpr float frame = 1.0f / 60.0f;
// glm's constructor takes w first, so this is the identity rotation.
const glm::quat no_rotation(1.0f, 0.0f, 0.0f, 0.0f);

shape_desc sphere(float radius) {
  shape_desc s;
  s.kind = shape_kind::sphere;
  s.radius = radius;
  return s;
}

shape_desc capsule(float radius, float height) {
  shape_desc s;
  s.kind = shape_kind::capsule;
  s.radius = radius;
  s.height = height;
  return s;
}

shape_desc box(glm::vec3 half_extents) {
  shape_desc s;
  s.kind = shape_kind::box;
  s.half_extents = half_extents;
  return s;
}

// Heights are listed row by row, columns along x and rows along z, and there must be columns x
// rows of them.
shape_desc height_field(int columns, int rows, float cell_size, std::vector<float> heights) {
  shape_desc s;
  s.kind = shape_kind::height_field;
  s.columns = columns;
  s.rows = rows;
  s.cell_size = cell_size;
  s.heights = std::move(heights);
  return s;
}

// Eleven samples 4 units apart span 40 units. The collider position is the first sample, not the
// middle, so callers place it at (-20, y, -20) to centre it on the origin.
shape_desc flat_ground() { return height_field(11, 11, 4.0f, std::vector<float>(121, 0.0f)); }

// The axis may have any length except zero, which cannot be normalised.
glm::quat turn(float degrees, glm::vec3 axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

::testing::AssertionResult near(glm::vec3 actual, glm::vec3 expected, float tolerance) {
  // A NaN in the actual value makes this comparison false and so counts as a failure, not as a
  // match.
  if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within "
                                       << tolerance << " of (" << expected.x << ", " << expected.y << ", "
                                       << expected.z << ")";
}

// Advances whole frames of 1/60 second, so 60 frames are one simulated second.
void run(physics_world& world, int frames) {
  for (int i = 0; i < frames; ++i) world.step(frame);
}

// --- rays through overlapping colliders of every shape ---

// All four colliders overlap their neighbours along the x axis:
//   ball  sphere r 1 at the origin (x -1..1)
//   pill  capsule r 0.5, height 3, lying along z, centred at (1.3, 0, 0) (x 0.8..1.8, z -1.5..1.5)
//   crate box, half extents (1, 0.25, 0.5) turned 90 degrees about z: x 1.75..2.25, y -1..1
//   ramp  height field from (1.6, -1, -0.75): surface y = -1 + 2 (x - 1.6), so y 0 at x 2.1
class physics_ray_scene : public ::testing::Test {
 protected:
  // The quarter turn about x lays the pill's y axis along z, and the one about z swaps the crate's
  // x and y extents. The ramp's rows are identical, so it rises 2 per unit of x and is level in z.
  physics_ray_scene() {
    ids_["ball"] = world_.add_collider(sphere(1.0f), glm::vec3(0.0f));
    ids_["pill"] = world_.add_collider(capsule(0.5f, 3.0f), glm::vec3(1.3f, 0.0f, 0.0f), turn(90.0f, {1, 0, 0}));
    ids_["crate"] = world_.add_collider(box({1.0f, 0.25f, 0.5f}), glm::vec3(2.0f, 0.0f, 0.0f), turn(90.0f, {0, 0, 1}));
    ids_["ramp"] = world_.add_collider(height_field(3, 3, 1.0f, {0, 2, 4, 0, 2, 4, 0, 2, 4}),
                                       glm::vec3(1.6f, -1.0f, -0.75f));
  }

  physics_world world_;
  std::map<std::string, collider_id> ids_;
};

struct expected_hit {
  std::string collider;
  // World units along the normalised direction, even when the ray is given with an unnormalised
  // one.
  float distance;
  glm::vec3 normal;
};

struct ray_case {
  std::string name;
  glm::vec3 origin;
  glm::vec3 direction;
  std::vector<expected_hit> hits;
};

TEST_F(physics_ray_scene, every_hit_comes_in_distance_order_with_exact_points_and_normals) {
  // A surface rising 2 per unit of x has the upward normal (-2, 1, 0) before normalising.
  const glm::vec3 ramp_up = glm::normalize(glm::vec3(-2.0f, 1.0f, 0.0f));
  // Distances follow from the positions above. Along +x from -5, the ball's face at -1 is 4 away,
  // the pill's at 0.8 is 5.8, the crate's at 1.75 is 6.75 and the ramp at 2.1 is 7.1. For the end
  // cap, the ray runs 0.25 off the axis, so it meets the cap sqrt(0.25 - 0.0625) = 0.433 before
  // the cap centre at z = -1, which is 3.567 from z = -5.
  const std::vector<ray_case> cases = {
      {"along +x through all four", {-5, 0, 0}, {1, 0, 0},
       {{"ball", 4.0f, {-1, 0, 0}}, {"pill", 5.8f, {-1, 0, 0}}, {"crate", 6.75f, {-1, 0, 0}}, {"ramp", 7.1f, ramp_up}}},
      // Reaches the ramp from underneath: the normal still faces the ray.
      {"along -x, ramp from below", {10, 0, 0}, {-1, 0, 0},
       {{"crate", 7.75f, {1, 0, 0}}, {"ramp", 7.9f, -ramp_up}, {"pill", 8.2f, {1, 0, 0}}, {"ball", 9.0f, {1, 0, 0}}}},
      // Unnormalised diagonal: crate top face, pill side off-centre, ball at (1, 0, 0).
      {"diagonal down-left", {3, 2, 0}, {-2, -2, 0},
       {{"crate", std::sqrt(2.0f), {0, 1, 0}},
        {"pill", 2.16353f, {0.340312f, 0.940312f, 0}},
        {"ball", 2.0f * std::sqrt(2.0f), {1, 0, 0}}}},
      {"down onto the pill's side", {1.3f, 5, 0}, {0, -1, 0}, {{"pill", 4.5f, {0, 1, 0}}}},
      {"into the pill's end cap off-axis", {1.3f, 0.25f, -5}, {0, 0, 1}, {{"pill", 3.566987f, {0, 0.5f, -0.866025f}}}},
      {"down onto the ramp", {3, 5, 0}, {0, -1, 0}, {{"ramp", 3.2f, ramp_up}}},
      {"misses everything", {-5, 3, 0}, {1, 0, 0}, {}},
  };
  std::vector<ray_hit> hits;
  for (const ray_case& c : cases) {
    SCOPED_TRACE(c.name);
    world_.ray_all(c.origin, c.direction, 100.0f, hits);
    // The count is asserted, not just expected, because the loop below indexes both lists
    // together.
    ASSERT_EQ(hits.size(), c.hits.size());
    const glm::vec3 unit = glm::normalize(c.direction);
    for (std::size_t i = 0; i < hits.size(); ++i) {
      SCOPED_TRACE(c.hits[i].collider);
      EXPECT_EQ(hits[i].collider, ids_.at(c.hits[i].collider));
      EXPECT_NEAR(hits[i].distance, c.hits[i].distance, 1e-4f);
      EXPECT_TRUE(near(hits[i].point, c.origin + unit * c.hits[i].distance, 1e-4f));
      EXPECT_TRUE(near(hits[i].normal, c.hits[i].normal, 1e-4f));
    }
    const auto first = world_.ray_first(c.origin, c.direction, 100.0f);
    ASSERT_EQ(first.has_value(), !hits.empty());
    if (first) {
      EXPECT_EQ(first->collider, hits.front().collider);
      // Compared exactly, not within a tolerance: both queries have to compute the same distance
      // for the same hit.
      EXPECT_EQ(first->distance, hits.front().distance);
      EXPECT_TRUE(near(first->normal, hits.front().normal, 1e-6f));
    }
  }
}

TEST_F(physics_ray_scene, warmed_up_queries_do_not_allocate) {
  std::vector<ray_hit> hits;
  const auto cast_all = [&] {
    for (const float y : {0.0f, 0.25f, 1.0f}) {
      world_.ray_all({-5, y, 0}, {1, 0, 0}, 100.0f, hits);
      world_.ray_all({10, y, 0}, {-1, 0, 0}, 100.0f, hits);
      EXPECT_TRUE(world_.ray_first({-5, y, 0}, {1, 0, 0}, 100.0f).has_value());
    }
  };
  // The first pass lets the hit list and any buffers inside the world grow to the size these rays
  // need. The second repeats the same rays, so any allocation it makes is a cost of the query
  // itself. The passing EXPECT_TRUE runs inside the counted pass too, so it must not allocate
  // either.
  cast_all();
  const std::size_t before = allocation_count;
  cast_all();
  EXPECT_EQ(allocation_count, before);
}

TEST_F(physics_ray_scene, max_distance_cuts_the_ray_short) {
  std::vector<ray_hit> hits;
  world_.ray_all({-5, 0, 0}, {1, 0, 0}, 6.0f, hits);  // reaches ball (4) and pill (5.8), not crate (6.75)
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[1].collider, ids_.at("pill"));
  // The ball's surface is 4 away, just beyond this limit.
  EXPECT_FALSE(world_.ray_first({-5, 0, 0}, {1, 0, 0}, 3.9f).has_value());
}

TEST_F(physics_ray_scene, a_collider_containing_the_origin_is_not_reported) {
  struct inside_case {
    std::string collider;
    glm::vec3 origin;
    glm::vec3 direction;  // leads out of the collider, past nothing else
  };
  const std::vector<inside_case> cases = {
      {"ball", {0.5f, 0, 0}, {-1, 0, 0}},
      {"pill", {1.3f, 0, 0.4f}, {0, 0, 1}},  // in the tube, heading into an end cap
      {"crate", {2, 0.5f, 0}, {0, 1, 0}},
  };
  std::vector<ray_hit> hits;
  for (const inside_case& c : cases) {
    SCOPED_TRACE(c.collider);
    world_.ray_all(c.origin, c.direction, 100.0f, hits);
    EXPECT_TRUE(hits.empty());
    EXPECT_FALSE(world_.ray_first(c.origin, c.direction, 100.0f).has_value());
  }
  world_.ray_all({0, 0, 0}, {1, 0, 0}, 100.0f, hits);  // from inside the ball, on through the rest
  ASSERT_FALSE(hits.empty());
  // The pill starts at x 0.8, inside the ball, so the first reported hit lies before the ray has
  // even left the ball at x 1.
  EXPECT_EQ(hits.front().collider, ids_.at("pill"));
}

// --- what rays can and cannot see ---

TEST(physics_rays, skip_disabled_colliders_and_triggers_and_forget_removed_ones) {
  physics_world world;
  const auto near_box = world.add_collider(box(glm::vec3(0.5f)), {2, 0, 0});
  // The trigger stands between the two solid boxes, so a ray that reaches far_box has passed
  // through it. The last argument is a caller's number, stored with the collider and read back
  // below.
  const auto trigger = world.add_collider(box(glm::vec3(0.5f)), {4, 0, 0}, no_rotation, true, 77);
  const auto far_box = world.add_collider(box(glm::vec3(0.5f)), {6, 0, 0}, no_rotation, false, 99);
  EXPECT_TRUE(world.is_trigger(trigger));
  EXPECT_FALSE(world.is_trigger(far_box));
  EXPECT_EQ(world.user_data(trigger), 77u);
  EXPECT_EQ(world.user_data(far_box), 99u);

  auto first_id = [&] {
    const auto hit = world.ray_first({0, 0, 0}, {1, 0, 0}, 100.0f);
    // Zero stands for no hit, which works because it is not given out as a collider id.
    return hit ? hit->collider : collider_id{0};
  };
  std::vector<ray_hit> hits;
  auto all_ids = [&] {
    world.ray_all({0, 0, 0}, {1, 0, 0}, 100.0f, hits);
    std::vector<collider_id> ids;
    for (const ray_hit& h : hits) ids.push_back(h.collider);
    return ids;
  };
  EXPECT_EQ(first_id(), near_box);
  EXPECT_EQ(all_ids(), (std::vector<collider_id>{near_box, far_box}));

  world.set_collider_enabled(near_box, false);
  EXPECT_FALSE(world.is_enabled(near_box));
  EXPECT_EQ(first_id(), far_box);
  EXPECT_EQ(all_ids(), (std::vector<collider_id>{far_box}));

  world.set_collider_enabled(near_box, true);
  EXPECT_EQ(first_id(), near_box);

  // A moved collider is hit where it now is.
  world.set_collider_pose(near_box, {0, 5, 0}, no_rotation);
  // near_box has left the x axis, so the ray now has to reach far_box; the next check finds the
  // box at its new place on the y axis.
  EXPECT_EQ(first_id(), far_box);
  EXPECT_EQ(world.ray_first({0, 0, 0}, {0, 1, 0}, 100.0f)->collider, near_box);

  world.remove_collider(far_box);
  EXPECT_EQ(first_id(), collider_id{0});
  EXPECT_TRUE(all_ids().empty());
  // A removed id reads as zero user data instead of raising an error.
  EXPECT_EQ(world.user_data(far_box), 0u);
  const auto replacement = world.add_collider(box(glm::vec3(0.5f)), {6, 0, 0});
  EXPECT_GT(replacement, far_box);  // ids are never reused
  EXPECT_EQ(first_id(), replacement);
}

TEST(physics_rays, equally_near_hits_go_to_the_lowest_id) {
  physics_world world;
  std::vector<collider_id> ids;
  // The boxes start 2 apart so that moving them to one spot is a real change of pose for the world
  // to track.
  for (int i = 0; i < 6; ++i)
    ids.push_back(world.add_collider(box(glm::vec3(0.5f)), {3, 2.0f * static_cast<float>(i), 0}));
  // Stack them all in one place, in a scrambled order so Bullet's tree order is not id order.
  for (const int i : {3, 0, 5, 1, 4, 2}) world.set_collider_pose(ids[static_cast<std::size_t>(i)], {3, 0, 0}, no_rotation);
  EXPECT_EQ(world.ray_first({0, 0, 0}, {1, 0, 0}, 10.0f)->collider, ids.front());
  std::vector<ray_hit> hits;
  world.ray_all({0, 0, 0}, {1, 0, 0}, 10.0f, hits);
  // Six identical boxes in one place give six separate hits at equal distance, which must not be
  // merged.
  ASSERT_EQ(hits.size(), ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(hits[i].collider, ids[i]);
}

// Random scenes: ray_first must be ray_all's head, ray_all sorted with one hit per collider,
// normals unit and facing the ray, and shortening the ray must keep exactly the nearer hits.
TEST(physics_rays, first_and_all_agree_on_a_random_scene) {
  physics_world world;
  // A fixed seed repeats the same engine output in each run. The distributions are left to the
  // standard library, so the test checks relations between results instead of fixed positions.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-10.0f, 10.0f);
  std::uniform_real_distribution<float> size(0.3f, 2.0f);
  for (int i = 0; i < 60; ++i) {
    // Angles span -180 to 180 degrees. The small offset on z makes a zero axis, which turn() could
    // not normalise, very unlikely.
    const glm::quat rotation = turn(pos(rng) * 18.0f, {pos(rng), pos(rng), pos(rng) + 0.1f});
    const shape_desc shape = i % 3 == 0 ? sphere(size(rng)) : i % 3 == 1 ? capsule(size(rng), 3.0f * size(rng))
                                                                        : box({size(rng), size(rng), size(rng)});
    world.add_collider(shape, {pos(rng), pos(rng), pos(rng)}, rotation);
  }
  world.add_collider(height_field(5, 5, 5.0f, std::vector<float>(25, 0.0f)), {-10, -11, -10});

  std::vector<ray_hit> hits;
  std::vector<ray_hit> shorter;
  int rays_with_several_hits = 0;
  for (int r = 0; r < 200; ++r) {
    const glm::vec3 origin(pos(rng) * 4.0f, pos(rng) * 4.0f, pos(rng) * 4.0f);
    // Origins lie up to 40 out on each axis but aim at a point within the central 20-unit cube, so
    // many rays cross the crowd. The length of the direction varies and must not affect the
    // distances.
    const glm::vec3 direction = glm::vec3(pos(rng), pos(rng), pos(rng)) - origin;
    world.ray_all(origin, direction, 200.0f, hits);
    const auto first = world.ray_first(origin, direction, 200.0f);
    ASSERT_EQ(first.has_value(), !hits.empty());
    if (hits.empty()) continue;
    rays_with_several_hits += hits.size() > 1 ? 1 : 0;
    EXPECT_EQ(first->collider, hits.front().collider);
    EXPECT_EQ(first->distance, hits.front().distance);
    const glm::vec3 unit = glm::normalize(direction);
    for (std::size_t i = 0; i < hits.size(); ++i) {
      EXPECT_NEAR(glm::length(hits[i].normal), 1.0f, 1e-5f);
      EXPECT_LT(glm::dot(hits[i].normal, unit), 0.0f);
      // One entry per collider: a ray leaving a shape, or crossing several triangles of the height
      // field, must not add a second.
      for (std::size_t j = 0; j < i; ++j) EXPECT_NE(hits[i].collider, hits[j].collider);
      if (i > 0) {
        EXPECT_LE(hits[i - 1].distance, hits[i].distance);
      }
    }
    const std::size_t keep = hits.size() / 2;
    // The cut falls midway between the last hit to keep and the first to drop. For distances 4,
    // 5.8, 6.75 and 7.1, keep is 2 and the cut is 6.275. A single hit gives keep 0, and the ray
    // then stops halfway to it and must find nothing.
    const float cut = keep == 0 ? hits[0].distance * 0.5f : 0.5f * (hits[keep - 1].distance + hits[keep].distance);
    world.ray_all(origin, direction, cut, shorter);
    ASSERT_EQ(shorter.size(), keep);
    for (std::size_t i = 0; i < keep; ++i) EXPECT_EQ(shorter[i].collider, hits[i].collider);
  }
  // Without this, a scene where rays met one shape at most would pass the ordering checks without
  // testing them.
  EXPECT_GT(rays_with_several_hits, 20);  // the scene really does overlap
}

// --- height fields ---

TEST(physics_height_field, rays_hit_the_triangulated_surface_at_the_collider_offset) {
  physics_world world;
  // 3 x 3 samples, 2 units apart; rows run along z. Each cell is split along the diagonal from
  // sample (column + 1, row) to (column, row + 1).
  const glm::vec3 origin(-3.0f, 2.0f, 5.0f);
  // Reads as three rows along z. The centre sample, 4, is the peak, and it is shared by the four
  // cells around it.
  const auto field = world.add_collider(height_field(3, 3, 2.0f, {0, 1, 2,  //
                                                                  0, 4, 0,  //
                                                                  1, 1, 1}),
                                        origin);
  struct probe {
    float x, z;      // offsets from the (0,0) sample
    float height;    // expected height above origin.y
  };
  // Heights are interpolated within one triangle. At (1, 1.5) the point is 0.5 and 0.75 into the
  // first cell; the sum exceeds 1, so it lies in the far triangle with samples 1, 0 and 4, giving
  // 4 - 0.5 x 4 - 0.25 x 3 = 1.25. Blending all four samples would give a different height.
  const std::vector<probe> probes = {
      {0.0f, 0.0f, 0.0f},  {2.0f, 2.0f, 4.0f},  {2.0f, 0.0f, 1.0f},   // samples
      {1.0f, 0.0f, 0.5f},  {0.5f, 0.5f, 0.25f},                       // first cell, near triangle
      {1.0f, 1.5f, 1.25f}, {2.0f, 1.5f, 3.25f},                       // first cell, far triangle
      {3.0f, 0.5f, 2.25f}, {3.0f, 2.5f, 1.25f}, {3.9f, 3.9f, 0.95f},  // other cells
  };
  for (const probe& p : probes) {
    SCOPED_TRACE(::testing::Message() << "x " << p.x << " z " << p.z);
    const auto hit = world.ray_first(origin + glm::vec3(p.x, 50.0f, p.z), {0, -1, 0}, 100.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, field);
    EXPECT_NEAR(hit->point.y, origin.y + p.height, 1e-4f);
  }
  // The first cell's near triangle rises 0.5 per unit in x and is level in z.
  const auto hit = world.ray_first(origin + glm::vec3(0.5f, 50.0f, 0.5f), {0, -1, 0}, 100.0f);
  EXPECT_TRUE(near(hit->normal, glm::normalize(glm::vec3(-0.5f, 1.0f, 0.0f)), 1e-5f));

  // Three samples 2 units apart cover 4 units, so x 4.5 is past the edge and the surface must not
  // extend there.
  EXPECT_FALSE(world.ray_first(origin + glm::vec3(4.5f, 50.0f, 1.0f), {0, -1, 0}, 100.0f).has_value());
  const auto [min, max] = world.world_bounds(field);
  // The lowest sample is 0 and the highest 4, so the box starts at the collider position and is 4
  // units along each axis.
  EXPECT_TRUE(near(min, origin, 1e-5f));
  EXPECT_TRUE(near(max, origin + glm::vec3(4.0f, 4.0f, 4.0f), 1e-5f));
}

TEST(physics_shapes, malformed_shapes_are_rejected) {
  // In turn: no radius, a negative radius, a box with no thickness, 8 heights for 9 samples, a
  // single column that forms no cell, and a zero cell size.
  const std::vector<shape_desc> bad = {
      sphere(0.0f),
      capsule(-1.0f, 2.0f),
      box({1.0f, 0.0f, 1.0f}),
      height_field(3, 3, 1.0f, std::vector<float>(8, 0.0f)),
      height_field(1, 3, 1.0f, std::vector<float>(3, 0.0f)),
      height_field(2, 2, 0.0f, std::vector<float>(4, 0.0f)),
  };
  physics_world world;
  for (const shape_desc& s : bad) EXPECT_THROW(world.add_collider(s, glm::vec3(0.0f)), std::invalid_argument);
}

TEST(physics_shapes, bounds_follow_rotation_and_capsule_height_includes_caps) {
  physics_world world;
  // A quarter turn about y swaps the x and z half extents, so around (1, 2, 3) the box reaches 0.5
  // to the sides in x and 2 in z.
  const auto crate = world.add_collider(box({2.0f, 1.0f, 0.5f}), {1, 2, 3}, turn(90.0f, {0, 1, 0}));
  const auto [crate_min, crate_max] = world.world_bounds(crate);
  EXPECT_TRUE(near(crate_min, glm::vec3(0.5f, 1.0f, 1.0f), 1e-4f));
  EXPECT_TRUE(near(crate_max, glm::vec3(1.5f, 3.0f, 5.0f), 1e-4f));
  const auto pill = world.add_collider(capsule(0.5f, 3.0f), {10, 0, 0});
  // Half of the full height 3 puts the top at 1.5. If the caps were added on top of the height, it
  // would be at 2.
  EXPECT_NEAR(world.ray_first({10, 10, 0}, {0, -1, 0}, 100.0f)->point.y, 1.5f, 1e-5f);
  EXPECT_NEAR(world.world_bounds(pill).second.y, 1.5f, 1e-5f);
}

// --- bodies ---

struct fall_case {
  std::string name;
  bool box_ground;  // otherwise a flat height field
  shape_desc shape;
  glm::quat rotation;
  float rest_height;  // of the centre above the ground; the top is twice as high
};

TEST(physics_bodies, dropped_bodies_come_to_rest_on_the_ground) {
  const std::vector<fall_case> cases = {
      {"box on height field", false, box(glm::vec3(0.5f)), turn(30.0f, {1, 2, 0.5f}), 0.5f},
      {"box on box ground", true, box(glm::vec3(0.5f)), turn(30.0f, {1, 2, 0.5f}), 0.5f},
      {"sphere on height field", false, sphere(0.4f), no_rotation, 0.4f},
      {"tilted capsule falls over onto box ground", true, capsule(0.4f, 1.6f), turn(40.0f, {1, 0, 0.3f}), 0.4f},
  };
  // Below zero on purpose, so that ground taken to be at the origin would show up as a wrong rest
  // height.
  const float ground_y = -2.0f;
  for (const fall_case& c : cases) {
    SCOPED_TRACE(c.name);
    physics_world world;
    // The box ground is centred 1 below ground_y with half height 1, which puts its top face level
    // with the height field.
    if (c.box_ground)
      world.add_collider(box({50.0f, 1.0f, 50.0f}), {0, ground_y - 1.0f, 0});
    else
      world.add_collider(flat_ground(), {-20, ground_y, -20});
    const auto collider = world.add_collider(c.shape, {0, ground_y + 10.0f, 0}, c.rotation);
    const auto body = world.add_body(collider, 1.0f);
    ASSERT_NE(body, body_id{0});
    EXPECT_EQ(world.body_collider(body), collider);
    // One step is enough to show the body has started to fall and is not reported as resting just
    // because it was created at rest.
    world.step(frame);
    EXPECT_FALSE(world.is_resting(body));
    EXPECT_LT(world.body_position(body).y, ground_y + 10.0f);
    // Up to 600 frames, or ten seconds, are allowed for landing and settling. The assertion after
    // the loop tells settling apart from running out of frames.
    for (int i = 0; i < 600 && !world.is_resting(body); ++i) world.step(frame);
    ASSERT_TRUE(world.is_resting(body));
    // The capsule is expected to end up on its side, so its centre rests one radius, 0.4, above
    // the ground and not half its height, 0.8.
    const glm::vec3 rest = world.body_position(body);
    EXPECT_NEAR(rest.y, ground_y + c.rest_height, 0.02f);
    // The collider travelled with the body.
    const auto hit = world.ray_first(rest + glm::vec3(0, 20, 0), {0, -1, 0}, 40.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, collider);
    EXPECT_NEAR(hit->point.y, ground_y + 2.0f * c.rest_height, 0.03f);
  }
}

TEST(physics_bodies, bodies_that_cannot_exist_are_refused) {
  physics_world world;
  const auto ground = world.add_collider(flat_ground(), glm::vec3(0.0f));
  const auto trigger = world.add_collider(box(glm::vec3(1.0f)), glm::vec3(0.0f), no_rotation, true);
  const auto ball = world.add_collider(sphere(1.0f), glm::vec3(0.0f));
  EXPECT_EQ(world.add_body(ground, 1.0f), body_id{0});
  EXPECT_EQ(world.add_body(trigger, 1.0f), body_id{0});
  // A refused attempt must leave the collider free, as the next call adds a body to the same ball
  // and has to succeed.
  EXPECT_EQ(world.add_body(ball, 0.0f), body_id{0});
  EXPECT_NE(world.add_body(ball, 1.0f), body_id{0});
  EXPECT_EQ(world.add_body(ball, 1.0f), body_id{0});  // already has one
}

TEST(physics_bodies, velocity_impulses_and_gravity_change_motion) {
  physics_world world;
  const auto collider = world.add_collider(sphere(0.5f), glm::vec3(0.0f));
  const auto body = world.add_body(collider, 2.0f);
  // With gravity off, the positions below are simply speed times time: 1.5 for one second gives
  // 1.5. They would fall short if the world applied noticeable damping.
  world.set_gravity_enabled(body, false);

  world.set_velocity(body, {1.5f, 0, 0});
  run(world, 60);
  EXPECT_TRUE(near(world.body_position(body), {1.5f, 0, 0}, 1e-3f));
  EXPECT_TRUE(near(world.velocity(body), {1.5f, 0, 0}, 1e-5f));

  world.apply_impulse(body, {0, 4, 0});  // mass 2: +2 m/s upwards
  EXPECT_TRUE(near(world.velocity(body), {1.5f, 2, 0}, 1e-5f));
  world.set_velocity(body, {0, 2, 0});
  run(world, 30);
  EXPECT_TRUE(near(world.body_position(body), {1.5f, 1, 0}, 1e-3f));

  // A slow drift without gravity must not be put to sleep.
  world.set_velocity(body, {0.1f, 0, 0});
  run(world, 300);
  EXPECT_FALSE(world.is_resting(body));
  // Five seconds at 0.1 add 0.5 to the x of 1.5 reached earlier.
  EXPECT_TRUE(near(world.body_position(body), {2.0f, 1, 0}, 1e-3f));

  world.set_velocity(body, glm::vec3(0.0f));
  world.set_gravity_enabled(body, true);
  run(world, 60);
  // One second of free fall from rest gives the full 9.81 downward.
  EXPECT_NEAR(world.velocity(body).y, -9.81f, 1e-3f);

  // Without its body the collider stays where the body was and no longer moves.
  const glm::vec3 last = world.body_position(body);
  // Removing the body does not remove its collider, which the ray below still has to find.
  world.remove_body(body);
  EXPECT_EQ(world.body_collider(body), collider_id{0});
  run(world, 60);
  const auto hit = world.ray_first(last + glm::vec3(0, 10, 0), {0, -1, 0}, 20.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, collider);
  // The top of the sphere is one radius, 0.5, above its centre.
  EXPECT_NEAR(hit->point.y, last.y + 0.5f, 1e-4f);
}

TEST(physics_bodies, fast_small_bodies_do_not_pass_through_thin_walls) {
  // At 300 the pellet covers 5 units in one frame, fifty times the wall's thickness of 0.1, so
  // checking just its position at frame ends could miss the wall. At 50 it still moves about 0.83
  // per frame.
  for (const float speed : {50.0f, 300.0f}) {
    SCOPED_TRACE(speed);
    physics_world world;
    world.add_collider(box({0.05f, 5.0f, 5.0f}), {5, 0, 0});
    const auto pellet = world.add_body(world.add_collider(sphere(0.1f), glm::vec3(0.0f)), 0.1f);
    world.set_gravity_enabled(pellet, false);
    world.set_velocity(pellet, {speed, 0, 0});
    run(world, 60);
    EXPECT_LT(world.body_position(pellet).x, 5.0f);
  }
}

TEST(physics_bodies, a_sleeping_body_wakes_when_its_support_goes) {
  physics_world world;
  const auto ground = world.add_collider(box({5.0f, 0.5f, 5.0f}), {0, -0.5f, 0});
  const auto body = world.add_body(world.add_collider(box(glm::vec3(0.5f)), {0, 3, 0}), 1.0f);
  for (int i = 0; i < 600 && !world.is_resting(body); ++i) world.step(frame);
  ASSERT_TRUE(world.is_resting(body));
  // The support vanishes without anything touching the body, so the world itself has to wake it.
  // Half a second of free fall is about 1.2 units, enough to carry the centre from 0.5 to below
  // zero.
  world.remove_collider(ground);
  run(world, 30);
  EXPECT_LT(world.body_position(body).y, 0.0f);
}

// --- triggers ---

class physics_triggers : public ::testing::Test {
 protected:
  // Steps one frame per call of `move(frame)` and returns (frame, entry) for every entry.
  template <typename Move>
  std::vector<std::pair<int, trigger_pair>> entries_while(int frames, Move move) {
    std::vector<std::pair<int, trigger_pair>> seen;
    for (int f = 0; f < frames; ++f) {
      // The move comes before the step so that an entry is recorded under the frame whose move
      // caused it.
      move(f);
      world_.step(frame);
      // Entries are read after each step because the list covers just the latest one; a pair that
      // stays overlapping is not listed again.
      for (const trigger_pair& e : world_.trigger_entries()) seen.emplace_back(f, e);
    }
    return seen;
  }

  using entries = std::vector<std::pair<int, trigger_pair>>;
  physics_world world_;
  // Declared after world_ because members are initialised in that order and this one calls into
  // the world. The box spans -2 to 2 on each axis.
  const collider_id trigger_ = world_.add_collider(box(glm::vec3(2.0f)), glm::vec3(0.0f), no_rotation, true);
};

TEST_F(physics_triggers, a_static_collider_moved_in_fires_once_per_entry) {
  const auto walker = world_.add_collider(capsule(0.4f, 1.8f), {-6.05f, 0, 0});
  // Walks +x and back: x = -6.05 + 0.1 leg touches the trigger (x > -2.4) from frame 37 and
  // leaves it (x > 2.4) at frame 85; coming back (leg = 239 - f) it re-enters at frame 155.
  const auto walk = [&](int f) {
    const int leg = f < 120 ? f : 239 - f;
    // The 0.05 offset keeps the walker off the exact touching position: it is at -2.45 on frame 36
    // and -2.35 on frame 37, so rounding cannot shift the entry to another frame.
    world_.set_collider_pose(walker, {-6.05f + 0.1f * static_cast<float>(leg), 0, 0}, no_rotation);
  };
  EXPECT_EQ(entries_while(240, walk), (entries{{37, {trigger_, walker}}, {155, {trigger_, walker}}}));

  // Disabling counts as leaving: the pair fires again once re-enabled.
  world_.set_collider_pose(walker, glm::vec3(0.0f), no_rotation);
  world_.step(frame);
  EXPECT_EQ(world_.trigger_entries(), (std::vector<trigger_pair>{{trigger_, walker}}));
  world_.set_collider_enabled(walker, false);
  world_.step(frame);
  EXPECT_TRUE(world_.trigger_entries().empty());
  world_.set_collider_enabled(walker, true);
  world_.step(frame);
  EXPECT_EQ(world_.trigger_entries(), (std::vector<trigger_pair>{{trigger_, walker}}));
}

TEST_F(physics_triggers, a_collider_grazing_the_face_fires_only_after_really_leaving) {
  const auto crate = world_.add_collider(box(glm::vec3(0.5f)), {-5, 0, 0});
  struct move {
    float gap;  // between the crate and the trigger's -x face; negative overlaps
    std::size_t entries;
  };
  // After the first entry, a gap of 0.005 is too small to count as leaving, so overlapping again
  // reports nothing. A gap of 0.02 does count, so the next overlap is a new entry. The order of
  // the rows matters, as each depends on the state left by the one before.
  const std::vector<move> moves = {{-0.1f, 1}, {0.005f, 0}, {-0.1f, 0}, {0.02f, 0}, {-0.1f, 1}, {0.5f, 0}};
  for (const move& m : moves) {
    SCOPED_TRACE(m.gap);
    // The trigger's face is at x = -2 and the crate's half width is 0.5, so a gap of -0.1 puts the
    // crate centre at -2.4.
    world_.set_collider_pose(crate, {-2.5f - m.gap, 0, 0}, no_rotation);
    world_.step(frame);
    EXPECT_EQ(world_.trigger_entries().size(), m.entries);
  }
}

TEST_F(physics_triggers, a_moving_trigger_reports_solid_colliders_only) {
  const auto crate = world_.add_collider(box(glm::vec3(0.5f)), {20, 0, 0});
  const auto ball = world_.add_collider(sphere(0.5f), {20, 0, 1});
  const auto hidden = world_.add_collider(sphere(0.5f), {20, 0, -1});
  world_.add_collider(box(glm::vec3(0.5f)), {20, 2.2f, 0}, no_rotation, true);  // overlaps trigger_ only
  world_.set_collider_enabled(hidden, false);
  world_.step(frame);
  EXPECT_TRUE(world_.trigger_entries().empty());

  world_.set_collider_pose(trigger_, {20, 0, 0}, no_rotation);
  world_.step(frame);
  // The disabled sphere and the other trigger are missing from the list although both overlap. The
  // solid colliders are expected in the order they were added.
  EXPECT_EQ(world_.trigger_entries(), (std::vector<trigger_pair>{{trigger_, crate}, {trigger_, ball}}));
  world_.step(frame);
  EXPECT_TRUE(world_.trigger_entries().empty());
}

TEST_F(physics_triggers, a_falling_body_enters_each_trigger_once_and_is_not_blocked) {
  world_.set_collider_pose(trigger_, {0, 6, 0}, no_rotation);  // y 4..8, on the way down
  // y 0.1..2.1: holds the resting crate but stays clear of the ground.
  const auto landing = world_.add_collider(box({2.0f, 1.0f, 2.0f}), {0, 1.1f, 0}, no_rotation, true);
  world_.add_collider(flat_ground(), {-20, 0, -20});
  const auto crate = world_.add_collider(box(glm::vec3(0.5f)), {0, 12, 0});
  // The crate falls from 12 through the trigger at 4 to 8, then into the landing zone, so the
  // order of the two entries is fixed.
  const auto body = world_.add_body(crate, 1.0f);

  // Nothing is moved by hand here; gravity does the work over ten seconds.
  const auto seen = entries_while(600, [](int) {});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].second, (trigger_pair{trigger_, crate}));
  EXPECT_EQ(seen[1].second, (trigger_pair{landing, crate}));
  // Coming to rest at 0.5, on the ground, shows that neither trigger held the crate up on the way.
  EXPECT_TRUE(world_.is_resting(body));
  EXPECT_NEAR(world_.body_position(body).y, 0.5f, 0.02f);
}

// --- determinism ---

std::vector<float> simulate_pile() {
  physics_world world;
  world.add_collider(flat_ground(), {-20, 0, -20});
  world.add_collider(box(glm::vec3(1.0f)), {0, 2, 0}, no_rotation, true);
  std::vector<body_id> bodies;
  for (int i = 0; i < 12; ++i) {
    const float f = static_cast<float>(i);
    const shape_desc shape = i % 3 == 0 ? box(glm::vec3(0.4f)) : i % 3 == 1 ? sphere(0.4f) : capsule(0.3f, 1.2f);
    // Each body starts one unit higher than the last, with a small sideways offset and its own
    // tilt, so they collide and topple instead of stacking neatly. Such contacts would quickly
    // magnify any difference in the order of calculations.
    const auto collider = world.add_collider(shape, {0.3f * std::sin(f), 1.0f + f, 0.3f * std::cos(f)},
                                             turn(20.0f * f, {1, f, 2}));
    bodies.push_back(world.add_body(collider, 1.0f + 0.1f * f));
  }
  std::vector<float> trace;
  for (int frame_index = 0; frame_index < 300; ++frame_index) {
    // Applied before the step of frame 100, so the push lands at the same simulated moment in both
    // runs.
    if (frame_index == 100) world.apply_impulse(bodies[3], {2, 5, -1});
    world.step(frame);
    trace.push_back(static_cast<float>(world.trigger_entries().size()));
  }
  // The trace ends up with one entry count for each of 300 frames plus seven pose values for each
  // of 12 bodies, 384 floats in all.
  for (const body_id b : bodies) {
    const glm::vec3 p = world.body_position(b);
    const glm::quat q = world.body_rotation(b);
    trace.insert(trace.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  return trace;
}

TEST(physics_determinism, the_same_calls_give_bit_identical_results) {
  const std::vector<float> a = simulate_pile();
  const std::vector<float> b = simulate_pile();
  // The byte comparison reads a.size() floats from both traces, so unequal lengths have to stop
  // the test here.
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
}

// Fixed substeps: how the time is cut into frames does not change the outcome.
TEST(physics_determinism, frame_length_does_not_change_the_outcome) {
  const auto drop = [](float dt, int frames) {
    physics_world world;
    world.add_collider(flat_ground(), {-20, 0, -20});
    const auto body = world.add_body(world.add_collider(box(glm::vec3(0.5f)), {0, 3, 0}, turn(25.0f, {1, 1, 0})), 1.0f);
    for (int i = 0; i < frames; ++i) world.step(dt);
    const glm::vec3 p = world.body_position(body);
    return std::vector<float>{p.x, p.y, p.z};
  };
  // All three runs simulate two seconds: 120 frames of 1/60, 60 of 1/30 and 240 of 1/120. Doubling
  // or halving a float is exact, so the frame lengths add no rounding of their own, and the
  // positions are compared without a tolerance.
  const std::vector<float> sixtieths = drop(frame, 120);
  EXPECT_EQ(drop(2.0f * frame, 60), sixtieths);
  EXPECT_EQ(drop(0.5f * frame, 240), sixtieths);
}

}  // namespace
}  // namespace engine
