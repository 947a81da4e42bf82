#pragma once
// The headless runner's presenter: the picture is built all the same, but nothing draws or plays it.
#include "engine/runner/presenter.h"

namespace engine {

class null_presenter final : public presenter {
 public:
  /// Always carries on.
  bool present(const frame_picture&, long long, float) override { return true; }
};

}  // namespace engine
