#pragma once
// Wiring: which component classes and statics this program has, and how the runner reaches them.
#include <functional>
#include <string>

#include "engine/core/class_info.h"
#include "engine/runner/script.h"
#include "engine/services/settings_store.h"
#include "engine/services/statics_registry.h"

namespace app {

/// The registries a run needs: every component class and every process-wide static.
struct runtime {
  engine::class_registry classes;
  engine::statics_registry statics;
  /// The player's settings; every layer defines its keys here before the window runner reads the file.
  engine::settings_store settings;
  /// Turns the player's view for the script's look_at; empty until a scene has a player view.
  engine::look_at_hook look_at;
  /// Gives the game's statics the world of a run (nullptr when it ends).
  std::function<void(engine::world*)> attach_world;
  /// Reads the player's saved progress into the statics, once a run, before its first scene.
  std::function<void()> load_progress;
  /// "" when the level code the statics hold may be played in the named scene, else why not.
  std::function<std::string(const std::string& scene)> level_problem;
};

/// Attaches a world to the game for as long as it lives in a runner's scope.
class attached_world {
 public:
  attached_world(runtime& rt, engine::world& w) : rt_(rt) {
    if (rt_.attach_world) rt_.attach_world(&w);
  }
  ~attached_world() {
    if (rt_.attach_world) rt_.attach_world(nullptr);
  }
  attached_world(const attached_world&) = delete;
  attached_world& operator=(const attached_world&) = delete;

 private:
  runtime& rt_;
};

/// Fills the registries with the engine's, the demo's and the game's classes, statics and settings.
void register_everything(runtime& rt);

/// The name of the game's folder in the player's data and config directories.
inline constexpr const char* game_folder = "sniper";

/// The main menu, where the window starts unless told otherwise.
inline constexpr const char* menu_scene = "UI_jie_miao";

}  // namespace app
