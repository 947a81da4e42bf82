#pragma once
// A script as a run's input: each frame gets the script's actions for it.
#include "engine/runner/input_source.h"
#include "engine/runner/script.h"

namespace engine {

class script_input final : public input_source {
 public:
  explicit script_input(const script& s) : script_(s) {}
  /// Queues the script's actions of that frame.
  bool gather(input_sink& sink, long long frame) override {
    script_.queue(sink, frame);
    return true;
  }

 private:
  const script& script_;
};

}  // namespace engine
