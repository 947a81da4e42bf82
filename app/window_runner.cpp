#include "app/window_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <utility>

#include <CLI/CLI.hpp>

#include "app/game_runtime.h"
#include "app/start_flags.h"
#include "engine/core/world.h"
#include "engine/runner/script.h"
#include "engine/services/content_files.h"
#include "engine/storage/player_data_dir.h"
#include "platform/screenshot.h"
#include "platform/window_session.h"

namespace app {

namespace {

struct options {
  std::string scene = "UI_jie_miao";  // the main menu
  int level = -1;
  std::string controls;
  std::uint32_t seed = 1;
  std::string data_dir;
  std::vector<std::string> sets;
  std::string resolution;
  bool fullscreen = false;
  std::string font;
  std::pair<long long, std::string> screenshot{0, ""};
  bool exit_after_screenshot = false;
  long long bench_frames = 0;
  std::string script_file;
};

int fail(const std::string& message) {
  std::fprintf(stderr, "sniper: %s\n", message.c_str());
  return 2;
}

// The touch flag as the game's statics hold it, or the fallback when there is no such static yet.
bool touch_from_statics(const engine::statics_registry& statics, bool fallback) {
  const auto d = statics.dump();
  if (auto c = d.find("dan_li"); c != d.end())
    if (auto f = c->find("shou_ji_dian_nao"); f != c->end() && f->is_boolean()) return f->get<bool>();
  return fallback;
}

void print_bench(std::vector<double> ms) {
  if (ms.empty()) return;
  double sum = 0;
  for (double m : ms) sum += m;
  std::sort(ms.begin(), ms.end());
  const std::size_t i = std::min(ms.size() - 1, static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(ms.size()))) - 1);
  std::printf("frames=%zu mean_ms=%.3f median_ms=%.3f\n", ms.size(), sum / static_cast<double>(ms.size()), ms[ms.size() / 2]);
  std::printf("fps=%.1f p99_ms=%.3f\n", 1000.0 * static_cast<double>(ms.size()) / sum, ms[i]);
  std::fflush(stdout);
}

}  // namespace

