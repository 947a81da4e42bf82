#pragma once
// Immediate-mode labels drawn over the frame; collected anew every frame.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct label {
  vec4 rect{0.0f};  // x, y, width, height in canvas pixels, origin top-left
  std::string text;
  vec4 color{1.0f};
  int size = 24;
};

class label_sink {
 public:
  /// Adds a label for this frame.
  void add(vec4 rect, std::string text, vec4 color = vec4(1.0f), int size = 24) {
    labels_.push_back({rect, std::move(text), color, size});
  }
  const std::vector<label>& labels() const { return labels_; }
  void clear() { labels_.clear(); }

 private:
  std::vector<label> labels_;
};

}  // namespace engine
