/*
 * Looks up JSON asset descriptions and keeps the outcome of each lookup, good or bad, in one
 * cache. The lookup that loads fills that cache, while the two queries about failures only read
 * it, so they know nothing of a path until it has been looked up. A file changed on disk later is
 * not read again by the same library.
 */
#include "engine/services/asset_library.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/services/content_files.h"

namespace engine {

std::string asset_library::file_of(std::string_view path) { return "assets/" + std::string(path) + ".json"; }

const nlohmann::json* asset_library::find(std::string_view path) const {
  auto it = cache_.find(path);
  if (it == cache_.end()) {
    entry e;
    // Checked before the disk is touched, so a refused path never counts as a damaged file.
    if (!is_safe_content_path(path)) {
      e.problem = "not a valid asset path";
    } else {
      const std::filesystem::path file = std::filesystem::path(content_dir_) / file_of(path);
      std::error_code ec;
      e.file_there = std::filesystem::exists(file, ec);
      std::ifstream in(file, std::ios::binary);
      if (!e.file_there) {
        // A directory can open as a stream on some platforms, hence the separate test.
        e.problem = "no such asset";
      } else if (!in || std::filesystem::is_directory(file, ec)) {
        e.problem = "cannot be read";
      } else {
        // Parsed with exceptions for once, so a file cut short says where it stops.
        try {
          auto j = nlohmann::json::parse(in);
          if (!j.is_object()) e.problem = "not a JSON object";
          else e.data = std::make_shared<const nlohmann::json>(std::move(j));
        } catch (const nlohmann::json::exception& x) {
          e.problem = std::string("not valid JSON: ") + x.what();
        }
      }
    }
    it = cache_.emplace(std::string(path), std::move(e)).first;
  }
  // Entries are never removed, so this pointer stays good for the library's lifetime.
  return it->second.data.get();
}

std::string asset_library::problem(std::string_view path) const {
  auto it = cache_.find(path);
  return it == cache_.end() ? std::string() : it->second.problem;
}

bool asset_library::damaged(std::string_view path) const {
  auto it = cache_.find(path);
  return it != cache_.end() && it->second.file_there && !it->second.data;
}

}  // namespace engine
