#include "app/headless_runner.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/game_runtime.h"
#include "app/start_flags.h"
#include "engine/core/world.h"
#include "engine/runner/script.h"
#include "engine/runner/state_dump.h"
#include "engine/services/content_files.h"
#include "engine/storage/player_data_dir.h"

namespace app {

namespace {

struct options {
  bool headless = false;
  std::string scene;
  int level = -1;
  bool level_given = false;
  std::string controls;
  std::string script_file;
  long long frames = 600;
  std::uint32_t seed = 1;
  std::string data_dir;
  std::string dump_file;
  std::vector<std::string> sets;
};

int fail(const std::string& message) {
  std::fprintf(stderr, "sniper: %s\n", message.c_str());
  return 2;
}

}  // namespace

int run_headless(runtime& rt, const std::vector<std::string>& args) {
  options opt;
  CLI::App cli("sniper headless runner");
  cli.add_flag("--headless", opt.headless, "run without a window");
  cli.add_option("--scene", opt.scene, "scene to load from content/scenes")->required();
  cli.add_option("--level", opt.level, "level code set before the scene loads, as the menu would");
  cli.add_option("--controls", opt.controls, "control scheme")->check(CLI::IsMember({"touch", "desktop"}));
  cli.add_option("--script", opt.script_file, "JSON-lines script of input actions");
  cli.add_option("--frames", opt.frames, "frames to run (default 600)")->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", opt.seed, "seed of the random source");
  cli.add_option("--data-dir", opt.data_dir, "the player's data directory (progress store)");
  cli.add_option("--dump-state", opt.dump_file, "write the state dump to FILE, or - for standard output");
  cli.add_option("--set", opt.sets, "NAME=VALUE: set a static before the first scene (VALUE is JSON)");
  if (const auto code = parse_command_line(cli, args)) return *code;
  opt.level_given = cli.count("--level") > 0;

  engine::script script;
  if (!opt.script_file.empty()) {
    std::string text;
    if (!engine::read_text_file(opt.script_file, text)) return fail("cannot read script \"" + opt.script_file + "\"");
    const std::string err = script.parse(text, opt.script_file);
    if (!err.empty()) return fail(err);
  }

  engine::world_config cfg;
  cfg.content_dir = SNIPER_CONTENT_DIR;
  cfg.data_dir = engine::player_data_dir(game_folder, opt.data_dir);
  cfg.seed = opt.seed;
  cfg.deterministic = true;
  // Headless runs never read the player's settings file, so a run replays the same on any machine.
  cfg.settings = &rt.settings;

  // Statics start from their start-of-process values, then the flags set what the menu would.
  start_flags flags{opt.controls, true, std::nullopt, opt.sets};
  if (opt.level_given) flags.level = opt.level;
  if (const std::string err = apply_start_flags(rt.statics, flags); !err.empty()) return fail(err);

  engine::world w(rt.classes, rt.statics, cfg);
  const attached_world attached(rt, w);
  const std::string err = w.load_scene_now(opt.scene);
  if (!err.empty()) return fail("scene \"" + opt.scene + "\": " + err);

  const float dt = 1.0f / 60.0f;
  for (long long f = 0; f < opt.frames; ++f) {
    const std::string serr = script.apply(w, f, rt.look_at);
    if (!serr.empty()) return fail(serr);
    w.frame(dt);
  }

  if (!opt.dump_file.empty()) {
    const std::string text = engine::dump_state(w).dump(1) + "\n";
    if (opt.dump_file == "-") {
      std::fwrite(text.data(), 1, text.size(), stdout);
    } else {
      std::ofstream out(opt.dump_file, std::ios::binary);
      if (!out || !(out << text)) return fail("cannot write the dump to \"" + opt.dump_file + "\"");
    }
  }
  return 0;
}

}  // namespace app
