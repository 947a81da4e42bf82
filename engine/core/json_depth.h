#pragma once
// How deep JSON from outside may nest: scene files and values given on the command line alike. Far
// beyond anything the game ships or needs, yet small enough that no walk over a document (expanding,
// building, writing, printing) can exhaust the stack.
#include <utility>
#include <vector>

namespace engine {

inline constexpr int max_json_depth = 160;

/// True when `root` nests arrays and objects more than `limit` levels deep; walked without
/// recursion, so that the depth itself cannot hurt.
template <class Json>
bool nests_deeper_than(const Json& root, int limit) {
  std::vector<std::pair<const Json*, int>> todo{{&root, 1}};
  while (!todo.empty()) {
    const auto [value, depth] = todo.back();
    todo.pop_back();
    if (!value->is_structured()) continue;
    if (depth > limit) return true;
    for (const auto& child : *value) todo.emplace_back(&child, depth + 1);
  }
  return false;
}

}  // namespace engine
