#pragma once
// Wiring: which component classes and statics this program has, and how the runner reaches them.
#include "engine/core/class_info.h"
#include "engine/runner/script.h"
#include "engine/services/statics_registry.h"

namespace app {

/// The registries a run needs: every component class and every process-wide static.
struct runtime {
  engine::class_registry classes;
  engine::statics_registry statics;
  /// Turns the player's view for the script's look_at; empty until a scene has a player view.
  engine::look_at_hook look_at;
};

/// Fills the registries with the engine's, the demo's and the game's classes and statics.
void register_everything(runtime& rt);

/// The name of the game's folder in the player's data and config directories.
inline constexpr const char* game_folder = "sniper";

}  // namespace app
