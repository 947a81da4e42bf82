/*
 * Opens a game_run, feeds it the script's actions and gives its pictures to a null presenter, so a
 * run is judged by its exit code and dump.
 */
#include "app/headless_runner.h"

#include <algorithm>

#include "app/game_run.h"
#include "app/game_runtime.h"
#include "app/run_flags.h"
#include "app/start_flags.h"
#include "engine/scene/world.h"
#include "engine/runner/null_presenter.h"
#include "engine/runner/script_input.h"

namespace app {

int run_headless(runtime& rt, const run_flags& f) {
  game_run run(rt);
  // The true makes a control scheme that cannot be set end the run instead of being skipped.
  const start_flags statics{f.controls, true, f.level, f.sets};
  if (const std::string err = run.open(f, statics, f.scene); !err.empty()) return fail(err);
  engine::script_input input(run.script());
  engine::null_presenter nothing;
  // Without a count, options() would pass on -1, so 600 bounds the run here.
  return run.run(input, nothing, f.frames.value_or(600), f.dump_file);
}

int run_headless(runtime& rt, const std::vector<std::string>& args) {
  std::vector<std::string> all = args;
  // Added before parsing so that read_run_flags makes its headless checks.
  if (std::find(all.begin(), all.end(), "--headless") == all.end()) all.insert(all.begin(), "--headless");
  run_flags f;
  if (const auto code = read_run_flags(all, f)) return *code;
  return run_headless(rt, f);
}

}  // namespace app