int run_window(runtime& rt, const std::vector<std::string>& args) {
  options opt;
  CLI::App cli("sniper");
  cli.add_option("--scene", opt.scene, "scene to start (default: UI_jie_miao, the main menu)");
  cli.add_option("--level", opt.level, "level code set before the scene loads, as the menu would");
  cli.add_option("--controls", opt.controls, "control scheme (default from the settings file)")
      ->check(CLI::IsMember({"touch", "desktop"}));
  cli.add_option("--seed", opt.seed, "seed of the random source");
  cli.add_option("--data-dir", opt.data_dir, "the player's data directory (progress store, screenshots)");
  cli.add_option("--set", opt.sets, "NAME=VALUE: set a static before the first scene (VALUE is JSON)");
  cli.add_option("--resolution", opt.resolution, "window size WxH (default from the settings file)");
  cli.add_flag("--fullscreen", opt.fullscreen, "fill the screen");
  cli.add_option("--font", opt.font, "font file for texts (.ttf or .ttc, face 0)");
  cli.add_option("--screenshot-after-frames", opt.screenshot, "N FILE: save frame N as a PNG");
  cli.add_flag("--exit", opt.exit_after_screenshot, "quit after the screenshot");
  cli.add_option("--bench-frames", opt.bench_frames, "draw N frames as fast as possible and print fps and p99")
      ->check(CLI::PositiveNumber);
  cli.add_option("--script", opt.script_file,
                 "JSON-lines script of input actions, as the headless runner takes; frames then last 1/60 s");
  if (const auto code = parse_command_line(cli, args)) return *code;
  engine::script script;
  if (!opt.script_file.empty()) {
    std::string text;
    if (!engine::read_text_file(opt.script_file, text)) return fail("cannot read script \"" + opt.script_file + "\"");
    if (const std::string err = script.parse(text, opt.script_file); !err.empty()) return fail(err);
  }
  if (opt.exit_after_screenshot && opt.screenshot.first <= 0) return fail("--exit needs --screenshot-after-frames");
  if (cli.count("--screenshot-after-frames") && opt.screenshot.first <= 0)
    return fail("--screenshot-after-frames: N must be 1 or more");

  engine::settings_store& prefs = rt.settings;
  for (const std::string& problem : prefs.load(engine::player_settings_file(game_folder)))
    std::fprintf(stderr, "sniper: %s\n", problem.c_str());
  platform::session_options so;
  engine::screen_size size = prefs.resolution("resolution");
  so.window.fullscreen = opt.fullscreen || prefs.text("window_mode") == "fullscreen";
  if (!opt.resolution.empty() && !engine::parse_resolution(opt.resolution, size))
    return fail("--resolution " + opt.resolution + ": expected WxH from 320x240 to 16384x16384, e.g. 1280x720");
  so.window.width = size.width;
  so.window.height = size.height;
  so.window.vsync = opt.bench_frames == 0;
  so.font_file = opt.font;
  so.tuning = {prefs.number("look_sensitivity"), prefs.number("scope_sensitivity"), prefs.flag("invert_y")};
  so.volume = prefs.number("volume");

  // Statics start from their start-of-process values, then the flags set what the menu would.
  // Only a control flag the player gave is an error; the settings' default waits for a game to use it.
  const std::string controls = opt.controls.empty() ? prefs.text("controls") : opt.controls;
  start_flags flags{controls, !opt.controls.empty(), std::nullopt, opt.sets};
  if (cli.count("--level") > 0) flags.level = opt.level;
  if (const std::string err = apply_start_flags(rt.statics, flags); !err.empty()) return fail(err);
  so.touch_controls = touch_from_statics(rt.statics, controls == "touch");

  engine::world_config cfg;
  cfg.content_dir = SNIPER_CONTENT_DIR;
  cfg.data_dir = engine::player_data_dir(game_folder, opt.data_dir);
  cfg.seed = opt.seed;
  // Real time: later scene loads run beside the frames.
  cfg.deterministic = false;
  cfg.settings = &prefs;
  engine::world w(rt.classes, rt.statics, cfg);
  const attached_world attached(rt, w);
  if (const std::string err = w.load_scene_now(opt.scene); !err.empty())
    return fail("scene \"" + opt.scene + "\": " + err);

  platform::window_session session;
  if (const std::string err = session.open(so); !err.empty()) return fail(err);

  // Benchmarks skip the first frames, which compile shaders and fill caches.
  const long long warm_up = opt.bench_frames > 0 ? 30 : 0;
  std::vector<double> frame_ms;
  long long frames = 0;
  double last = platform::seconds_now();
  while (session.pump(w)) {
    const double start = platform::seconds_now();
    // After a stall (focus loss, a slow load) the world moves on by at most a tenth of a second.
    // A scripted run steps fixed frames, so its actions land where they do headless.
    const float dt = opt.script_file.empty() ? static_cast<float>(std::clamp(start - last, 0.0, 0.1)) : 1.0f / 60.0f;
    last = start;
    if (const std::string err = script.apply(w, frames, rt.look_at); !err.empty()) return fail(err);
    w.frame(dt);
    session.draw(w, dt);
    ++frames;
    if (opt.screenshot.first > 0 && frames == opt.screenshot.first) {
      if (const std::string err = session.screenshot(opt.screenshot.second); !err.empty()) return fail(err);
      std::fprintf(stderr, "sniper: screenshot %s\n", opt.screenshot.second.c_str());
      if (opt.exit_after_screenshot) return 0;
    }
    if (session.take_screenshot_request()) {
      const std::string path = (std::filesystem::path(cfg.data_dir) / "screenshots" /
                                platform::timestamped_screenshot_name()).string();
      const std::string err = session.screenshot(path);
      std::fprintf(stderr, "sniper: %s\n", err.empty() ? ("screenshot saved to " + path).c_str() : err.c_str());
    }
    session.present();
    if (opt.bench_frames > 0) {
      if (frames > warm_up) frame_ms.push_back((platform::seconds_now() - start) * 1000.0);
      if (frames >= warm_up + opt.bench_frames) {
        print_bench(frame_ms);
        return 0;
      }
    } else if (w.time.target_frame_rate > 0) {
      platform::sleep_seconds(start + 1.0 / w.time.target_frame_rate - platform::seconds_now());
    }
  }
  return 0;
}

}  // namespace app
