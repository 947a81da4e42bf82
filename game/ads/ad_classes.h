#pragma once
// Registers the rewarded-video bridge, the house advert's overlay and their statics.
#include "engine/core/class_info.h"
#include "engine/services/statics_registry.h"

namespace game {

void register_ads(engine::class_registry& classes, engine::statics_registry& statics);

}  // namespace game
