#pragma once
// The one run loop of the game, for the window and the headless runner alike: input, frame, present.
#include <string>

namespace engine {

class world;
class input_source;
class presenter;

/// One fixed frame, as scripted and headless runs step.
inline constexpr float fixed_frame_time = 1.0f / 60.0f;

struct run_options {
  /// Frames to run; a negative count runs until the input or the presenter ends the run.
  long long frames = -1;
  /// Every frame lasts fixed_frame_time (scripted and headless runs); else the clock's time since
  /// the last frame, at most a tenth of a second after a stall.
  bool fixed_step = true;
};

struct run_result {
  long long frames = 0;  // frames run
  std::string error;     // "" or the one line that stopped the run
};

/// Runs frames: queue the frame's input, step the world, present the frame.
run_result run(world& w, input_source& input, presenter& out, const run_options& options);

}  // namespace engine
