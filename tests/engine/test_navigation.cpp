/*
 * Builds navigation meshes from small generated terrains and boxes, then queries them directly and
 * walks agents over them. Geometry goes through build() into a mesh, and a nav_agents made from
 * that mesh plans routes when given a destination and advances them in step(). Expected end points
 * come from nearest_point() on the same mesh, so arrival can be compared exactly. The mesh has to
 * outlive the agents, because one test rebuilds it in place and expects the agents to notice. The
 * last test repeats a scripted run and compares the raw floats.
 */
#include "engine/navigation/nav_agents.h"
#include "engine/navigation/nav_mesh.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::nav_agents;
using engine::nav_geometry;
using engine::nav_mesh;
using engine::nav_settings;

constexpr float step_seconds = 0.05f;
const nav_settings defaults{};

glm::quat yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

/// Square height field of size x size unit cells sampled from height(x, z).
nav_geometry terrain(int size, const std::function<float(float, float)>& height) {
  // A field of size cells needs size + 1 samples along a side, so flat(4) has 5 x 5 = 25 heights.
  // Columns run along x and vary fastest, and rows run along z, which is the order
  // add_height_field is given.
  std::vector<float> heights;
  for (int r = 0; r <= size; ++r) {
    for (int c = 0; c <= size; ++c) heights.push_back(height(float(c), float(r)));
  }
  nav_geometry g;
  EXPECT_TRUE(g.add_height_field(glm::vec3(0.0f), size + 1, size + 1, 1.0f, heights));
  return g;
}

nav_geometry flat(int size) {
  return terrain(size, [](float, float) { return 0.0f; });
}

nav_mesh build(const nav_geometry& g, const nav_settings& s = defaults) {
  nav_mesh mesh;
  std::string error;
  // EXPECT does not stop the helper, so after a failed build the caller still gets the mesh and
  // the test goes on with the error text already logged.
  EXPECT_TRUE(mesh.build(g, s, &error)) << error;
  return mesh;
}

/// Steps until the agent stops walking; returns every position including the start.
std::vector<glm::vec3> walk(nav_agents& agents, int agent, int max_steps = 2000) {
  // The step limit, 100 simulated seconds by default, keeps a stuck agent from hanging the test.
  // Reaching it looks like a normal return, so callers that need arrival check has_path() or the
  // final position afterwards. An agent without a path gives a trail of just its start.
  std::vector<glm::vec3> trail{agents.position(agent)};
  for (int i = 0; i < max_steps && agents.has_path(agent); ++i) {
    agents.step(step_seconds);
    trail.push_back(agents.position(agent));
  }
  return trail;
}

/// Horizontal distance from p to the footprint of a box turned about the vertical axis.
float footprint_gap(glm::vec3 p, glm::vec3 centre, float yaw_degrees, glm::vec2 half) {
  // Undoing the box's turn makes the footprint axis-aligned, so each axis can be measured alone.
  // With half (2, 3), a local offset of x 5, z 7 is (3, 4) outside and the gap is 5. Negative
  // excess is clamped to zero, so points inside the outline give 0, and height is ignored.
  const glm::vec3 local = glm::inverse(yaw(yaw_degrees)) * (p - centre);
  const glm::vec2 outside = glm::max(glm::abs(glm::vec2(local.x, local.z)) - half, glm::vec2(0));
  return glm::length(outside);
}

