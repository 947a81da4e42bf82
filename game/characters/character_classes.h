#pragma once
// The characters' classes and statics.
#include "engine/core/class_info.h"
#include "engine/services/statics_registry.h"

namespace game {

void register_characters(engine::class_registry& classes, engine::statics_registry& statics);

}  // namespace game
