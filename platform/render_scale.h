#pragma once
// How much of the window's resolution the 3D view is drawn at. A fixed scale holds; "auto" watches
// the frames' times: a run of frames over the budget lowers the scale a step, a run well under it
// raises it a step, and every change waits for a fresh run before the next, so the view does not
// flicker between two steps. Where the times cannot show headroom (a display that waits for its
// refresh makes every frame take the budget), a long steady run tries a step up, and a try that
// misses doubles the wait before the next. A step down that makes the frames slower still (a
// software driver stretches the smaller picture over the window for more than it saved) is taken
// back, and the scale holds there for a long while before it tries lower again. The floor keeps the
// picture fine enough to aim with, higher while the scope is up. No GL here: the rule alone.
#include <string>

namespace platform {

struct render_scale_rule {
  double budget_ms = 1000.0 / 60.0;
  float step = 0.1f;
  float floor = 0.5f;        // the lowest scale at the hip
  float scope_floor = 0.7f;  // the lowest while the scope is up: its picture must stay sharp
  int run = 20;              // frames judged together
  double over = 1.05;        // a run's mean above budget x over lowers the scale
  double headroom = 0.75;    // a run's mean below budget x headroom raises it
  int steady_runs = 9;       // steady runs (neither over nor with headroom) before a try upwards
  int max_steady_runs = 90;
  double worse = 1.05;  // a run after a step down slower than the run before by this is no help
  int hold_runs = 90;   // runs a scale whose step down did not help holds before another try
};

class render_scale_governor {
 public:
  explicit render_scale_governor(render_scale_rule rule = {}) : rule_(rule) {}
  /// "auto", or a fixed scale from 0.5 to 1 ("0.75"); false, leaving the mode as it was, for
  /// anything else.
  bool set_mode(const std::string& setting);
  bool automatic() const { return automatic_; }
  /// Takes the time of the frame just shown and whether the scope is up; returns the scale for
  /// the next frame.
  float next(double frame_ms, bool scoped);
  float scale() const { return scale_; }

 private:
  void change_to(float scale);

  render_scale_rule rule_;
  bool automatic_ = true;
  float scale_ = 1.0f;
  double run_ms_ = 0.0;
  int run_frames_ = 0;
  int steady_ = 0;
  int steady_needed_ = 0;
  bool trying_ = false;  // the last step up was a try without measured headroom
  double down_from_ms_ = 0.0;  // the run that made the last step down, while it is being judged
  float held_ = 0.0f;          // the scale below which a step down did not help
  int hold_ = 0;               // runs before that holds no longer
};

}  // namespace platform
