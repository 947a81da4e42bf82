#pragma once
// What the window and the headless runner share around the one run loop: the script, the start
// flags, the world with its first scene, and the dump at the end.
#include <memory>
#include <optional>
#include <string>

#include "app/error_line.h"
#include "app/game_runtime.h"
#include "engine/scene/world.h"
#include "engine/runner/run_loop.h"
#include "engine/runner/script.h"
#include "engine/storage/data_folder_lock.h"

namespace engine {
class input_source;
class presenter;
}  // namespace engine

namespace app {

struct run_flags;
struct start_flags;

class game_run {
 public:
  explicit game_run(runtime& rt) : rt_(rt) {}
  game_run(const game_run&) = delete;
  game_run& operator=(const game_run&) = delete;
  ~game_run();

  /// Reads the script, applies the start flags, takes the data folder (one game per folder) and
  /// opens the world on the first scene; "" or the one-line reason. A scripted or headless run steps
  /// fixed frames and loads scenes in step. Content a scene needs and cannot build (a level that
  /// cannot be made) is a bad start headless; the window says so and opens the menu instead.
  std::string open(const run_flags& flags, const start_flags& statics, const std::string& scene);
  engine::world& world() { return *world_; }
  const engine::script& script() const { return script_; }
  bool fixed_step() const { return fixed_step_; }
  /// Runs the frames, then writes the dump if asked; returns the exit code (2 with one line on
  /// standard error when the run or the dump failed).
  int run(engine::input_source& input, engine::presenter& out, std::optional<long long> frames,
          const std::string& dump_file);
  /// How run() steps the frames, for a host that steps them itself (the browser's frame callback).
  engine::run_options options(std::optional<long long> frames) const;
  /// What run() does once the frames have ended: the dump, and the exit code.
  int finish(const engine::run_result& result, const std::string& dump_file);

 private:
  runtime& rt_;
  // Held from open() until the run is gone, so it outlives the world and its store.
  engine::data_folder_lock lock_;
  engine::script script_;
  bool fixed_step_ = true;
  bool headless_ = false;
  std::unique_ptr<engine::world> world_;
  std::unique_ptr<attached_world> attached_;
};

}  // namespace app
