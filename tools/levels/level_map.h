#pragma once
// What a level's map shows, read from a loaded scene: the ground as a grid of heights, the water,
// the solid pieces, the characters with their routes and cover points, the cover points of the
// world, the props, and the rifle's post with the part of the ground its view may reach.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class scene;
}

namespace tools {

/// The yaw and pitch range the rifle may look over (degrees; pitch down positive) and where it starts.
struct view_limits {
  float yaw_min = 0.0f, yaw_max = 0.0f;
  float pitch_min = 0.0f, pitch_max = 0.0f;
  float start_yaw = 0.0f, start_pitch = 0.0f;
};

/// The ground seen from above: row 0 is the far edge (largest z), column 0 the left (smallest x).
struct map_grid {
  int width = 0, height = 0;
  float metres_per_pixel = 1.0f;
  float x_min = 0.0f, z_max = 0.0f;
  /// Height of the terrain at each pixel (NaN where there is none).
  std::vector<float> ground;
  /// Height of the water's surface at each pixel (NaN where there is none).
  std::vector<float> water;
  /// 0 the rifle cannot aim there; 1 it can, but something stands in the line of sight; 2 it sees it.
  std::vector<std::uint8_t> view;

  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x); }
  /// The picture point of a world point.
  engine::vec2 to_pixel(engine::vec3 p) const {
    return {(p.x - x_min) / metres_per_pixel, (z_max - p.z) / metres_per_pixel};
  }
  /// The world (x, z) at the centre of a pixel.
  engine::vec2 world_at(int x, int y) const {
    return {x_min + (static_cast<float>(x) + 0.5f) * metres_per_pixel, z_max - (static_cast<float>(y) + 0.5f) * metres_per_pixel};
  }
};

/// A collider seen from above: the outline of its shape on the ground.
struct map_solid {
  std::vector<engine::vec2> outline;  // world (x, z), a convex polygon
  float bottom = 0.0f, top = 0.0f;
  bool round = false;    // a sphere or capsule
  bool blocks = true;    // an obstacle to walking
  engine::vec4 color{0.5f, 0.5f, 0.5f, 1.0f};
};

/// Paint on the ground (a road, a runway's stripes): a flat visual, seen and not touched.
struct map_marking {
  std::vector<engine::vec2> outline;  // world (x, z)
  engine::vec4 color{1.0f};
};

enum class walker_kind { guard, main_target, high_value, enemy, high_guard, sniper, ally, heroine, helicopter };

struct map_walker {
  std::string name;
  walker_kind kind = walker_kind::enemy;
  engine::vec3 position{0.0f};
  engine::vec3 forward{0.0f, 0.0f, 1.0f};
  /// It looks round for shots landing near it and for corpses (the 8 and 10 unit radii).
  bool watcher = false;
  std::vector<engine::vec3> route;
  std::vector<engine::vec3> cover;
  /// Where it goes to fight from (allies, the fighting heroine), if anywhere.
  std::vector<engine::vec3> post;
};

struct map_prop {
  std::string name;
  engine::vec3 position{0.0f};
};

struct level_map {
  map_grid grid;
  std::vector<map_marking> markings;
  std::vector<map_solid> solids;
  std::vector<map_walker> walkers;
  /// Every cover point of the scene, used by a walker or not.
  std::vector<engine::vec3> cover_points;
  std::vector<map_prop> props;
  engine::vec3 eye{0.0f};
  view_limits view;
};

/// The radius around a watcher within which a shot into the ground alerts it.
inline constexpr float shot_watch_radius = 8.0f;
/// The radius around a watcher within which it notices a corpse.
inline constexpr float corpse_watch_radius = 10.0f;

/// Reads the map of the scene as it stands, `longest_side` pixels along the longer side: the ground
/// round the post and the level's characters and props, or with `whole` (or when there are none)
/// all the terrain. "" or why not (a scene with no rifle, say).
std::string read_level_map(engine::scene& s, int longest_side, bool whole, level_map& out);

}  // namespace tools
