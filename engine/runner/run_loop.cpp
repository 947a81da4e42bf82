#include "engine/runner/run_loop.h"

#include <algorithm>
#include <chrono>

#include "engine/scene/world.h"
#include "engine/runner/input_source.h"
#include "engine/runner/presenter.h"

namespace engine {

namespace {
double seconds_now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

frame_loop::frame_loop(world& w, input_source& input, presenter& out, const run_options& options)
    : world_(w), input_(input), out_(out), options_(options), last_(seconds_now()) {}

bool frame_loop::next() {
  if (ended_ || (options_.frames >= 0 && result_.frames >= options_.frames)) return !(ended_ = true);
  // The frame's input is queued: the platform's events and the script's actions for it.
  if (!input_.gather(world_, result_.frames)) return !(ended_ = true);
  const double now = seconds_now();
  // After a stall (focus loss, a slow load) a real-time world moves on by at most a tenth of a second.
  const float dt = options_.fixed_step ? fixed_frame_time : static_cast<float>(std::clamp(now - last_, 0.0, 0.1));
  last_ = now;
  // 1-6. The world's frame (world::frame): the queued input applied, scene swap, set-up, steps,
  //      labels, then bodies, triggers and the sweep of destroyed objects.
  world_.frame(dt);
  if (result_.error = world_.take_input_error(); !result_.error.empty()) return !(ended_ = true);
  if (std::string fault = world_.take_content_fault(); !fault.empty()) {
    if (!options_.on_content_fault || !options_.on_content_fault(world_, fault)) {
      result_.error = std::move(fault);
      return !(ended_ = true);
    }
  }
  // 7. The frame picture is filled from the world as the frame left it, for the window and the
  //    headless runner alike, and the presenter draws and plays it (a headless run's does nothing
  //    with it, but every run builds what a player would be shown).
  painter_.fill(world_, picture_);
  const long long shown = result_.frames++;
  if (!out_.present(picture_, shown, dt)) {
    result_.error = out_.error();
    return !(ended_ = true);
  }
  return true;
}

run_result run(world& w, input_source& input, presenter& out, const run_options& options) {
  frame_loop loop(w, input, out, options);
  while (loop.next()) {
  }
  return loop.result();
}

}  // namespace engine
