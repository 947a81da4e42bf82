#pragma once
// The scene's height fields as ground: each field's mesh is placed and lit once (again only when its
// place, colour or light changes), and besides the whole mesh each keeps a lighter one for where the
// eye rests, with fewer, larger triangles far off that stay within a pixel of the true ground at the
// view's magnification. Draws with whatever program is current (the baked one).
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/outdoor_look.h"
#include "engine/picture/frame_picture.h"
#include "platform/gl_mesh.h"
#include "platform/mesh_data.h"

namespace platform {

class terrain_drawer {
 public:
  /// Draws every field of the picture seen from `eye` at `per_metre` pixels per metre a metre away;
  /// fields no longer in the picture are forgotten.
  void draw(const std::vector<engine::terrain_item>& terrains, const engine::outdoor_look& look, engine::vec3 eye,
            float per_metre);
  /// Forgets every field (a new scene: the picture's keys hold for one scene only).
  void clear();

 private:
  // A height field's ground, lit once: it is baked again only when what it was baked from changes.
  // Besides its whole mesh it keeps one with fewer, larger triangles far from where the eye rests,
  // good for that eye and that magnification.
  struct field {
    std::size_t samples = 0;
    engine::vec3 position{0.0f};
    engine::vec4 color{0.0f};
    engine::outdoor_look light;
    mesh_data shape;  // in the field's own space
    colored_mesh baked_shape;
    gl_mesh mesh;  // placed and lit
    bool baked = false;
    gl_mesh seen_mesh;
    bool seen_ready = false;
    engine::vec3 seen_eye{0.0f};
    float seen_per_metre = 0.0f;
    bool seen = false;
  };

  std::map<std::uint64_t, field> fields_;
  engine::vec3 last_eye_{0.0f};
  float last_per_metre_ = 0.0f;
};

}  // namespace platform
