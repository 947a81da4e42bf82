#pragma once
// Fills the frame picture from the world at the end of a frame: the main camera, every shown visual
// (figures with their pose by name), height fields, emitters, the UI widgets and labels in drawing
// order, and the audio sources. Keeps only caches, so the same world always gives the same picture.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/picture/frame_picture.h"
#include "engine/picture/pose_rules.h"

namespace engine {

class world;

class picture_builder {
 public:
  /// Replaces `out` with the picture of the world's current scene as it stands now.
  void fill(world& w, frame_picture& out);

 private:
  /// The pose rules of a model asset, or nullptr when the model is not a figure.
  const pose_rules* rules_of(world& w, const std::string& model);
  void add_items(world& w, frame_picture& out);
  void add_ui(world& w, frame_picture& out);
  void add_notices(world& w, frame_picture& out);
  void add_sounds_and_emitters(world& w, frame_picture& out);

  std::uint64_t scene_serial_ = 0;
  std::map<std::string, const pose_rules*, std::less<>> figure_rules_;  // model path -> its rules
  std::map<std::string, std::unique_ptr<pose_rules>, std::less<>> rules_;  // pose set path -> rules
  struct heights_entry {
    std::size_t samples = 0;
    std::shared_ptr<const std::vector<float>> heights;
  };
  std::map<std::uint64_t, heights_entry> heights_;  // by object id, this scene only
  std::set<std::string> reported_;
};

}  // namespace engine
