#pragma once
// Draws a scene's 3D state as its main camera sees it: sky, terrain, open water, primitive shapes and
// models lit by one sun with ambient light and distance fog, transparent visuals blended after the solid
// world, and particle emitters as soft billboards.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "platform/draw_parts.h"
#include "platform/gl_mesh.h"
#include "platform/gl_program.h"
#include "platform/particle_field.h"
#include "platform/water_surface.h"

namespace engine {
class world;
class object;
}  // namespace engine

namespace platform {

class scene_renderer {
 public:
  scene_renderer() = default;
  scene_renderer(const scene_renderer&) = delete;
  scene_renderer& operator=(const scene_renderer&) = delete;
  ~scene_renderer();

  /// Compiles the programs and builds the unit meshes (needs a current GL context); "" or the reason.
  std::string init();
  /// Draws the world's current scene into the bound framebuffer of `width` x `height` pixels.
  /// `dt` moves the particles' own clocks on. `occluders`, if given, draws (into depth only) what
  /// will later cover the picture opaquely; nothing is shaded beneath it.
  void draw(engine::world& w, int width, int height, float dt, const std::function<void()>& occluders = {});

 private:
  struct item {
    const draw_part* part;  // into parts_
    glm::mat4 model;
    bool unlit;
    float distance;
  };
  struct terrain_entry {
    std::weak_ptr<const engine::object> owner;
    std::size_t samples = 0;
    gl_mesh mesh;
  };
  struct clock_entry {
    std::weak_ptr<const engine::object> owner;
    emitter_clock clock;
  };

  void collect(engine::world& w, engine::vec3 eye);
  const model_description* model_of(engine::world& w, const std::string& path, engine::vec4 color);
  void draw_items(std::vector<item>& items, bool blended);
  void draw_terrain(engine::world& w);
  void draw_sky(const glm::mat4& view_projection, float radius, engine::vec3 zenith, engine::vec3 horizon);
  void draw_particles(engine::world& w, const glm::mat4& view, const glm::mat4& view_projection, float dt);

  gl_program lit_, sky_, sun_, particle_;
  gl_mesh sky_dome_;
  std::map<primitive, gl_mesh> meshes_;
  std::map<const engine::object*, terrain_entry> terrain_;
  std::map<const engine::object*, clock_entry> clocks_;
  std::map<std::string, std::unique_ptr<model_description>> models_;
  std::set<std::string> reported_;
  std::vector<draw_part> parts_;
  std::vector<item> opaque_, blended_;
  water_surface water_;
  std::vector<water_sheet> water_sheets_;
  float water_clock_ = 0.0f;
  std::vector<particle> particles_;
  std::vector<float> particle_vertices_;
  unsigned sky_vao_ = 0, particle_vao_ = 0, particle_vbo_ = 0;
  engine::vec3 eye_{0.0f};
};

}  // namespace platform
