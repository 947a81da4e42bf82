#pragma once
// Which named pose a figure shows, chosen from its animator's parameters by rules in content
// (content/assets/poses/*.json, the "choose" list): the first rule whose every condition holds
// names the pose.
//
//   {"kind": "poses",
//    "choose": [{"pose": "run", "int": {"dong_hua": 1}, "float_at_least": {"yi_dong": 3}},
//               {"pose": "walk", "int": {"dong_hua": 1}},
//               {"pose": "idle"}],
//    "poses": {...}}
//
// "int" conditions compare an integer parameter for equality, "float_at_least" a float parameter
// against a lower bound; a parameter the animator lacks reads 0. The "poses" tables themselves are
// the presenter's.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class animator;

class pose_rules {
 public:
  /// Reads the "choose" list; "" or what is wrong with it (then no rule is kept).
  std::string parse(const nlohmann::json& j);
  /// The pose for the animator's parameters now (nullptr: every parameter reads 0); "" when no rule holds.
  const std::string& choose(const animator* a) const;

 private:
  struct rule {
    std::vector<std::pair<std::string, int>> equal;
    std::vector<std::pair<std::string, float>> at_least;
    std::string pose;
  };
  std::vector<rule> rules_;
  std::string none_;
};

}  // namespace engine
