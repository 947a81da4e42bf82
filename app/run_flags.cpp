/*
 * Binds the command line to run_flags, parses it, then checks the combinations that the single
 * options cannot check for themselves. An empty return means the run goes on; a number is the exit
 * code, and the caller must stop with it. Nothing of the game is opened here, so a bad combination
 * costs no start.
 */
#include "app/run_flags.h"

#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/error_line.h"
#include "app/start_flags.h"

namespace app {

std::optional<int> read_run_flags(const std::vector<std::string>& args, run_flags& f) {
  CLI::App cli("A sniper game: a window by default, or headless and scripted with --headless", "sniper");
  // Locals, so that f.level and f.frames can stay empty when their flags are absent; the 600 here
  // never reaches f by itself.
  long long frames = 600;
  int level = 0;
  cli.set_version_flag("--version", "sniper " SNIPER_VERSION, "print the game's version and exit");
  cli.add_flag("--headless", f.headless, "run without a window (needs --scene)");
  cli.add_option("--scene", f.scene, "scene to load from content/scenes (window default: UI_jie_miao, the main menu)");
  cli.add_option("--level", level, "level code set before the scene loads, as the menu would");
  cli.add_option("--controls", f.controls, "control scheme (window default from the settings file)")
      ->check(CLI::IsMember({"touch", "desktop"}));
  cli.add_option("--script", f.script_file, "JSON-lines script of input actions; frames then last 1/60 s");
  cli.add_option("--frames", frames, "frames to run (headless default 600; the window runs until closed)")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", f.seed, "seed of the random source");
  cli.add_option("--data-dir", f.data_dir, "the player's data directory (progress store, screenshots)");
  cli.add_option("--content-dir", f.content_dir,
                 "the game's content folder (default: share/sniper/content beside the program's folder)");
  cli.add_option("--dump-state", f.dump_file, "write the state dump to FILE, or - for standard output, at the end");
  cli.add_option("--set", f.sets, "NAME=VALUE: set a static before the first scene (VALUE is JSON)");
  cli.add_option("--resolution", f.resolution, "window size WxH (default from the settings file)");
  cli.add_flag("--fullscreen", f.fullscreen, "fill the screen");
  cli.add_option("--font", f.font, "font file for texts (.ttf or .ttc, face 0)");
  // The pair takes two values: "30 a.png" gives first = 30 and second = a.png.
  cli.add_option("--screenshot-after-frames", f.screenshot, "N FILE: save frame N as a PNG");
  cli.add_flag("--exit", f.exit_after_screenshot, "quit after the screenshot");
  // Zero is refused because bench_frames == 0 means no benchmark.
  cli.add_option("--bench-frames", f.bench_frames, "draw N frames as fast as possible and print fps and p99")
      ->check(CLI::PositiveNumber);
  if (const auto code = parse_command_line(cli, args)) return code;
  // The count tells a given value from the default, so --level 0 sets level 0 while no flag leaves
  // the level alone.
  if (cli.count("--level") > 0) f.level = level;
  if (cli.count("--frames") > 0) f.frames = frames;

  if (f.headless) {
    if (f.scene.empty()) return fail("--headless needs --scene NAME");
    // Asks whether the flag was given, not what it holds, so a value equal to the default is
    // refused too.
    for (const char* flag : {"--resolution", "--fullscreen", "--font", "--screenshot-after-frames", "--exit", "--bench-frames"})
      if (cli.count(flag) > 0) return fail(std::string(flag) + " needs a window: drop --headless");
  }
  // first stays 0 without a screenshot flag, so --exit alone stops here.
  if (f.exit_after_screenshot && f.screenshot.first <= 0) return fail("--exit needs --screenshot-after-frames");
  // The count keeps a run that asked for no screenshot, where first is also 0, from failing.
  if (cli.count("--screenshot-after-frames") && f.screenshot.first <= 0)
    return fail("--screenshot-after-frames: N must be 1 or more");
  return std::nullopt;
}

}  // namespace app
