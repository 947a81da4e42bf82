#pragma once
// The parts of a scene that stand still (buildings, walls, trees, props no one has moved) merged by
// ground cell into a few meshes, placed and lit once, so the driver takes a handful of large draws
// instead of hundreds of small ones and checks, transforms and lights none of it again. An item
// joins its cell once it has looked the same for a while; an item that ever changes or goes is
// drawn by itself from then on, so a moving prop costs its cell one rebuild at most. No GL here: the
// renderer uploads a cell's mesh when its revision moves on.
#include <cstdint>
#include <map>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/outdoor_look.h"
#include "engine/picture/frame_picture.h"
#include "platform/draw_parts.h"
#include "platform/mesh_data.h"
#include "platform/shape_detail.h"

namespace platform {

/// Appends the opaque `parts`, placed by `world` and lit by `look` as the lit shader lights them
/// (or in their own colours when `unlit`), to `out`. Planes, seen from both sides, get their back
/// faces too, lit as their fronts.
void bake_parts(std::span<const draw_part> parts, const glm::mat4& world, bool unlit, const engine::outdoor_look& look,
                const unit_shapes& shapes, colored_mesh& out);

class still_geometry {
 public:
  struct cell {
    std::array<colored_mesh, detail_levels> meshes;  // by detail level
    engine::vec3 low{0.0f}, high{0.0f};  // the meshes' bounds
    float round_radius = 0.0f;            // of its largest round part, which its detail is chosen for
    std::uint64_t revision = 0;           // moves on whenever the mesh is rebuilt
    std::vector<std::uint64_t> keys;      // the items in it, in the picture's order
  };

  /// Frames an item must look the same before it joins its cell; `cell_size` metres a cell side.
  explicit still_geometry(int settle_frames = 30, float cell_size = 24.0f)
      : settle_frames_(settle_frames), cell_size_(cell_size) {}

  /// Forgets every item and cell (a new scene).
  void clear();
  /// Whether this frame's item is drawn from its cell: a shape or model that is not a figure, not
  /// see-through, and has looked the same for the settling frames without ever changing or going.
  bool still(const engine::draw_item& d);
  /// Puts a still item's opaque parts into the cell under its position for this frame.
  void keep(std::uint64_t key, const glm::mat4& world, bool unlit, std::span<const draw_part> parts);
  /// Ends the frame: an item not seen in it has gone; a cell whose items or light changed is
  /// rebuilt at every detail level, its parts in order of distance from `eye`, and a cell left
  /// empty is dropped.
  void finish(const engine::outdoor_look& look, const std::array<unit_shapes, detail_levels>& shapes,
              engine::vec3 eye);
  const std::map<std::pair<int, int>, cell>& cells() const { return cells_; }

 private:
  struct entry {
    engine::draw_item last;
    int frames = 0;
    bool moved = false;
    bool seen = false;
  };
  struct kept {
    std::uint64_t key;
    bool unlit;
    std::vector<draw_part> parts;  // placed in the world
  };

  int settle_frames_;
  float cell_size_;
  std::unordered_map<std::uint64_t, entry> items_;
  std::map<std::pair<int, int>, std::vector<kept>> frame_;
  std::map<std::pair<int, int>, cell> cells_;
  engine::outdoor_look light_;
  bool lit_once_ = false;
  std::uint64_t revision_ = 0;
};

}  // namespace platform
