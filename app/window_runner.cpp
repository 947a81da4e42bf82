#include "app/window_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_run.h"
#include "app/game_runtime.h"
#include "app/run_flags.h"
#include "app/start_flags.h"
#include "engine/scene/world.h"
#include "engine/picture/frame_picture.h"
#include "engine/runner/input_source.h"
#include "engine/runner/presenter.h"
#include "platform/screenshot.h"
#include "engine/storage/player_data_dir.h"
#include "platform/window_session.h"
#ifdef __EMSCRIPTEN__
#include "app/browser_loop.h"
#include "platform/web/browser_storage.h"
#endif

namespace app {

namespace {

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

// The player's events, then the script's actions for the frame, all queued for the frame's first step.
class window_input final : public engine::input_source {
 public:
  window_input(platform::window_session& session, const engine::settings_store& settings, const engine::script& script)
      : session_(session), settings_(settings), script_(script) {}
  bool gather(engine::input_sink& sink, long long frame) override {
    if (!session_.pump(sink, settings_)) return false;
    script_.queue(sink, frame);
    return true;
  }

 private:
  platform::window_session& session_;
  const engine::settings_store& settings_;
  const engine::script& script_;
};

// Draws and plays each frame's picture, takes the screenshots asked for, measures frames when
// benchmarking and keeps a real-time run to the game's target frame rate. The world is read for
// those chores (the F12 key, the scene being loaded, the frame rate) and for the assets the picture
// names; what is drawn and played is the picture alone.
class window_presenter final : public engine::presenter {
 public:
  window_presenter(platform::window_session& session, const run_flags& flags, engine::world& w)
      : session_(session), flags_(flags), world_(w), data_dir_(w.config().data_dir) {}

  bool present(const engine::frame_picture& picture, long long frame, float dt) override {
    engine::world& w = world_;
    session_.draw(picture, w.assets, dt);
    const long long frames = frame + 1;
    if (flags_.screenshot.first > 0 && frames == flags_.screenshot.first) {
      if (std::string err = session_.screenshot(flags_.screenshot.second); !err.empty()) {
        error_ = std::move(err);
        return false;
      }
      std::fprintf(stderr, "sniper: screenshot %s\n", flags_.screenshot.second.c_str());
      if (flags_.exit_after_screenshot) return false;
    }
    // F12 comes through the queued input like every key, so a script can take one too.
    if (w.input.key_pressed_last_frame("F12")) {
      const std::string path =
          (std::filesystem::path(data_dir_) / "screenshots" / platform::timestamped_screenshot_name()).string();
      const std::string err = session_.screenshot(path, platform::shot_file::game_folder);
      const std::string line = err.empty() ? "screenshot saved to " + path : err;
      std::fprintf(stderr, "sniper: %s\n", engine::one_line(line).c_str());
      // Shown from the next frame on, so the picture saved is the one the player saw.
      w.notices.post(line);
    }
    session_.present();
    // A frame's time runs from the end of the last one: input, the world's step, drawing.
    const double now = platform::seconds_now();
    if (flags_.bench_frames > 0) {
      time_scene_change(w, now);
      // Benchmarks skip the first frames, which compile shaders and fill caches.
      constexpr long long warm_up = 30;
      if (frames > warm_up) frame_ms_.push_back((now - last_) * 1000.0);
      if (frames >= warm_up + flags_.bench_frames) {
        print_bench(frame_ms_);
        return false;
      }
    } else if (w.time.target_frame_rate > 0) {
      platform::sleep_seconds(last_ + 1.0 / w.time.target_frame_rate - now);
    }
    last_ = platform::seconds_now();
    return true;
  }
  std::string error() const override { return error_; }

