#pragma once
// The game-state classes and statics: dan_li, the managers' counters, the loading screen.
#include "engine/core/class_info.h"
#include "engine/services/statics_registry.h"

namespace game {

void register_state(engine::class_registry& classes, engine::statics_registry& statics);

}  // namespace game
