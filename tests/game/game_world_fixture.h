#pragma once
// A world over the real content with the engine's and the game's classes, attached to the game's
// statics, which start from their start-of-process values; each fixture gets its own data directory.
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <string>

#include "engine/components/engine_classes.h"
#include "engine/core/object.h"
#include "engine/demo/demo_classes.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_document.h"
#include "fuzz/game_scene_target.h"
#include "game/game_classes.h"

namespace game_test {

/// One set of registries for the process, as the game has (the same the game's scene fuzzer uses).
using game_registries = fuzz_support::game_registries;
inline game_registries& registries() { return fuzz_support::game_fuzz_registries(); }

inline std::string content_dir() { return SNIPER_CONTENT_DIR; }

struct game_world {
  std::filesystem::path data_dir;
  std::unique_ptr<engine::world> w;

  /// A world over `content` (the real content by default) with a fresh data directory, or the given one,
  /// and its own settings in memory, or the given store.
  explicit game_world(std::string content = content_dir(), std::filesystem::path data = {},
                      engine::settings_store* settings = nullptr) {
    registries().statics.reset_all();
    if (data.empty()) {
      static int serial = 0;
      data = std::filesystem::temp_directory_path() /
             ("sniper-game-test-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
      std::filesystem::remove_all(data);
    }
    data_dir = data;
    engine::world_config cfg;
    cfg.content_dir = std::move(content);
    cfg.data_dir = data_dir.string();
    cfg.settings = settings;
    w = std::make_unique<engine::world>(registries().classes, registries().statics, cfg);
    game::attach_world(w.get());
  }
  ~game_world() {
    game::attach_world(nullptr);
    w.reset();
  }
  game_world(const game_world&) = delete;
  game_world& operator=(const game_world&) = delete;

  engine::scene& scene() { return w->current_scene(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) w->frame(1.0f / 60.0f);
  }
  /// Builds objects from JSON text ({"objects": [...]}) into the current scene; "" or the error.
  std::string add(const std::string& text) {
    engine::scene_document doc;
    std::string err = engine::parse_scene_document(w->config().content_dir, "test.json", text, doc);
    if (err.empty()) err = engine::build_scene_objects(scene(), doc, registries().classes);
    return err;
  }
};

}  // namespace game_test