TEST(navigation_build, rejects_bad_input_and_is_left_empty) {
  nav_geometry bad_index = flat(4);
  bad_index.indices.back() = 1000;
  nav_geometry ragged = flat(4);
  ragged.indices.pop_back();
  // The slope is atan(3), about 71.6 degrees, over the whole field, which leaves no walkable floor
  // to build from.
  const nav_geometry cliff = terrain(10, [](float x, float) { return 3.0f * x; });  // ~72 degrees
  nav_settings no_cells;
  no_cells.cell_size = 0.0f;
  struct case_t {
    const char* name;
    nav_geometry geometry;
    nav_settings settings;
    const char* reason;
  };
  const std::vector<case_t> cases{
      {"empty", nav_geometry{}, defaults, "empty geometry"},
      {"index out of range", bad_index, defaults, "out of range"},
      {"partial triangle", ragged, defaults, "multiple of three"},
      {"too steep", cliff, defaults, "nothing walkable"},
      {"zero cell size", flat(4), no_cells, "invalid settings"},
  };
  const nav_geometry good = flat(20);
  for (const case_t& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from a good mesh shows that a failed build also discards the earlier contents;
    // starting from an empty one could not tell the difference.
    nav_mesh mesh = build(good);
    std::string error;
    EXPECT_FALSE(mesh.build(c.geometry, c.settings, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_TRUE(mesh.empty());
    EXPECT_FALSE(mesh.nearest_point(glm::vec3(10, 0, 10)).has_value());
    // The list holds a stale point beforehand, so the check below proves that a failed search
    // clears it.
    std::vector<glm::vec3> corners{glm::vec3(1.0f)};
    EXPECT_FALSE(mesh.find_path(glm::vec3(5, 0, 5), glm::vec3(15, 0, 15), corners));
    EXPECT_TRUE(corners.empty());
  }
}

TEST(navigation_query, nearest_point_snaps_within_the_search_box_only) {
  const nav_mesh mesh = build(terrain(20, [](float, float) { return 1.0f; }));
  // Above the floor: straight down onto it.
  const auto above = mesh.nearest_point(glm::vec3(10, 3, 10));
  ASSERT_TRUE(above.has_value());
  EXPECT_FLOAT_EQ(above->x, 10.0f);
  EXPECT_FLOAT_EQ(above->z, 10.0f);
  EXPECT_NEAR(above->y, 1.0f, 1e-4f);  // on the ground itself, not the voxel top above it
  // Past the edge: pulled in to the border, which is inset by the agent radius.
  const auto outside = mesh.nearest_point(glm::vec3(-1, 1, 10));
  ASSERT_TRUE(outside.has_value());
  EXPECT_GE(outside->x, defaults.agent_radius - 0.01f);
  EXPECT_LT(outside->x, 1.2f);
  // Beyond the search box: nothing.
  EXPECT_FALSE(mesh.nearest_point(glm::vec3(-10, 1, 10)).has_value());
  EXPECT_FALSE(mesh.nearest_point(glm::vec3(10, 10, 10)).has_value());
}

TEST(navigation_obstacles, walks_around_a_box_never_entering_its_widened_footprint) {
  // The centre height equals the half height, 1.5, so the box stands on the floor and its top is
  // at y = 3.
  const glm::vec3 centre(15, 1.5f, 15);
  const glm::vec2 half(2, 3);
  for (const float turn : {0.0f, 30.0f, 45.0f, 80.0f}) {
    SCOPED_TRACE(turn);
    nav_geometry g = flat(30);
    g.add_box(centre, yaw(turn), glm::vec3(half.x, 1.5f, half.y));
    const nav_mesh mesh = build(g);
    // Snapping from anywhere in or around the box lands on its top (y = 3) or on floor that
    // keeps the agent radius clear: the enclosed floor is solid and the outline hugs no closer.
    for (float u = -half.x - 1.0f; u <= half.x + 1.0f; u += 0.25f) {
      for (float v = -half.y - 1.0f; v <= half.y + 1.0f; v += 0.25f) {
        const glm::vec3 probe = centre + yaw(turn) * glm::vec3(u, 0.0f, v);
        // The probe is dropped to floor level because the box centre sits at 1.5. Probes under the
        // box therefore start inside the solid, where a wrongly kept floor polygon would be the
        // nearest hit.
        const auto snapped = mesh.nearest_point(glm::vec3(probe.x, 0.0f, probe.z));
        ASSERT_TRUE(snapped.has_value());
        // The height test comes first because a point on the box top lies inside the footprint and
        // has a gap of 0, which would fail the clearance test.
        ASSERT_TRUE(snapped->y > 2.5f ||
                    footprint_gap(*snapped, centre, turn, half) >= defaults.agent_radius)
            << snapped->x << ", " << snapped->y << ", " << snapped->z;
      }
    }
    nav_agents agents(mesh);
    const int agent = agents.add(glm::vec3(15, 0, 7));
    const glm::vec3 goal(15.5f, 0, 23);
    agents.set_destination(agent, goal);
    ASSERT_TRUE(agents.has_path(agent));
    // Straight through would be 16; the detour has to be longer.
    EXPECT_GT(agents.remaining_distance(agent), 16.5f);

    // The start and goal lie on opposite sides of the box, about 16 apart, so this trail has to
    // bend around it. The tolerance on the end point leaves room for snapping the goal onto the
    // mesh.
    const std::vector<glm::vec3> trail = walk(agents, agent);
    EXPECT_FALSE(agents.has_path(agent));
    EXPECT_LT(glm::distance(trail.back(), goal), 0.3f);
    for (const glm::vec3& p : trail) {
      ASSERT_GE(footprint_gap(p, centre, turn, half), defaults.agent_radius) << p.x << ", " << p.z;
    }
    // Between steps the agent follows the corners, so the whole polyline must keep clear too.
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(mesh.find_path(trail.front(), goal, corners));
    // Each segment is sampled at about a hundred points, since two corners that are both clear can
    // still be joined by a line that cuts the box.
    for (std::size_t i = 1; i < corners.size(); ++i) {
      for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
        const glm::vec3 p = glm::mix(corners[i - 1], corners[i], t);
        ASSERT_GE(footprint_gap(p, centre, turn, half), defaults.agent_radius);
      }
    }
  }
}

TEST(navigation_motion, moves_exactly_speed_times_dt_and_stops_exactly_at_the_goal) {
  nav_geometry g = flat(30);
  g.add_box(glm::vec3(15, 1, 15), yaw(20.0f), glm::vec3(3, 1, 2));  // forces corners
  const nav_mesh mesh = build(g);
  const glm::vec3 start(8, 0, 15);
  const glm::vec3 goal(23, 0, 16);
  std::vector<glm::vec3> corners;
  ASSERT_TRUE(mesh.find_path(start, goal, corners));
  // More than two corners means at least one bend between start and goal, without which the checks
  // on turning corners below would test nothing.
  ASSERT_GT(corners.size(), 2u);
  struct case_t {
    float speed;
    float dt;
  };
  for (const case_t c : {case_t{3.5f, 1.0f / 60.0f}, case_t{2.0f, 0.1f}, case_t{7.0f, 0.25f}}) {
    SCOPED_TRACE(c.speed);
    nav_agents agents(mesh);
    const int agent = agents.add(start);
    agents.set_speed(agent, c.speed);
    agents.set_destination(agent, goal);
    ASSERT_TRUE(agents.has_path(agent));
    // The distance allowed per step, for example 7 x 0.25 = 1.75 in the last case and about 0.058
    // in the first.
    const float budget = c.speed * c.dt;
    int steps = 0;
    while (agents.has_path(agent) && steps < 10000) {
      const glm::vec3 before = agents.position(agent);
      const float left = agents.remaining_distance(agent);
      agents.step(c.dt);
      ++steps;
      const glm::vec3 after = agents.position(agent);
      // This is an upper bound rather than an equality: a step that turns a corner covers the full
      // budget along the path, but its end points are closer together in a straight line.
      EXPECT_LE(glm::distance(before, after), budget + 1e-4f);
      if (agents.has_path(agent)) {
        // Progress along the path is the full budget every step, corners included.
        EXPECT_NEAR(left - agents.remaining_distance(agent), budget, 1e-3f);
        // Velocity is the actual displacement divided by dt, so its length drops below the set
        // speed on a step that rounds a corner.
        EXPECT_NEAR(glm::length(agents.velocity(agent)), glm::distance(before, after) / c.dt,
                    1e-2f);
      } else {
        // On the arriving step the agent may have less than a full budget left, and it has to stop
        // at the goal instead of using up the rest.
        EXPECT_LE(left, budget + 1e-4f);
      }
    }
    const glm::vec3 snapped = mesh.nearest_point(goal).value();
    EXPECT_EQ(agents.position(agent), snapped);
    EXPECT_EQ(agents.velocity(agent), glm::vec3(0.0f));
    EXPECT_EQ(agents.remaining_distance(agent), 0.0f);
    // A further step after arrival must leave the position untouched, with no drift or overshoot.
    agents.step(c.dt);
    EXPECT_EQ(agents.position(agent), snapped);
  }
}

TEST(navigation_motion, disabled_agent_holds_still_and_resumes_its_destination) {
  const nav_mesh mesh = build(flat(30));
  nav_agents agents(mesh);
  const int agent = agents.add(glm::vec3(5, 0, 5));
  const glm::vec3 goal(25, 0, 20);
  agents.set_destination(agent, goal);
  for (int i = 0; i < 10; ++i) agents.step(step_seconds);
  // The agent has to be moving here, or the zero velocity seen after disabling it would prove
  // nothing.
  ASSERT_GT(glm::length(agents.velocity(agent)), 0.0f);

  agents.set_enabled(agent, false);
  const glm::vec3 held = agents.position(agent);
  const float left = agents.remaining_distance(agent);
  for (int i = 0; i < 20; ++i) agents.step(step_seconds);
  EXPECT_EQ(agents.position(agent), held);
  EXPECT_EQ(agents.velocity(agent), glm::vec3(0.0f));
  EXPECT_TRUE(agents.has_path(agent));
  EXPECT_EQ(agents.remaining_distance(agent), left);

  agents.set_enabled(agent, true);
  // No destination is set again after enabling, so this walk can reach the goal only if the agent
  // kept it while disabled.
  walk(agents, agent);
  EXPECT_EQ(agents.position(agent), mesh.nearest_point(goal).value());
}

TEST(navigation_destinations, off_mesh_destination_snaps_to_the_nearest_mesh_point) {
  const nav_mesh mesh = build(flat(30));
  for (const glm::vec3 request :
       {glm::vec3(-1.0f, 0, 12), glm::vec3(18, 2.5f, 31), glm::vec3(12, -1.5f, 12)}) {
    SCOPED_TRACE(request.x);
    nav_agents agents(mesh);
    const int agent = agents.add(glm::vec3(15, 0, 15));
    agents.set_destination(agent, request);
    ASSERT_TRUE(agents.has_path(agent));
    walk(agents, agent);
    const glm::vec3 snapped = mesh.nearest_point(request).value();
    EXPECT_EQ(agents.position(agent), snapped);
    EXPECT_NEAR(snapped.y, 0.0f, 1e-4f);
    // Height is left out because the second and third requests are 2.5 above and 1.5 below the
    // ground.
    EXPECT_LT(glm::distance(glm::vec2(snapped.x, snapped.z), glm::vec2(request.x, request.z)),
              2.0f);
  }
}

TEST(navigation_destinations, walled_off_destination_gives_no_path_and_no_motion) {
  nav_geometry g = flat(40);
  // A closed pen of walls around [24, 36] x [24, 36], too tall to climb.
  const glm::vec3 wall_x(6.5f, 1.5f, 0.25f);
  const glm::vec3 wall_z(0.25f, 1.5f, 6.5f);
  g.add_box(glm::vec3(30, 1.5f, 24), glm::quat(1, 0, 0, 0), wall_x);
  g.add_box(glm::vec3(30, 1.5f, 36), glm::quat(1, 0, 0, 0), wall_x);
  g.add_box(glm::vec3(24, 1.5f, 30), glm::quat(1, 0, 0, 0), wall_z);
  g.add_box(glm::vec3(36, 1.5f, 30), glm::quat(1, 0, 0, 0), wall_z);
  const nav_mesh mesh = build(g);
  const glm::vec3 inside(30, 0, 30);
  ASSERT_TRUE(mesh.nearest_point(inside).has_value());  // on the mesh, just not reachable

  std::vector<glm::vec3> corners;
  EXPECT_FALSE(mesh.find_path(glm::vec3(5, 0, 5), inside, corners));
  EXPECT_TRUE(corners.empty());
  // A route between two points inside the pen exists, so the failure above comes from the walls
  // and not from a hole in the mesh.
  EXPECT_TRUE(mesh.find_path(glm::vec3(29, 0, 29), inside, corners));

  nav_agents agents(mesh);
  const int agent = agents.add(glm::vec3(5, 0, 5));
  // A reachable destination is set first so the agent is already walking; the unreachable one then
  // has to cancel that route instead of letting it run on.
  agents.set_destination(agent, glm::vec3(15, 0, 15));
  for (int i = 0; i < 5; ++i) agents.step(step_seconds);
  ASSERT_TRUE(agents.has_path(agent));

  agents.set_destination(agent, inside);
  EXPECT_FALSE(agents.has_path(agent));
  EXPECT_EQ(agents.remaining_distance(agent), 0.0f);
  const glm::vec3 stand = agents.position(agent);
  for (int i = 0; i < 10; ++i) {
    agents.step(step_seconds);
    EXPECT_EQ(agents.position(agent), stand);
    EXPECT_EQ(agents.velocity(agent), glm::vec3(0.0f));
  }
  // Moved into the pen by game code, it can now reach the kept destination.
  agents.warp(agent, glm::vec3(27, 0, 33));
  EXPECT_TRUE(agents.has_path(agent));
  walk(agents, agent);
  EXPECT_EQ(agents.position(agent), mesh.nearest_point(inside).value());
}

TEST(navigation_terrain, height_follows_the_surface_between_corners) {
  struct case_t {
    const char* name;
    std::function<float(float, float)> height;
    // Allowed height error in world units, compared with the function that generated the terrain.
    float tolerance;  // a plane is exact; curves are sampled by the height detail
  };
  const std::vector<case_t> cases{
      {"slope", [](float x, float) { return 0.3f * x; }, 1e-3f},
      {"hills", [](float x, float z) { return 1.5f * std::sin(x / 4.0f) * std::cos(z / 9.0f); },
       0.35f},
  };
  for (const case_t& c : cases) {
    SCOPED_TRACE(c.name);
    const nav_mesh mesh = build(terrain(50, c.height));
    nav_agents agents(mesh);
    const int agent = agents.add(glm::vec3(4, c.height(4, 20), 20));
    agents.set_destination(agent, glm::vec3(46, c.height(46, 26), 26));
    ASSERT_TRUE(agents.has_path(agent));
    const std::vector<glm::vec3> trail = walk(agents, agent);
    EXPECT_FALSE(agents.has_path(agent));
    // Guards against a trail too short to say much about the ground between corners.
    EXPECT_GT(trail.size(), 100u);
    for (const glm::vec3& p : trail) {
      ASSERT_NEAR(p.y, c.height(p.x, p.z), c.tolerance) << p.x << ", " << p.z;
    }
  }
}

TEST(navigation_lifecycle, warp_replans_remove_forgets_and_rebuild_resnaps) {
  const nav_geometry ground = flat(30);
  nav_mesh mesh = build(ground);
  nav_agents agents(mesh);
  const int a = agents.add(glm::vec3(5, 0, 5));
  const int b = agents.add(glm::vec3(25, 0, 25));
  EXPECT_NE(a, b);
  const glm::vec3 goal(15, 0, 15);
  agents.set_destination(a, goal);
  agents.set_destination(b, goal);

  agents.warp(a, glm::vec3(15, 0, 5));
  EXPECT_EQ(agents.position(a), mesh.nearest_point(glm::vec3(15, 0, 5)).value());
  // From (15, 5) to (15, 15) is 10 units, so the route was planned again from the new position and
  // not from where the agent stood before.
  EXPECT_NEAR(agents.remaining_distance(a), 10.0f, 0.05f);

  agents.remove(b);
  EXPECT_FALSE(agents.contains(b));
  EXPECT_EQ(agents.size(), 1);
  EXPECT_EQ(agents.position(b), glm::vec3(0.0f));  // unknown handles read as zero

  // The level is raised by two units and rebuilt; the agent re-snaps and still arrives.
  nav_geometry raised = ground;
  for (glm::vec3& v : raised.vertices) v.y += 2.0f;
  // The mesh is rebuilt in place and the agents are not told; the next step() has to notice it and
  // lift the agent from 0 to 2. Passing nullptr shows that the error text is optional.
  ASSERT_TRUE(mesh.build(raised, defaults, nullptr));
  agents.step(step_seconds);
  EXPECT_NEAR(agents.position(a).y, 2.0f, 1e-4f);
  walk(agents, a);
  EXPECT_EQ(agents.position(a), mesh.nearest_point(goal + glm::vec3(0, 2, 0)).value());
}

/// Every agent's position and velocity after every step, as raw floats.
std::vector<float> scripted_run() {
  nav_geometry g = terrain(40, [](float x, float z) { return std::sin(x / 5.0f) + 0.1f * z; });
  g.add_box(glm::vec3(20, 2, 20), yaw(33.0f), glm::vec3(3, 2, 1));
  g.add_box(glm::vec3(10, 2, 28), yaw(-10.0f), glm::vec3(1, 2, 4));
  // The mesh is built afresh in each run, so the comparison covers building as well as planning
  // and motion.
  const nav_mesh mesh = build(g);
  nav_agents agents(mesh);
  const int a = agents.add(glm::vec3(3, 0, 3));
  const int b = agents.add(glm::vec3(35, 0, 6));
  const int c = agents.add(glm::vec3(6, 0, 36));
  agents.set_speed(b, 5.0f);
  agents.set_destination(a, glm::vec3(36, 0, 35));
  agents.set_destination(b, glm::vec3(4, 0, 30));
  agents.set_destination(c, glm::vec3(30, 0, 10));
  std::vector<float> out;
  // The script runs 400 steps of 1/30 second with changes at fixed step numbers; agent c is held
  // for 40 of them, 80 to 119. Six floats for three agents give 400 x 18 = 7200 values.
  for (int i = 0; i < 400; ++i) {
    if (i == 50) agents.warp(a, glm::vec3(18, 0, 8));
    if (i == 80) agents.set_enabled(c, false);
    if (i == 120) agents.set_enabled(c, true);
    if (i == 150) agents.set_destination(b, glm::vec3(38, 0, 38));
    agents.step(1.0f / 30.0f);
    for (const int h : {a, b, c}) {
      const glm::vec3 p = agents.position(h);
      const glm::vec3 v = agents.velocity(h);
      out.insert(out.end(), {p.x, p.y, p.z, v.x, v.y, v.z});
    }
  }
  return out;
}

TEST(navigation_determinism, identical_runs_match_bit_for_bit) {
  const std::vector<float> first = scripted_run();
  const std::vector<float> second = scripted_run();
  // The sizes must match first, because memcmp reads first.size() floats from both buffers.
  // Comparing bytes is stricter than comparing floats: it even tells 0.0 from -0.0.
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
