#pragma once
// The one world the game's process-wide statics act on: scene changes, saves and the catalogue's assets.
namespace engine {
class world;
}

namespace game {

/// The attached world, or nullptr outside a run (statics then leave the world alone).
engine::world* game_world();
void set_game_world(engine::world* w);

}  // namespace game