 private:
  // A scene change runs from the start of the frame that asked for it (the press) to the end of
  // the first frame of the new scene; its longest frame is the hitch the player sees.
  void time_scene_change(engine::world& w, double now) {
    const double frame_ms = (now - last_) * 1000.0;
    const bool changed = !shown_scene_.empty() && w.current_scene().name() != shown_scene_;
    // A load that parsed at once was asked for and finished in this very frame.
    if (change_start_ < 0 && (w.loading() || changed)) change_start_ = last_, change_longest_ms_ = 0;
    if (change_start_ >= 0) change_longest_ms_ = std::max(change_longest_ms_, frame_ms);
    if (changed) {
      std::printf("scene_change=%s change_ms=%.1f longest_frame_ms=%.1f\n", w.current_scene().name().c_str(),
                  (now - change_start_) * 1000.0, change_longest_ms_);
      std::fflush(stdout);
    }
    if (!w.loading()) change_start_ = -1;
    shown_scene_ = w.current_scene().name();
  }

  platform::window_session& session_;
  const run_flags& flags_;
  engine::world& world_;
  std::string data_dir_;
  double last_ = platform::seconds_now();
  std::vector<double> frame_ms_;
  std::string shown_scene_;
  double change_start_ = -1;
  double change_longest_ms_ = 0;
  std::string error_;
};

// What a windowed run holds, together on the heap.
struct window_run {
  window_run(runtime& rt, const run_flags& f) : flags(f), run(rt) {}
  run_flags flags;
  game_run run;
  platform::window_session session;
  std::unique_ptr<window_input> input;
  std::unique_ptr<window_presenter> out;
};

}  // namespace

int run_window(runtime& rt, const run_flags& f) {
  engine::settings_store& prefs = rt.settings;
  const std::string settings_file = engine::player_settings_file(game_folder);
#ifdef __EMSCRIPTEN__
  std::error_code ec;
  const bool first_visit = !std::filesystem::exists(settings_file, ec);
#endif
  for (const std::string& problem : prefs.load(settings_file))
    std::fprintf(stderr, "sniper: %s\n", problem.c_str());
#ifdef __EMSCRIPTEN__
  // A page has no installer to ask: the first visit picks the scheme by the device; the settings
  // panel changes it from then on.
  if (first_visit && f.controls.empty()) {
    prefs.set("controls", platform::device_has_touch() ? "touch" : "desktop");
    if (const std::string err = prefs.save(); !err.empty()) std::fprintf(stderr, "sniper: %s\n", err.c_str());
  }
#endif
  platform::session_options so;
  engine::screen_size size = prefs.resolution("resolution");
  so.window.fullscreen = f.fullscreen || prefs.text("window_mode") == "fullscreen";
  if (!f.resolution.empty() && !engine::parse_resolution(f.resolution, size))
    return fail("--resolution " + f.resolution + ": expected WxH from 320x240 to 16384x16384, e.g. 1280x720");
  so.window.width = size.width;
  so.window.height = size.height;
  so.window.vsync = f.bench_frames == 0;
  so.font_file = f.font;
  so.tuning = {prefs.number("look_sensitivity"), prefs.number("scope_sensitivity"), prefs.flag("invert_y")};
  so.volume = prefs.number("volume");

  // Only a control flag the player gave is an error; the settings' default waits for a game to use it.
  const std::string controls = f.controls.empty() ? prefs.text("controls") : f.controls;
  const start_flags statics{controls, !f.controls.empty(), f.level, f.sets};
  auto w = std::make_unique<window_run>(rt, f);
  game_run& run = w->run;
  const std::string scene = f.scene.empty() ? menu_scene : f.scene;
  if (const std::string err = run.open(f, statics, scene); !err.empty()) return fail(err);
  so.touch_controls = touch_from_statics(rt.statics, controls == "touch");
  run.world().input.touch_scheme = so.touch_controls;

  if (const std::string err = w->session.open(so); !err.empty()) return fail(err);
  w->input = std::make_unique<window_input>(w->session, run.world().settings(), run.script());
  w->out = std::make_unique<window_presenter>(w->session, w->flags, run.world());
#ifdef __EMSCRIPTEN__
  // The page's run outlives this call: the browser calls back for every frame after it has gone.
  static std::unique_ptr<window_run> page_run;
  page_run = std::move(w);
  return run_in_browser(page_run->run, *page_run->input, *page_run->out, f.frames, f.dump_file);
#else
  return run.run(*w->input, *w->out, f.frames, f.dump_file);
#endif
}

}  // namespace app
