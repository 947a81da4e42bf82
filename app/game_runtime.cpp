/*
 * Gathers what the engine, demo and game layers offer into one runtime, which main then hands to
 * whichever runner it picks.
 */
#include "app/game_runtime.h"

#include "engine/components/engine_classes.h"
#include "engine/demo/demo_classes.h"
#include "engine/services/standard_settings.h"
#include "game/game_classes.h"
#include "game/state/progress_load.h"

namespace app {

void register_everything(runtime& rt) {
  engine::register_engine_classes(rt.classes);
  engine::register_demo_classes(rt.classes);
  engine::define_standard_settings(rt.settings);
  game::define_settings(rt.settings);
  game::register_game(rt.classes, rt.statics);
  // These hooks are only stored here: game_run::open calls level_problem before it builds the
  // world, and load_progress once the world is attached.
  rt.look_at = game::look_at;
  rt.attach_world = game::attach_world;
  rt.load_progress = game::load_progress_before_first_scene;
  rt.level_problem = game::level_code_problem;
}

}  // namespace app
