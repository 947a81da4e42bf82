/*
 * Checks that a navigation mesh saved to bytes or to a file can stand in for one built from the
 * same ground. Geometry from yard() is built into a mesh, saved, and loaded again, and the two
 * must give identical answers. A key computed from geometry and settings ties a stored file to its
 * ground, so a reader can tell a loaded, stale, missing or damaged file apart. The last test
 * follows this through a whole scene, which falls back to building its mesh when the stored one
 * does not serve.
 */
#include "engine/components/engine_classes.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/demo/demo_classes.h"
#include "engine/navigation/nav_bake.h"
#include "engine/navigation/nav_mesh.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::nav_bake_read;
using engine::nav_geometry;
using engine::nav_mesh;
using engine::nav_settings;

/// Rolling ground with a turned wall across it: enough tiles and corners for answers to differ.
nav_geometry yard() {
  // Samples sit at the corners of the cells, so 60 cells a side need 61 samples a side, 3721 in
  // all, stored row by row with the column changing fastest. The count must match the size + 1
  // passed twice below.
  std::vector<float> heights;
  constexpr int size = 60;
  for (int r = 0; r <= size; ++r)
    for (int c = 0; c <= size; ++c) heights.push_back(0.4f * std::sin(float(c) * 0.3f) * std::cos(float(r) * 0.2f));
  nav_geometry g;
  EXPECT_TRUE(g.add_height_field(glm::vec3(0.0f), size + 1, size + 1, 1.0f, heights));
  // The wall stands at the middle of the ground, turned 30 degrees about the vertical so that its
  // sides do not run along the grid.
  g.add_box({30, 0, 30}, glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)), {12, 2, 0.5f});
  return g;
}

// Uses EXPECT because a gtest ASSERT returns without a value and cannot stand in a function that
// returns a mesh. After a failed build the caller carries on with whatever the mesh holds.
nav_mesh built(const nav_geometry& g) {
  nav_mesh mesh;
  std::string error;
  EXPECT_TRUE(mesh.build(g, nav_settings{}, &error)) << error;
  return mesh;
}

