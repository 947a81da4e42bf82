// Ray query cost of physics_world against raw Bullet on the same fixed scene.
//
// Each iteration casts the same 1000 precomputed rays, so the "Time" column (in ms) is the
// total for 1000 rays, which reads directly as microseconds per ray; the "per_ray" counter
// states it in seconds (e.g. 1.9u = 1.9 microseconds).

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "engine/physics/physics_world.h"

namespace {

// The fixed seed gives every case the same scene on each run, so timings can be compared. The
// standard fixes the output of mt19937 but not that of the distributions, so another standard
// library may build a different scene.
constexpr std::uint32_t workload_seed = 1234567;
constexpr int collider_count = 1000;
constexpr int ray_count = 1000;
// Origins lie 300 from the centre and targets at most about 144 from it, so 1200 carries each ray
// through the whole volume and out the far side.
constexpr float ray_length = 1200.0f;
constexpr float ray_start_distance = 300.0f;
constexpr float dense_scale = 4.0f;

struct placed_shape {
  engine::shape_desc desc;
  glm::vec3 position;
  glm::quat rotation;
};

struct ray {
  glm::vec3 origin;
  glm::vec3 direction;  // unit length
};

struct workload {
  std::vector<placed_shape> shapes;
  std::vector<ray> rays;
};

// Three independent normal draws have no preferred direction, so the normalised vector is uniform
// over the sphere. Very short draws are thrown away because dividing by a length near zero would
// give a useless direction.
glm::vec3 random_unit_vector(std::mt19937& rng) {
  std::normal_distribution<float> normal;
  for (;;) {
    const glm::vec3 v(normal(rng), normal(rng), normal(rng));
    if (glm::length(v) > 1e-3f) return glm::normalize(v);
  }
}

// The same method in four dimensions: a normalised quaternion of normal draws is uniform over all
// rotations.
glm::quat random_rotation(std::mt19937& rng) {
  std::normal_distribution<float> normal;
  for (;;) {
    const glm::quat q(normal(rng), normal(rng), normal(rng), normal(rng));
    if (glm::length(q) > 1e-3f) return glm::normalize(q);
  }
}

// `scale` grows every shape about its own centre; scene layout and rays stay the same.
workload make_workload(float scale) {
  // One generator feeds everything, so the order of the draws below is part of the scene. The
  // scale is multiplied in after each draw and never changes how many are taken, which is why the
  // sparse and dense scenes share positions, rotations and rays.
  std::mt19937 rng(workload_seed);
  auto uniform = [&rng](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  auto in_volume = [&] {
    // Named locals fix the draw order as x, y, z; function arguments may be evaluated in any
    // order.
    const float x = uniform(-100.0f, 100.0f);
    const float y = uniform(-25.0f, 25.0f);
    const float z = uniform(-100.0f, 100.0f);
    return glm::vec3(x, y, z);
  };

  workload w;
  for (int i = 0; i < collider_count; ++i) {
    placed_shape s;
    // The kinds take turns, so 1000 colliders make 334 spheres, 333 capsules and 333 boxes.
    switch (i % 3) {
      case 0:
        s.desc.kind = engine::shape_kind::sphere;
        s.desc.radius = uniform(0.5f, 2.0f) * scale;
        break;
      case 1:
        s.desc.kind = engine::shape_kind::capsule;
        s.desc.radius = uniform(0.3f, 1.0f) * scale;
        s.desc.height = uniform(1.0f, 3.0f) * scale;
        break;
      default: {
        s.desc.kind = engine::shape_kind::box;
        const float x = uniform(0.5f, 2.0f);
        const float y = uniform(0.5f, 2.0f);
        const float z = uniform(0.5f, 2.0f);
        s.desc.half_extents = glm::vec3(x, y, z) * scale;
        break;
      }
    }
    s.rotation = random_rotation(rng);
    s.position = in_volume();
    w.shapes.push_back(s);
  }
  for (int i = 0; i < ray_count; ++i) {
    // The ray aims at a random point of the volume, not at a collider, so it may hit nothing.
    const glm::vec3 origin = random_unit_vector(rng) * ray_start_distance;
    const glm::vec3 target = in_volume();
    w.rays.push_back({origin, glm::normalize(target - origin)});
  }
  return w;
}

// Built on first use and then shared by the engine and raw Bullet cases. Callers fetch it before
// their timed loop, so generating it is not measured.
const workload& sparse_workload() {
  static const workload w = make_workload(1.0f);
  return w;
}

const workload& dense_workload() {
  static const workload w = make_workload(dense_scale);
  return w;
}

// Call after the timed loop, when the iteration count is final. The counter multiplies 1000 rays
// by the iterations, divides by the time and inverts: 10 iterations in 0.019 s give 1.9e-6 s per
// ray.
void report_per_ray(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * ray_count);
  state.counters["per_ray"] =
      benchmark::Counter(ray_count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// --- physics_world ---

std::unique_ptr<engine::physics_world> make_engine_world(const workload& w) {
  auto world = std::make_unique<engine::physics_world>();
  for (const placed_shape& s : w.shapes) world->add_collider(s.desc, s.position, s.rotation);
  return world;
}

void BM_ray_first(benchmark::State& state) {
  const workload& w = sparse_workload();
  const auto world = make_engine_world(w);
  for (auto _ : state)
    for (const ray& r : w.rays) benchmark::DoNotOptimize(world->ray_first(r.origin, r.direction, ray_length));
  report_per_ray(state);
}

void run_ray_all(benchmark::State& state, const workload& w) {
  const auto world = make_engine_world(w);
  // One vector serves all rays, so its storage can be reused. The total below relies on ray_all
  // leaving only the current ray's hits in it.
  std::vector<engine::ray_hit> hits;
  std::size_t total_hits = 0;
  for (auto _ : state) {
    for (const ray& r : w.rays) {
      world->ray_all(r.origin, r.direction, ray_length, hits);
      total_hits += hits.size();
      benchmark::DoNotOptimize(hits.data());
    }
  }
  report_per_ray(state);
  // An average over all iterations: 2 iterations with 3000 hits each give 6000 / 2000 = 3.
  // Comparing it with the raw Bullet figure shows whether both sides do the same work.
  state.counters["hits_per_ray"] =
      static_cast<double>(total_hits) / static_cast<double>(state.iterations() * ray_count);
}

void BM_ray_all(benchmark::State& state) { run_ray_all(state, sparse_workload()); }
void BM_ray_all_dense(benchmark::State& state) { run_ray_all(state, dense_workload()); }

// --- raw Bullet, same scene ---

struct raw_world {
  // Member order matters: the dispatcher and the world take the addresses of members declared
  // above them. Destruction runs in reverse, so objects go before the shapes they point to, and
  // both go before the world.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;

  explicit raw_world(const workload& w) {
    for (const placed_shape& s : w.shapes) {
      switch (s.desc.kind) {
        case engine::shape_kind::sphere:
          shapes.push_back(std::make_unique<btSphereShape>(s.desc.radius));
          break;
        case engine::shape_kind::capsule:
          // Bullet wants the distance between the cap centres, while height here includes both
          // caps: radius 1 and height 3 give 1. Radius 0.9 and height 1.2 would give -0.6, so it
          // is held at 0, which leaves a sphere.
          shapes.push_back(
              std::make_unique<btCapsuleShape>(s.desc.radius, std::max(s.desc.height - 2.0f * s.desc.radius, 0.0f)));
          break;
        default:
          shapes.push_back(std::make_unique<btBoxShape>(
              btVector3(s.desc.half_extents.x, s.desc.half_extents.y, s.desc.half_extents.z)));
          break;
      }
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(shapes.back().get());
      // btQuaternion takes w last. The transform is set before the object is added because Bullet
      // computes the broadphase box when adding.
      object->setWorldTransform(btTransform(btQuaternion(s.rotation.x, s.rotation.y, s.rotation.z, s.rotation.w),
                                            btVector3(s.position.x, s.position.y, s.position.z)));
      world.addCollisionObject(object.get());
      objects.push_back(std::move(object));
    }
  }
  // The world keeps plain pointers, so the objects must leave it before the vector frees them; the
  // world's own destructor would otherwise touch freed objects.
  ~raw_world() {
    for (auto& object : objects) world.removeCollisionObject(object.get());
  }
  raw_world(const raw_world&) = delete;
  raw_world& operator=(const raw_world&) = delete;
};

// Bullet takes two end points instead of a direction and length: origin (0, 0, 300) with direction
// (0, 0, -1) ends at (0, 0, -900).
std::pair<btVector3, btVector3> raw_segment(const ray& r) {
  const glm::vec3 to = r.origin + r.direction * ray_length;
  return {btVector3(r.origin.x, r.origin.y, r.origin.z), btVector3(to.x, to.y, to.z)};
}

void BM_raw_bullet_ray_first(benchmark::State& state) {
  const workload& w = sparse_workload();
  const auto world = std::make_unique<raw_world>(w);
  for (auto _ : state) {
    for (const ray& r : w.rays) {
      const auto [from, to] = raw_segment(r);
      // A fresh callback per ray is required, since it keeps the closest fraction found so far and
      // would reject farther hits of the next ray.
      btCollisionWorld::ClosestRayResultCallback callback(from, to);
      world->world.rayTest(from, to, callback);
      benchmark::DoNotOptimize(callback.m_closestHitFraction);
    }
  }
  report_per_ray(state);
}

void run_raw_ray_all(benchmark::State& state, const workload& w) {
  const auto world = std::make_unique<raw_world>(w);
  std::size_t total_hits = 0;
  for (auto _ : state) {
    for (const ray& r : w.rays) {
      const auto [from, to] = raw_segment(r);
      // The callback appends to its own arrays, so a new one per ray keeps the counts apart;
      // growing those arrays is part of the measured time.
      btCollisionWorld::AllHitsRayResultCallback callback(from, to);
      world->world.rayTest(from, to, callback);
      total_hits += static_cast<std::size_t>(callback.m_collisionObjects.size());
      benchmark::DoNotOptimize(callback.m_hitFractions.size());
    }
  }
  report_per_ray(state);
  state.counters["hits_per_ray"] =
      static_cast<double>(total_hits) / static_cast<double>(state.iterations() * ray_count);
}

void BM_raw_bullet_ray_all(benchmark::State& state) { run_raw_ray_all(state, sparse_workload()); }
void BM_raw_bullet_ray_all_dense(benchmark::State& state) { run_raw_ray_all(state, dense_workload()); }

}  // namespace

BENCHMARK(BM_ray_first)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ray_all)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ray_all_dense)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_raw_bullet_ray_first)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_raw_bullet_ray_all)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_raw_bullet_ray_all_dense)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
