#pragma once
// The hit-zone classes.
#include "engine/core/class_info.h"
#include "engine/services/statics_registry.h"

namespace game {

void register_hitzones(engine::class_registry& classes, engine::statics_registry& statics);

}  // namespace game
