/*
 * Keeps one world pointer without owning it, null until set_game_world() sets it.
 */
#include "game/state/game_world.h"

namespace game {

namespace {
engine::world* attached = nullptr;
}

engine::world* game_world() { return attached; }
void set_game_world(engine::world* w) { attached = w; }

}  // namespace game
