#pragma once
// Light that does not change from frame to frame, worked out once when geometry is uploaded: the
// terrain's patches of lighter and darker ground, its bare earth on slopes, and the fixed sun and
// ambient light on every surface that does not move. Only the haze, which follows the eye, is left
// to the vertex shader. No GL here, so the colours can be checked without a window.
#include "engine/core/math.h"
#include "engine/core/outdoor_look.h"
#include "platform/mesh_data.h"

namespace platform {

/// How much lighter or darker the ground is at a world point: patches of a few metres and smaller
/// speckles, each colour channel scaled by 0.78 to 1.22, then tinted toward bare earth where the
/// unit normal `normal` leans more than about 26 degrees from upright (wholly past about 49).
engine::vec3 ground_shade(engine::vec2 world_xz, engine::vec3 normal);

/// Whether two looks light a surface alike: the same sun and ambient light (their skies and haze,
/// drawn every frame, may differ), so what was baked under one holds under the other.
bool same_baked_light(const engine::outdoor_look& a, const engine::outdoor_look& b);

/// A height field's mesh (in its object's space, as terrain_mesh makes it) placed at `position`,
/// its ground shaded and lit by `look`'s sun and ambient light: the same triangles in world space.
colored_mesh bake_terrain(const mesh_data& terrain, engine::vec3 position, engine::vec4 color,
                          const engine::outdoor_look& look);

}  // namespace platform
