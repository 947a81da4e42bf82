#pragma once
// How finely a round shape is divided by how large it shows on the screen: a head a few pixels
// high needs no six hundred triangles, and a software rasteriser pays for every one of them. The
// size on the screen counts, not the distance, so the scope's magnification brings the full
// detail back to whatever it looks at; a part too small to cover a pixel is not drawn at all.
#include <array>
#include <map>

#include "platform/draw_parts.h"
#include "platform/mesh_data.h"

namespace platform {

/// The unit primitives' triangles, by `primitive`.
using unit_shapes = std::map<primitive, mesh_data>;

/// Level 0 is the full detail, each level after it coarser.
inline constexpr int detail_levels = 3;

/// The unit primitives at each detail level: boxes and planes alike at all of them; spheres, half
/// spheres and cylinders from 24 segments round down to 12 and 8.
std::array<unit_shapes, detail_levels> unit_shapes_by_detail();

/// Pixels on the screen per metre a metre away: half the view's height in pixels over the tangent
/// of half its vertical field of view.
float pixels_per_metre(float view_height_px, float field_of_view_degrees);

/// The detail level for something of bounding radius `radius` metres at `distance` metres, seen at
/// `pixels_per_metre`: full from 12 pixels of radius up, the middle level from 4, the coarsest
/// below; -1 (not drawn) below half a pixel.
int detail_for(float radius, float distance, float pixels_per_metre);

}  // namespace platform
