// Builds every shipped scene's navigation mesh ahead and stores it in content/navigation, so a scene
// loads its mesh instead of voxelising its ground while the player waits.
//   bake_navigation [--check] [CONTENT_DIR]
// --check changes nothing and fails, naming the scene, when a stored mesh is missing or out of date.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/navigation/nav_bake.h"

namespace fs = std::filesystem;

namespace {

// The directory iterator's order is unspecified, so sorting keeps the run and its messages in a
// steady order. A missing scenes folder would throw here, which is why main tests for it first.
std::vector<std::string> scene_names(const fs::path& content) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(content / "scenes"))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// Exits with 0 when nothing is left to do, 1 when --check found meshes to store again, and 2 for
// bad arguments or a scene that failed.
int main(int argc, char** argv) {
  bool check = false;
  std::string content = SNIPER_CONTENT_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check") {
      check = true;
    } else if (!arg.empty() && arg[0] != '-') {
      content = arg;
    } else {
      std::fprintf(stderr, "usage: bake_navigation [--check] [CONTENT_DIR]\n");
      return 2;
    }
  }
  if (!fs::is_directory(fs::path(content) / "scenes")) {
    std::fprintf(stderr, "bake_navigation: %s has no scenes folder\n", content.c_str());
    return 2;
  }
  fs::create_directories(fs::path(content) / "navigation");
  int out_of_date = 0;
  int failed = 0;
  for (const std::string& name : scene_names(content)) {
    // Each scene gets its own runtime and world. cfg points into rt, so rt must be declared before
    // the world to be destroyed after it.
    app::runtime rt;
    app::register_everything(rt);
    engine::world_config cfg;
    cfg.content_dir = content;
    cfg.open_store = false;
    cfg.settings = &rt.settings;
    engine::world w(rt.classes, rt.statics, cfg);
    app::attached_world attached(rt, w);
    // An empty string means the scene loaded. A failure is counted and the loop goes on, so one
    // run reports every scene that does not load.
    if (const std::string err = w.load_scene_now(name); !err.empty()) {
      std::fprintf(stderr, "bake_navigation: scene \"%s\" does not load: %s\n", name.c_str(), err.c_str());
      ++failed;
      continue;
    }
    const engine::scene& s = w.current_scene();
    // Loading has already done the work: only a mesh it had to build itself needs storing, and
    // that mesh is in memory for the write below.
    if (s.navigation_origin() != engine::scene::navigation_source::built) continue;  // fresh, or no ground
    if (check) {
      std::fprintf(stderr, "bake_navigation: the mesh of scene \"%s\" is missing or out of date\n", name.c_str());
      ++out_of_date;
      continue;
    }
    std::string error;
    if (!write_nav_bake(s.navigation_bake_path(), s.navigation_key(), s.navigation(), &error)) {
      std::fprintf(stderr, "bake_navigation: scene \"%s\": %s\n", name.c_str(), error.c_str());
      ++failed;
      continue;
    }
    std::printf("bake_navigation: stored the mesh of scene \"%s\" (%d polygons)\n", name.c_str(),
                s.navigation().polygon_count());
  }
  if (out_of_date > 0)
    std::fprintf(stderr, "bake_navigation: run tools/navigation/bake to store them again\n");
  // Failures outrank stale meshes: one failed scene and two out of date give 2, not 1.
  return failed > 0 ? 2 : out_of_date > 0 ? 1 : 0;
}
