#include "engine/runner/run_loop.h"

#include <algorithm>
#include <chrono>

#include "engine/core/world.h"
#include "engine/runner/input_source.h"
#include "engine/runner/presenter.h"

namespace engine {

namespace {
double seconds_now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

run_result run(world& w, input_source& input, presenter& out, const run_options& options) {
  run_result r;
  double last = seconds_now();
  while (options.frames < 0 || r.frames < options.frames) {
    if (!input.gather(w, r.frames)) break;
    const double now = seconds_now();
    // After a stall (focus loss, a slow load) a real-time world moves on by at most a tenth of a second.
    const float dt = options.fixed_step ? fixed_frame_time : static_cast<float>(std::clamp(now - last, 0.0, 0.1));
    last = now;
    w.frame(dt);
    if (r.error = w.take_input_error(); !r.error.empty()) return r;
    const long long shown = r.frames++;
    if (!out.present(w, shown, dt)) {
      r.error = out.error();
      break;
    }
  }
  return r;
}

}  // namespace engine
