/*
 * Validates a shape description and turns it into a Bullet shape owned by the collider record,
 * along with the dimensions the exact ray tests read. Height fields also copy their samples into
 * the record and set an offset, because Bullet refers to the samples in place and uses a different
 * origin. Malformed input throws before the shape is stored, so a caller should discard the record
 * on an exception.
 */
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics/physics_state.h"

namespace engine::detail {
namespace {

bool positive(float v) { return std::isfinite(v) && v > 0.0f; }

// Fills in the samples, shape and offset of a height field. With 5 columns, 3 rows, cell size 2
// and heights from 0 to 6, the offset comes to (4, 3, 2).
void build_height_field(const shape_desc& desc, collider_record& record) {
  if (desc.columns < 2 || desc.rows < 2 || !positive(desc.cell_size))
    throw std::invalid_argument("height field needs at least 2x2 samples and a positive cell size");
  // The counts are known to be at least 2 here, so the casts cannot wrap a negative value, and
  // multiplying as size_t leaves room for large grids.
  if (desc.heights.size() != static_cast<std::size_t>(desc.columns) * static_cast<std::size_t>(desc.rows))
    throw std::invalid_argument("height field needs rows * columns heights");
  if (!std::all_of(desc.heights.begin(), desc.heights.end(), [](float h) { return std::isfinite(h); }))
    throw std::invalid_argument("height field heights must be finite");

  // The copy has to come before the shape, which keeps a raw pointer to it. Resizing or replacing
  // this vector later would leave the shape reading freed memory.
  record.heights = desc.heights;
  const auto [lowest, highest] = std::minmax_element(record.heights.begin(), record.heights.end());
  const float min_height = *lowest;
  const float max_height = *highest;
  constexpr int up_axis_y = 1;
  auto shape = std::make_unique<btHeightfieldTerrainShape>(desc.columns, desc.rows, record.heights.data(),
                                                           min_height, max_height, up_axis_y, false);
  // Bullet spaces samples one unit apart; scaling x and z sets the real spacing, while heights
  // stay as given.
  shape->setLocalScaling(btVector3(desc.cell_size, 1.0f, desc.cell_size));
  // The accelerator stores height ranges computed from the samples, so it would be stale if they
  // were edited afterwards.
  shape->buildAccelerator();
  // Bullet centres the field on its bounding box; shift it so sample (0,0) is at the pose origin.
  record.shape_offset.setOrigin(btVector3(0.5f * desc.cell_size * static_cast<float>(desc.columns - 1),
                                          0.5f * (min_height + max_height),
                                          0.5f * desc.cell_size * static_cast<float>(desc.rows - 1)));
  record.shape = std::move(shape);
}

}  // namespace

void build_shape(const shape_desc& desc, collider_record& record) {
  record.kind = desc.kind;
  switch (desc.kind) {
    case shape_kind::sphere:
      if (!positive(desc.radius)) throw std::invalid_argument("sphere needs a positive radius");
      record.shape = std::make_unique<btSphereShape>(desc.radius);
      // The layout of `size` depends on the kind, and ray tests and add_body read it that way: x
      // is the radius for spheres and capsules.
      record.size = btVector3(desc.radius, 0.0f, 0.0f);
      return;
    case shape_kind::capsule: {
      // A height below two radii is accepted: the straight part is clamped to 0, leaving a sphere.
      // Radius 0.5 and height 2 give a straight part of 1, stored below as a half length of 0.5.
      if (!positive(desc.radius) || !std::isfinite(desc.height))
        throw std::invalid_argument("capsule needs a positive radius and a finite height");
      // Bullet's capsule height is the straight part only; ours includes both caps.
      const float straight = std::max(desc.height - 2.0f * desc.radius, 0.0f);
      record.shape = std::make_unique<btCapsuleShape>(desc.radius, straight);
      record.size = btVector3(desc.radius, 0.5f * straight, 0.0f);
      return;
    }
    case shape_kind::box: {
      if (!positive(desc.half_extents.x) || !positive(desc.half_extents.y) || !positive(desc.half_extents.z))
        throw std::invalid_argument("box needs positive half extents");
      auto box = std::make_unique<btBoxShape>(to_bt(desc.half_extents));
      // Bullet keeps its margin inside the box; a thin box needs a thinner margin to stay valid.
      const float thinnest = std::min({desc.half_extents.x, desc.half_extents.y, desc.half_extents.z});
      // A thinnest half extent of 0.02 caps the margin at 0.01. The box's outer size does not
      // change.
      if (box->getMargin() > 0.5f * thinnest) box->setMargin(0.5f * thinnest);
      record.shape = std::move(box);
      record.size = to_bt(desc.half_extents);
      return;
    }
    case shape_kind::height_field:
      build_height_field(desc, record);
      return;
  }
  // Reached only when `kind` holds a value outside the cases above.
  throw std::invalid_argument("unknown shape kind");
}

}  // namespace engine::detail
