#pragma once
// The menu's pictures: medals, the coin and diamond of the balances, a locked level's padlock,
// selection frames, and a rifle (or any model) drawn from the side as a flat picture, from its
// procedural description.
#include <string>

#include "engine/core/math.h"

namespace engine {
class asset_library;
}

namespace platform {

class ui_geometry;

/// Draws "medal", "medal_empty", "coin", "diamond", "lock", "frame" or "model:ASSET" into `rect`;
/// false when the name is none of these or the model is missing (nothing drawn).
bool draw_menu_picture(ui_geometry& g, const engine::asset_library& assets, const std::string& name, engine::vec4 rect,
                       engine::vec4 color);

}  // namespace platform
