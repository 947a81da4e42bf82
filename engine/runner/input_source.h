#pragma once
// Where a run's input comes from: a script, the platform's events, or both.

namespace engine {

class world;

class input_source {
 public:
  virtual ~input_source() = default;
  /// Queues the input for frame `frame` into the world; false once the player has quit.
  virtual bool gather(world& w, long long frame) = 0;
};

}  // namespace engine
