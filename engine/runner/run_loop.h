#pragma once
// The one run loop of the game, for the window and the headless runner alike: input, frame, picture,
// present.
#include <functional>
#include <string>

#include "engine/picture/frame_picture.h"
#include "engine/picture/picture_builder.h"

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
  /// What a content fault of the world (reported by a set-up) leads to: the handler
  /// deals with it and returns true to go on; without one, or on false, the run stops with the fault
  /// as its error.
  std::function<bool(world& w, const std::string& fault)> on_content_fault;
};

struct run_result {
  long long frames = 0;  // frames run
  std::string error;     // "" or the one line that stopped the run
};

/// The run loop one frame at a time, for a host that owns the loop (a browser calls back once a
/// display frame); run() steps it until it ends.
class frame_loop {
 public:
  frame_loop(world& w, input_source& input, presenter& out, const run_options& options);
  /// Runs one frame: queue its input, step the world, fill the frame picture, present it. False
  /// once the run has ended; result() then says how.
  bool next();
  const run_result& result() const { return result_; }

 private:
  world& world_;
  input_source& input_;
  presenter& out_;
  run_options options_;
  run_result result_;
  picture_builder painter_;
  frame_picture picture_;
  double last_ = 0.0;
  bool ended_ = false;
};

/// Runs frames: queue the frame's input, step the world, fill the frame picture, present it.
run_result run(world& w, input_source& input, presenter& out, const run_options& options);

}  // namespace engine
