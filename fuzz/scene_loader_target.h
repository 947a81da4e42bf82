#pragma once
// One fuzz input: scene text parsed, expanded and built into a fresh world's scene, then stepped.
// Shared by the libFuzzer target and the corpus test, so both exercise the same path.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/components/engine_classes.h"
#include "engine/scene/world.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_document.h"

namespace fuzz_support {

/// Calls `use(name, text)` for every file of the scene corpus in `dir`; returns how many there were.
template <class Use>
int for_each_corpus_input(const std::filesystem::path& dir, Use use) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    use(entry.path().filename().string(), text.str());
    ++files;
  }
  return files;
}

inline engine::class_registry& fuzz_registry() {
  static engine::class_registry r = [] {
    engine::class_registry reg;
    engine::register_engine_classes(reg);
    return reg;
  }();
  return r;
}

/// Loads `text` as a scene; returns the loader's message ("" when it loaded).
inline std::string load_one(const std::string& content_dir, const std::string& text) {
  engine::statics_registry statics;
  engine::world_config cfg;
  cfg.content_dir = content_dir;
  cfg.open_store = false;
  engine::world w(fuzz_registry(), statics, cfg);
  engine::scene_document doc;
  std::string err = engine::parse_scene_document(content_dir, "fuzz.json", text, doc);
  if (err.empty()) err = engine::build_scene_objects(w.current_scene(), doc, fuzz_registry());
  if (err.empty()) {
    w.current_scene().build_navigation();
    for (int i = 0; i < 3; ++i) w.frame(1.0f / 60.0f);
  }
  return err;
}

}  // namespace fuzz_support
