#include "game/characters/character_classes.h"

namespace game {

void register_characters(engine::class_registry& /*classes*/, engine::statics_registry& /*statics*/) {}

}  // namespace game
