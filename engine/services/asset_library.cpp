/*
 * Loads asset descriptions on demand and caches the outcome for each path, failures included.
 * `problem` only reads what an earlier `find` stored, so for a path not yet looked up it returns
 * "".
 */
#include "engine/services/asset_library.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/services/content_files.h"

namespace engine {

const nlohmann::json* asset_library::find(std::string_view path) const {
  auto it = cache_.find(path);
  if (it == cache_.end()) {
    entry e;
    if (!is_safe_content_path(path)) {
      e.problem = "not a valid asset path";
    } else {
      std::ifstream in(content_dir_ + "/assets/" + std::string(path) + ".json");
      if (!in) {
        e.problem = "no such asset";
      } else {
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_discarded() || !j.is_object()) e.problem = "not a JSON object";
        else e.data = std::make_shared<const nlohmann::json>(std::move(j));
      }
    }
    // A failed lookup is stored too, so a file added later is not noticed by this library.
    it = cache_.emplace(std::string(path), std::move(e)).first;
  }
  // Null when the entry holds a problem. No method removes entries, so the pointer lasts as long
  // as the library.
  return it->second.data.get();
}

std::string asset_library::problem(std::string_view path) const {
  auto it = cache_.find(path);
  return it == cache_.end() ? std::string() : it->second.problem;
}

}  // namespace engine
