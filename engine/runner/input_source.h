#pragma once
// Where a run's input comes from: a script, the platform's events, or both.

namespace engine {

class input_sink;

class input_source {
 public:
  virtual ~input_source() = default;
  /// Queues the input for frame `frame`; false once the player has quit.
  virtual bool gather(input_sink& sink, long long frame) = 0;
};

}  // namespace engine
