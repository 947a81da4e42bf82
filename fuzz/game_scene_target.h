#pragma once
// The scene fuzz input with the whole game's classes and statics, as the game itself loads scenes,
// in two forms: the whole world (a fresh one per input, navigation baked, set up and stepped), slow
// and thorough, for long runs; and the loader alone (parsed, expanded and built into a fresh scene of
// one world kept for every input), fast enough for millions of inputs. Shared by the libFuzzer
// targets and the game's corpus test.
#include <string>

#include "engine/components/engine_classes.h"
#include "engine/scene/world.h"
#include "engine/demo/demo_classes.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_document.h"
#include "game/game_classes.h"

namespace fuzz_support {

struct game_registries {
  engine::class_registry classes;
  engine::statics_registry statics;
  game_registries() {
    engine::register_engine_classes(classes);
    engine::register_demo_classes(classes);
    game::register_game(classes, statics);
  }
};

inline game_registries& game_fuzz_registries() {
  static game_registries r;
  return r;
}

/// One world for every input of the fast form, with the game attached once (its catalogue loaded).
struct kept_world {
  engine::world w;
  explicit kept_world(const std::string& content_dir)
      : w(game_fuzz_registries().classes, game_fuzz_registries().statics, config(content_dir)) {
    game::attach_world(&w);
  }
  ~kept_world() { game::attach_world(nullptr); }
  static engine::world_config config(const std::string& content_dir) {
    engine::world_config cfg;
    cfg.content_dir = content_dir;
    cfg.open_store = false;
    return cfg;
  }
};

/// Parses, expands and builds `text` as a scene of the game, without the navigation bake, the
/// set-ups or the frames; returns the loader's message ("" when it loaded), the same message the
/// whole-world form gives.
inline std::string build_game_scene(const std::string& content_dir, const std::string& text) {
  static kept_world kept(content_dir);
  engine::scene_document doc;
  std::string err = engine::parse_scene_document(content_dir, "fuzz.json", text, doc);
  if (err.empty()) {
    engine::scene fresh(kept.w, "fuzz");
    err = engine::build_scene_objects(fresh, doc, game_fuzz_registries().classes);
  }
  return err;
}

/// Loads `text` as a scene of the game and steps it; returns the loader's message ("" when it loaded).
inline std::string load_game_scene(const std::string& content_dir, const std::string& text) {
  game_registries& r = game_fuzz_registries();
  r.statics.reset_all();
  engine::world_config cfg;
  cfg.content_dir = content_dir;
  cfg.open_store = false;
  engine::world w(r.classes, r.statics, cfg);
  game::attach_world(&w);
  engine::scene_document doc;
  std::string err = engine::parse_scene_document(content_dir, "fuzz.json", text, doc);
  if (err.empty()) err = engine::build_scene_objects(w.current_scene(), doc, r.classes);
  if (err.empty()) {
    w.current_scene().build_navigation();
    for (int i = 0; i < 3; ++i) w.frame(1.0f / 60.0f);
  }
  game::attach_world(nullptr);
  return err;
}

}  // namespace fuzz_support
