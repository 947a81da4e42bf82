#pragma once
// The game's side of the wiring: every component class and static of the game, the world the statics
// act on, and the runner's look_at aid.
#include <string>

#include "engine/core/class_info.h"
#include "engine/core/math.h"
#include "engine/services/statics_registry.h"

namespace engine {
class settings_store;
class world;
}  // namespace engine

namespace game {

/// Adds every game component class and every process-wide static (with its reset) to the registries.
void register_game(engine::class_registry& classes, engine::statics_registry& statics);

/// Defines the game's own settings (the advert service's, the balance seal's key); call before the
/// settings file is read.
void define_settings(engine::settings_store& settings);

/// Gives the statics the world they act on (scene changes, the store, assets) and runs the catalogue's
/// asset loading; nullptr detaches them when the world goes.
void attach_world(engine::world* w);

/// "" when the level code in dan_li may be played in `scene`; else one line saying which codes the
/// scene holds (a campaign scene runs an empty level for a code of the other campaign).
std::string level_code_problem(const std::string& scene);

/// Turns the rifle rig's view so the screen centre points at `target`; false without a rig.
bool look_at(engine::world& w, engine::vec3 target);

}  // namespace game
