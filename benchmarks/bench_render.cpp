// The windowed renderer at 1280x720: one iteration is one whole frame (world step, 3D view, UI,
// present), as the game draws it. Needs an X display (./bench provides one); by hand, under software GL:
//   xvfb-run -a -s "-screen 0 1920x1080x24" env LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2 bench_render
// Without one every case is skipped with the reason.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/components/engine_classes.h"
#include "engine/scene/world.h"
#include "engine/demo/demo_classes.h"
#include "engine/picture/picture_builder.h"
#include "platform/window_session.h"

namespace {

struct render_fixture {
  engine::class_registry classes;
  engine::statics_registry statics;
  std::unique_ptr<engine::world> world;
  platform::window_session session;
  engine::picture_builder painter;
  engine::frame_picture picture;
  std::string error;

  render_fixture(const std::string& content_dir, const std::string& scene) {
    engine::register_engine_classes(classes);
    engine::register_demo_classes(classes);
    engine::world_config cfg;
    cfg.content_dir = content_dir;
    cfg.open_store = false;
    world = std::make_unique<engine::world>(classes, statics, cfg);
    if (error = world->load_scene_now(scene); !error.empty()) return;
    platform::session_options o;
    o.window.width = 1280;
    o.window.height = 720;
    o.window.vsync = false;
    o.sound = false;
    error = session.open(o);
  }
};

void render_frames(benchmark::State& state, const std::string& content_dir, const std::string& scene) {
  render_fixture f(content_dir, scene);
  if (!f.error.empty()) {
    state.SkipWithError(f.error.c_str());
    return;
  }
  // The first frames compile shaders and rasterise glyphs.
  for (int i = 0; i < 30; ++i) {
    f.session.pump(*f.world, f.world->settings());
    f.world->frame(1.0f / 60.0f);
    f.painter.fill(*f.world, f.picture);
    f.session.draw(f.picture, f.world->assets, 1.0f / 60.0f);
    f.session.present();
  }
  for (auto _ : state) {
    f.session.pump(*f.world, f.world->settings());
    f.world->frame(1.0f / 60.0f);
    f.painter.fill(*f.world, f.picture);
    f.session.draw(f.picture, f.world->assets, 1.0f / 60.0f);
    f.session.present();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_render_demo(benchmark::State& state) { render_frames(state, SNIPER_CONTENT_DIR, "demo"); }
/// Rolling terrain, buildings, six figures, props, smoke, a rifle before the camera, controls.
void BM_render_busy_range(benchmark::State& state) { render_frames(state, SNIPER_TEST_DATA_DIR "/content", "busy_range"); }
/// The same world through a 3 degree scope with its overlay.
void BM_render_busy_scope(benchmark::State& state) { render_frames(state, SNIPER_TEST_DATA_DIR "/content", "busy_scope"); }

BENCHMARK(BM_render_demo)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_render_busy_range)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_render_busy_scope)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