// The process id in the name keeps test runs at the same time out of each other's folder, and
// removing the folder first clears what an earlier run with the same id left behind.
fs::path fresh_dir(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("sniper_nav_bake_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// The stream is a temporary, closed at the end of the statement, so the bytes are on file before
// the next line reads them. Binary mode keeps them from being translated.
void write_bytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// Compares with exact equality, not a tolerance: the loaded mesh holds the same tiles, so the same
// query must give the same floats.
TEST(NavBake, ALoadedMeshAnswersEveryQueryAsTheBuiltOne) {
  const nav_mesh original = built(yard());
  nav_mesh loaded;
  std::string error;
  ASSERT_TRUE(loaded.load(original.save(), nav_settings{}, &error)) << error;
  EXPECT_EQ(loaded.polygon_count(), original.polygon_count());
  // Points and paths all over the yard, across the wall and off the ground.
  for (float x = -5; x <= 65; x += 7.5f) {
    // Ten values of x and eleven of z give 110 starting points. Those at -5 and at 62.5 lie
    // outside the 0 to 60 ground, so queries that start off the mesh are compared too.
    for (float z = -5; z <= 65; z += 6.5f) {
      const glm::vec3 p(x, 0.3f, z);
      EXPECT_EQ(loaded.nearest_point(p), original.nearest_point(p)) << x << ", " << z;
      std::vector<glm::vec3> a, b;
      // The goal mirrors the start through (30, 30): from (-5, -5) it is (65, 65). The straight
      // line between them passes the middle of the wall, which a path has to go round.
      const glm::vec3 far(60 - x, 0.0f, 60 - z);
      // The results are compared as well as the points, so both meshes must also agree on when
      // there is no path.
      EXPECT_EQ(loaded.find_path(p, far, a), original.find_path(p, far, b));
      EXPECT_EQ(a, b) << "path from " << x << ", " << z;
    }
  }
}

// A saved mesh opens with Detour's parameters (seven 4-byte numbers), then the tile count, then
// each tile's size and bytes.
constexpr std::size_t tile_count_at = 28;
// Steps over the tile count and the first tile's size, eight bytes together, so 28 + 8 = 36 is the
// first byte of the tile itself.
constexpr std::size_t first_tile_at = tile_count_at + 8;

TEST(NavBake, DamagedBytesAreRefusedAndLeaveNoMesh) {
  const std::vector<std::uint8_t> good = built(yard()).save();
  // The damage below writes at offsets 28, 29 and 36 and cuts 7 bytes off the end, so the saved
  // mesh must be long enough for each of these to land inside it.
  ASSERT_GT(good.size(), 200u);
  struct damage {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> apply;
  };
  // Both directions of a wrong length are covered: bytes that run out and a byte left over. The
  // last two rows keep the length right and spoil the contents, so a length check alone would not
  // refuse them.
  const damage cases[] = {
      {"nothing at all", [](auto& b) { b.clear(); }},
      {"cut inside the parameters", [](auto& b) { b.resize(10); }},
      {"cut inside the last tile", [](auto& b) { b.resize(b.size() - 7); }},
      {"a byte too many", [](auto& b) { b.push_back(0); }},
      {"a tile that is not a tile", [](auto& b) { b[first_tile_at] ^= 0xff; }},
      {"more tiles than the mesh holds", [](auto& b) { b[tile_count_at] = 0xff; b[tile_count_at + 1] = 0xff; }},
  };
  for (const damage& d : cases) {
    std::vector<std::uint8_t> bytes = good;
    d.apply(bytes);
    // Starts from a working mesh, not an empty one, so that empty() after the refusal proves the
    // old mesh was dropped too.
    nav_mesh mesh = built(yard());
    std::string error;
    EXPECT_FALSE(mesh.load(bytes, nav_settings{}, &error)) << d.what;
    EXPECT_TRUE(mesh.empty()) << d.what;
    EXPECT_FALSE(error.empty()) << d.what;
  }
}

TEST(NavBake, TheKeyFollowsEveryChangeToWhatTheMeshIsBuiltFrom) {
  const nav_geometry base = yard();
  const auto key = engine::nav_bake_key(base, nav_settings{});
  EXPECT_EQ(engine::nav_bake_key(yard(), nav_settings{}), key) << "the same ground gives the same key";
  nav_settings threads;
  // Settings that only affect how the build runs must stay out of the key, or a mesh baked with
  // one thread count would be stale under another.
  threads.build_threads = 3;
  EXPECT_EQ(engine::nav_bake_key(base, threads), key) << "the thread count does not change the mesh";
  struct change {
    const char* what;
    std::function<void(nav_geometry&, nav_settings&)> apply;
  };
  // Each row makes one small change to the geometry or to the settings. Swapping two indices keeps
  // the same three corners and only reverses their order, which the key must still notice.
  const change cases[] = {
      {"a vertex raised", [](auto& g, auto&) { g.vertices[100].y += 0.01f; }},
      {"a triangle turned", [](auto& g, auto&) { std::swap(g.indices[0], g.indices[1]); }},
      {"a box moved", [](auto& g, auto&) { g.solids[0].centre.x += 1.0f; }},
      {"a box added", [](auto& g, auto&) { g.add_box({5, 0, 5}, glm::quat(1, 0, 0, 0), {1, 1, 1}); }},
      {"a wider agent", [](auto&, auto& s) { s.agent_radius += 0.1f; }},
      {"finer cells", [](auto&, auto& s) { s.cell_size = 0.25f; }},
  };
  for (const change& c : cases) {
    // Each change starts from a fresh copy of the base, so a row cannot pass on the strength of an
    // earlier one.
    nav_geometry g = base;
    nav_settings s;
    c.apply(g, s);
    EXPECT_NE(engine::nav_bake_key(g, s), key) << c.what;
  }
}

TEST(NavBake, AStoredMeshServesOnlyTheGroundItWasMadeFor) {
  const fs::path dir = fresh_dir("file");
  const std::string file = (dir / "yard.nav").string();
  const nav_geometry g = yard();
  const auto key = engine::nav_bake_key(g, nav_settings{});
  const nav_mesh original = built(g);
  std::string error;
  ASSERT_TRUE(engine::write_nav_bake(file, key, original, &error)) << error;
  // A finished write leaves only the file under its own name, with no partial file beside it.
  EXPECT_FALSE(fs::exists(file + ".part"));

  nav_mesh mesh;
  EXPECT_EQ(engine::read_nav_bake(file, key, nav_settings{}, mesh, &error), nav_bake_read::loaded) << error;
  EXPECT_EQ(mesh.polygon_count(), original.polygon_count());

  // One mesh goes through the three reads that fail, and it has to be still empty after them: a
  // reader that fails must not hand over half a mesh.
  nav_mesh untouched;
  // The file itself is whole; only the key differs, by one, so the answer is stale and not
  // damaged.
  EXPECT_EQ(engine::read_nav_bake(file, key + 1, nav_settings{}, untouched, &error), nav_bake_read::stale);
  EXPECT_TRUE(untouched.empty());
  EXPECT_EQ(engine::read_nav_bake((dir / "none.nav").string(), key, nav_settings{}, untouched, &error),
            nav_bake_read::missing);
  write_bytes(dir / "junk.nav", "not a mesh at all");
  EXPECT_EQ(engine::read_nav_bake((dir / "junk.nav").string(), key, nav_settings{}, untouched, &error),
            nav_bake_read::damaged);
  EXPECT_TRUE(untouched.empty());
  fs::remove_all(dir);
}

// Built on the first call and kept until the program ends, so it outlives the worlds made from it,
// and the classes are registered only once.
engine::class_registry& demo_registry() {
  static engine::class_registry r = [] {
    engine::class_registry reg;
    engine::register_engine_classes(reg);
    engine::register_demo_classes(reg);
    return reg;
  }();
  return r;
}

// The world is declared after the statics it is given, and members are destroyed in reverse order,
// so the world goes first.
struct loaded_scene {
  engine::statics_registry statics;
  std::unique_ptr<engine::world> w;
  explicit loaded_scene(const std::string& content) {
    engine::world_config cfg;
    cfg.content_dir = content;
    cfg.open_store = false;
    w = std::make_unique<engine::world>(demo_registry(), statics, cfg);
    // Loads the scene within the constructor, so navigation_origin() can be asked straight away.
    // EXPECT is used because gtest's ASSERT cannot return from a constructor.
    const std::string err = w->load_scene_now("demo");
    EXPECT_EQ(err, "");
  }
  // Looks for the words anywhere in a log line, so callers give only the part that matters to
  // them.
  [[nodiscard]] bool log_says(const std::string& words) const {
    const auto& lines = w->log.lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(words) != std::string::npos; });
  }
};

