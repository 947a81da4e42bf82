#pragma once
// Draws a level's map: the ground shaded by its height, water, the solid pieces, where the rifle may
// aim, the characters with their routes, cover points and watch radii, the props, the post and a key.
#include <string>

#include "tools/levels/level_map.h"
#include "tools/levels/map_canvas.h"

namespace tools {

/// The map as a picture, with `title` over its key.
map_canvas draw_level_map(const level_map& m, const std::string& title);

}  // namespace tools
