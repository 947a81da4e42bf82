#include "game/hitzones/hitzone_classes.h"

namespace game {

void register_hitzones(engine::class_registry& /*classes*/, engine::statics_registry& /*statics*/) {}

}  // namespace game