TEST(NavBake, AShippedSceneReadsItsMeshAndAChangedOneBuildsItAgainAndSaysSo) {
  using source = engine::scene::navigation_source;
  const loaded_scene shipped(SNIPER_CONTENT_DIR);
  EXPECT_EQ(shipped.w->current_scene().navigation_origin(), source::baked);

  // The same scene beside a mesh stored for other ground, then beside a broken one.
  const fs::path content = fresh_dir("scene");
  fs::create_directories(content / "scenes");
  fs::create_directories(content / "navigation");
  fs::copy_file(fs::path(SNIPER_CONTENT_DIR) / "scenes" / "demo.json", content / "scenes" / "demo.json");
  const nav_mesh other = built(yard());
  // The file is a sound mesh of the yard stored under the made-up key 42, which does not match the
  // demo scene's ground.
  ASSERT_TRUE(engine::write_nav_bake((content / "navigation" / "demo.nav").string(), 42, other, nullptr));
  const loaded_scene stale(content.string());
  EXPECT_EQ(stale.w->current_scene().navigation_origin(), source::built);
  // The same polygon count as the shipped scene shows that the mesh came from the demo ground and
  // not from the yard stored beside it.
  EXPECT_EQ(stale.w->current_scene().navigation().polygon_count(),
            shipped.w->current_scene().navigation().polygon_count());
  EXPECT_TRUE(stale.log_says("navigation: scene \"demo\": the mesh built ahead is out of date"));

  // Replaces the stored mesh with four bytes. The scene must still load and build its own mesh,
  // and the log must call the file damaged, not out of date.
  write_bytes(content / "navigation" / "demo.nav", "SNAV");
  const loaded_scene damaged(content.string());
  EXPECT_EQ(damaged.w->current_scene().navigation_origin(), source::built);
  EXPECT_TRUE(damaged.log_says("is damaged"));
  fs::remove_all(content);
}

}  // namespace
