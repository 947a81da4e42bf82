#pragma once
// Draws the 3D part of a frame picture as its camera sees it: sky, terrain, open water, primitive
// shapes, models and posed figures lit by one sun with ambient light and distance fog (the scene's
// outdoor look, or a clear afternoon under the camera's clear colour), transparent
// visuals blended after the solid world, and particle emitters as soft billboards. Models, figures and
// pose sets are read from the asset library by the paths the picture names.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/picture/frame_picture.h"
#include "platform/draw_parts.h"
#include "platform/figure_pose.h"
#include "platform/gl_mesh.h"
#include "platform/gl_program.h"
#include "platform/particle_field.h"
#include "platform/shape_detail.h"
#include "platform/still_geometry.h"
#include "platform/terrain_drawer.h"
#include "platform/water_surface.h"

namespace engine {
class asset_library;
}

namespace platform {

class view_frustum;

class scene_renderer {
 public:
  scene_renderer() = default;
  scene_renderer(const scene_renderer&) = delete;
  scene_renderer& operator=(const scene_renderer&) = delete;
  ~scene_renderer();

  /// Compiles the programs and builds the unit meshes (needs a current GL context); "" or the reason.
  std::string init();
  /// Draws the picture's 3D view into the bound framebuffer of `width` x `height` pixels.
  /// `dt` moves the particles' own clocks on. `occluders`, if given, draws (into depth only) what
  /// will later cover the picture opaquely; nothing is shaded beneath it.
  void draw(const engine::frame_picture& picture, const engine::asset_library& assets, int width, int height,
            float dt, const std::function<void()>& occluders = {});

 private:
  struct item {
    const draw_part* part;  // into parts_
    glm::mat4 model;
    bool unlit;
    float distance;
    int detail;  // of the part's shape, by its size on the screen
  };
  struct clock_entry {
    emitter_clock clock;
    bool seen = false;
  };
  // What an item's model was last frame, so the same object finds its model without a lookup by name.
  struct model_slot {
    std::string path;
    engine::vec4 color{0.0f};
    const model_description* model = nullptr;
  };
  using pose_set = std::map<std::string, figure_pose, std::less<>>;

  void forget_scene(std::uint64_t serial);
  void collect(const engine::frame_picture& picture, const engine::asset_library& assets, engine::vec3 eye,
               const view_frustum& view, const engine::outdoor_look& look, float per_metre);
  void gather_still(engine::vec3 eye, const view_frustum& view, float per_metre);
  const model_description* model_of(const engine::asset_library& assets, const engine::draw_item& item);
  const figure_pose* pose_of(const engine::asset_library& assets, const std::string& set, const std::string& name);
  void draw_items(const item* first, const item* last);
  void draw_opaque();
  void draw_sky(const glm::mat4& view_projection, float radius, const engine::outdoor_look& look);
  void draw_particles(const engine::frame_picture& picture, const glm::mat4& view, const glm::mat4& view_projection,
                      float dt, const view_frustum& frustum);

  gl_program lit_, baked_, sky_, sun_, particle_;
  gl_mesh sky_dome_;
  std::array<std::map<primitive, gl_mesh>, detail_levels> meshes_;  // by detail level
  // Caches by the picture's item keys, which hold for one scene only.
  std::uint64_t scene_serial_ = 0;
  terrain_drawer terrain_;
  std::map<std::uint64_t, clock_entry> clocks_;
  std::map<std::uint64_t, model_slot> item_models_;
  std::map<std::string, std::unique_ptr<model_description>> models_;
  std::map<std::string, pose_set, std::less<>> pose_sets_;
  std::set<std::string> reported_;
  std::vector<draw_part> parts_;
  std::vector<item> opaque_, blended_;
  // The still parts of the scene, a mesh per ground cell; what the view shows of them this frame.
  still_geometry still_;
  std::array<unit_shapes, detail_levels> unit_shapes_;
  // A cell's meshes are uploaded at a detail level the first time it is drawn at that level.
  struct still_mesh {
    std::array<std::uint64_t, detail_levels> revision{};
    std::array<gl_mesh, detail_levels> meshes;
  };
  std::map<std::pair<int, int>, still_mesh> still_meshes_;
  std::vector<std::pair<float, const gl_mesh*>> still_shown_;
  water_surface water_;
  std::vector<water_sheet> water_sheets_;
  float water_clock_ = 0.0f;
  std::vector<particle> particles_;
  std::vector<float> particle_vertices_;
  unsigned sky_vao_ = 0, particle_vao_ = 0, particle_vbo_ = 0;
  engine::vec3 eye_{0.0f};
};

}  // namespace platform
