#include "game/props/prop_classes.h"

namespace game {

void register_props(engine::class_registry& /*classes*/, engine::statics_registry& /*statics*/) {}

}  // namespace game
