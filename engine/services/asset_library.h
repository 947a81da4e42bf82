#pragma once
// Assets by path ("wu_qi/M21", "yin_yue/xiao_yin_kai_huo"), resolved to the procedural model and
// sound descriptions under content/assets/. A missing asset is an empty slot, never an error; a file
// that is there but cannot be used (cut short, not JSON) is an empty slot too, and says why.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class asset_library {
 public:
  explicit asset_library(std::string content_dir) : content_dir_(std::move(content_dir)) {}
  /// The description at `path` (its "kind" says model or sound), or nullptr for an empty slot.
  const nlohmann::json* find(std::string_view path) const;
  /// Why the last lookup of `path` came back empty ("" if it did not), for tools and tests.
  std::string problem(std::string_view path) const;
  /// True when the last lookup of `path` found its file but could not use it: the content is damaged.
  bool damaged(std::string_view path) const;
  /// The file an asset path names, relative to the content folder ("assets/wu_qi/M21.json").
  static std::string file_of(std::string_view path);
  const std::string& content_dir() const { return content_dir_; }

 private:
  struct entry {
    std::shared_ptr<const nlohmann::json> data;  // shared: the header stays free of the JSON library
    std::string problem;
    bool file_there = false;
  };
  std::string content_dir_;
  mutable std::map<std::string, entry, std::less<>> cache_;
};

}  // namespace engine
