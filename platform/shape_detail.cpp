#include "platform/shape_detail.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::array<unit_shapes, detail_levels> unit_shapes_by_detail() {
  // Segments round (and rings of a whole sphere) at each level; a half sphere takes half the rings.
  constexpr int segments[detail_levels] = {24, 12, 8};
  constexpr int rings[detail_levels] = {14, 8, 6};
  std::array<unit_shapes, detail_levels> out;
  for (int l = 0; l < detail_levels; ++l)
    out[l] = {{primitive::box, box_mesh()},
              {primitive::sphere, sphere_mesh(segments[l], rings[l])},
              {primitive::cylinder, cylinder_mesh(segments[l])},
              {primitive::plane, plane_mesh()},
              {primitive::upper_half_sphere, hemisphere_mesh(segments[l], rings[l] / 2, true)},
              {primitive::lower_half_sphere, hemisphere_mesh(segments[l], rings[l] / 2, false)}};
  return out;
}

float pixels_per_metre(float view_height_px, float field_of_view_degrees) {
  return 0.5f * view_height_px / std::tan(0.5f * field_of_view_degrees * 3.14159265f / 180.0f);
}

int detail_for(float radius, float distance, float per_metre) {
  // Within a shape's own radius of the eye it is as large as it gets.
  const float pixels = radius * per_metre / std::max(distance, radius);
  if (pixels >= 12.0f) return 0;
  if (pixels >= 4.0f) return 1;
  if (pixels >= 0.5f) return 2;
  return -1;
}

}  // namespace platform
