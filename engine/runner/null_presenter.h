#pragma once
// The headless runner's presenter: nothing to draw, nothing to play.
#include "engine/runner/presenter.h"

namespace engine {

class null_presenter final : public presenter {
 public:
  /// Always carries on.
  bool present(world&, long long, float) override { return true; }
};

}  // namespace engine
