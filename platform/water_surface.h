#pragma once
// Open water: rivers, ponds and moats drawn as a flat, opaque sheet whose colour moves between its
// own deep colour and the reflected sky with the angle it is seen at, with slow ripples and the sun's
// glint on them. Everything is worked out per vertex of a grid of a few metres a cell, so the sheet
// costs the rasteriser no more than the ground it covers.
#include <map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "platform/gl_mesh.h"
#include "platform/gl_program.h"

namespace platform {

/// The unit square of the xz plane (-0.5 to 0.5, facing +y) cut into cells_x by cells_z cells.
mesh_data water_grid_mesh(int cells_x, int cells_z);

/// Cells per side for a sheet `extent` metres long: about one every `cell` metres, at least one and at
/// most 64, so a long river stays smooth near the eye without thousands of triangles far from it.
int water_cells_for(float extent, float cell = 4.0f);

struct water_sheet {
  glm::mat4 model{1.0f};  // the unit square -> world, its size included
  engine::vec4 color{0.1f, 0.25f, 0.3f, 1.0f};
};

struct water_light {
  glm::mat4 view_projection{1.0f};
  engine::vec3 camera{0.0f};
  engine::vec3 sun_direction{0.0f, 1.0f, 0.0f};
  engine::vec3 zenith{0.3f, 0.45f, 0.8f};
  engine::vec3 horizon{0.8f, 0.85f, 0.9f};
  engine::vec3 fog_color{0.8f, 0.85f, 0.9f};
  engine::vec3 glint{1.0f, 0.92f, 0.75f};  // the sun's reflection
  engine::vec3 body_light{1.0f};           // the deep colour's light against a clear afternoon's
  float fog_density = 0.0f;
  float time = 0.0f;  // seconds; moves the ripples
};

class water_surface {
 public:
  /// Compiles the program (needs a current GL context); "" or the reason.
  std::string init();
  /// Draws every sheet, depth tested and written, into the bound framebuffer.
  void draw(const std::vector<water_sheet>& sheets, const water_light& light);

 private:
  const gl_mesh& grid(int cells_x, int cells_z);

  gl_program program_;
  std::map<std::pair<int, int>, gl_mesh> grids_;
};

}  // namespace platform
