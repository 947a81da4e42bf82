#include "app/game_run.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "app/error_line.h"
#include "app/run_flags.h"
#include "app/start_flags.h"
#include "engine/scene/world.h"
#include "engine/runner/run_loop.h"
#include "engine/runner/state_dump.h"
#include "engine/services/content_location.h"
#include "engine/storage/player_data_dir.h"
#include "engine/storage/private_files.h"

namespace app {

game_run::~game_run() {
  attached_.reset();  // the game lets go of the world before it goes
  world_.reset();
}

std::string game_run::open(const run_flags& f, const start_flags& statics, const std::string& scene) {
  if (!f.script_file.empty()) {
    std::error_code ec;
    if (std::filesystem::is_directory(f.script_file, ec)) return "--script \"" + f.script_file + "\" is a directory";
    // Read as it streams in, so that a hostile line is refused before it is all in memory.
    std::ifstream in(f.script_file, std::ios::binary);
    if (!in) return "cannot read script \"" + f.script_file + "\"";
    if (std::string err = script_.parse(in, f.script_file); !err.empty()) return err;
  }
  fixed_step_ = f.headless || !f.script_file.empty();
  headless_ = f.headless;

  // Statics start from their start-of-process values; a bad flag is told before anything opens.
  rt_.statics.reset_all();
  if (std::string err = apply_start_flags(rt_.statics, statics); !err.empty()) return err;
  // A level code the scene does not hold would run an empty level without a word: headless that is
  // a bad flag; the window says so and opens the menu instead.
  const std::string level_problem = rt_.level_problem ? rt_.level_problem(scene) : "";
  if (!level_problem.empty() && f.headless) return level_problem;

  engine::world_config cfg;
  // The content travels with the program (installed, unpacked or in the build tree), never with the sources.
  std::string content_error;
  cfg.content_dir = engine::find_content_dir(engine::executable_path(), game_folder, f.content_dir, content_error);
  if (cfg.content_dir.empty()) return content_error;
  cfg.data_dir = engine::player_data_dir(game_folder, f.data_dir);
  // Two games on one folder would each pay out into the same progress, and one payout would be lost.
  if (lock_.take(cfg.data_dir) == engine::data_folder_lock::outcome::in_use)
    return "the data folder \"" + cfg.data_dir + "\" is in use by another copy of the game; close it, or give this "
           "one another folder with --data-dir";
  cfg.seed = f.seed;
  // A real-time window lets later scene loads run beside its frames; a fixed-step run takes them in
  // step so that it replays.
  cfg.deterministic = fixed_step_;
  // Only the window reads the player's settings file (before this), so a headless run replays the
  // same on any machine.
  cfg.settings = &rt_.settings;
  world_ = std::make_unique<engine::world>(rt_.classes, rt_.statics, cfg);
  attached_ = std::make_unique<attached_world>(rt_, *world_);
  world_->set_look_at_hook(rt_.look_at);
  // Whatever the first scene, it starts from the saved progress, as the menu would give it; the
  // flags then set what they name over it (a test may raise a balance).
  if (rt_.load_progress) {
    rt_.load_progress();
    if (std::string err = apply_start_flags(rt_.statics, statics); !err.empty()) return err;
  }
  const std::string first = level_problem.empty() ? scene : menu_scene;
  if (std::string err = world_->load_scene_now(first); !err.empty()) return "scene \"" + first + "\": " + err;
  if (!level_problem.empty()) world_->log.alert(level_problem + "; the menu opens instead");
  if (std::string fault = world_->take_content_fault(); !fault.empty()) {
    if (headless_) return fault;
    world_->log.alert(fault + "; the menu opens instead");
    if (std::string err = world_->load_scene_now(menu_scene); !err.empty())
      return std::string("scene \"") + menu_scene + "\": " + err;
  }
  return "";
}

engine::run_options game_run::options(std::optional<long long> frames) const {
  engine::run_options o;
  o.frames = frames.value_or(-1);
  o.fixed_step = fixed_step_;
  // A level that cannot be made on the way (from the menu, on a restart) ends a headless run as it
  // would its start; the window goes back to the menu.
  if (!headless_)
    o.on_content_fault = [](engine::world& w, const std::string& fault) {
      w.log.alert(fault + "; the menu opens instead");
      w.load_scene(menu_scene);
      return true;
    };
  return o;
}

int game_run::run(engine::input_source& input, engine::presenter& out, std::optional<long long> frames,
                  const std::string& dump_file) {
  return finish(engine::run(*world_, input, out, options(frames)), dump_file);
}

int game_run::finish(const engine::run_result& r, const std::string& dump_file) {
  if (!r.error.empty()) return fail(r.error);
  if (dump_file.empty()) return 0;
  const std::string text = engine::dump_state(*world_).dump(1) + "\n";
  if (dump_file == "-") {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  // 0644 whatever the umask: the dump is for reading by whoever checks the run.
  if (const std::string err = engine::write_file_with_mode(dump_file, text, 0644); !err.empty())
    return fail("cannot write the dump to \"" + dump_file + "\" (" + err + ")");
  return 0;
}

}  // namespace app
