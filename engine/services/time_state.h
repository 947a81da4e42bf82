#pragma once
// Frame time, real time since start-up and the target frame rate.

namespace engine {

struct time_state {
  /// Seconds the current frame stands for (1/60 in headless runs).
  float delta = 1.0f / 60.0f;
  /// Seconds since start-up, real or (headless) the sum of frame times.
  double real_time = 0.0;
  /// Frames started since start-up.
  long long frame_count = 0;
  /// Frames per second the platform aims for; -1 lets it run as fast as it can.
  int target_frame_rate = -1;
};

}  // namespace engine
