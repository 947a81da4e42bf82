// Engine workloads fixed so they can be compared with other engines: a whole frame of N steering
// objects, and loading the demo scene.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/components/engine_classes.h"
#include "engine/core/object.h"
#include "engine/scene/world.h"
#include "engine/demo/demo_classes.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_document.h"

namespace {

using namespace engine;

/// Turns 10% of the way toward facing its target and moves 0.05 toward it; picks a new seeded
/// target in the cube of half-size 5 when it gets there.
class steerer : public component_of<steerer> {
 public:
  static void describe(class_builder<steerer>& b) { b.field("target", &steerer::target); }
  void step() override {
    object& o = owner();
    const vec3 p = o.local_position();
    vec3 to = target - p;
    if (glm::dot(to, to) < 1e-6f) {
      target = pick(world().random);
      to = target - p;
    }
    o.set_local_rotation(slerp(o.local_rotation(), look_rotation(to), 0.1f));
    o.set_local_position(move_toward(p, target, 0.05f));
  }
  static vec3 pick(random_source& r) { return {r.range(-5.0f, 5.0f), r.range(-5.0f, 5.0f), r.range(-5.0f, 5.0f)}; }
  vec3 target{0.0f};
};

class_registry& bench_registry() {
  static class_registry r = [] {
    class_registry reg;
    register_engine_classes(reg);
    register_demo_classes(reg);
    reg.add<steerer>("steerer");
    return reg;
  }();
  return r;
}

world_config bench_config() {
  world_config cfg;
  cfg.content_dir = SNIPER_CONTENT_DIR;
  cfg.open_store = false;
  cfg.seed = 12345;
  return cfg;
}

void BM_steer(benchmark::State& state) {
  statics_registry statics;
  world w(bench_registry(), statics, bench_config());
  for (int i = 0; i < state.range(0); ++i) {
    object& o = w.current_scene().create("steerer_" + std::to_string(i));
    o.set_local_position(steerer::pick(w.random));
    o.add<steerer>().target = steerer::pick(w.random);
  }
  w.frame(1.0f / 60.0f);  // set-up
  for (auto _ : state) w.frame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_steer)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same steering math on a plain array, no engine: what the frame would cost with zero overhead.
void BM_steer_math_only(benchmark::State& state) {
  struct body {
    vec3 p;
    quat r;
    vec3 target;
  };
  random_source rnd(12345);
  std::vector<body> bodies(static_cast<std::size_t>(state.range(0)));
  for (auto& b : bodies) b = {steerer::pick(rnd), quat(1, 0, 0, 0), steerer::pick(rnd)};
  for (auto _ : state) {
    for (auto& b : bodies) {
      vec3 to = b.target - b.p;
      if (glm::dot(to, to) < 1e-6f) {
        b.target = steerer::pick(rnd);
        to = b.target - b.p;
      }
      b.r = slerp(b.r, look_rotation(to), 0.1f);
      b.p = move_toward(b.p, b.target, 0.05f);
    }
    benchmark::DoNotOptimize(bodies.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_steer_math_only)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_scene_load_demo(benchmark::State& state) {
  statics_registry statics;
  world w(bench_registry(), statics, bench_config());
  for (auto _ : state) {
    const std::string err = w.load_scene_now("demo");
    if (!err.empty()) state.SkipWithError(err.c_str());
  }
}
BENCHMARK(BM_scene_load_demo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
