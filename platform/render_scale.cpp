#include "platform/render_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace platform {

bool render_scale_governor::set_mode(const std::string& setting) {
  if (setting == "auto") {
    automatic_ = true;
    return true;
  }
  char* end = nullptr;
  const float s = std::strtof(setting.c_str(), &end);
  if (setting.empty() || *end != '\0' || !(s >= 0.5f && s <= 1.0f)) return false;
  automatic_ = false;
  scale_ = s;
  return true;
}

void render_scale_governor::change_to(float scale) {
  // Whole steps from 1, so a scale reached going down is the one met coming back up.
  scale_ = std::clamp(std::round(scale / rule_.step) * rule_.step, 0.0f, 1.0f);
  run_ms_ = 0.0;
  run_frames_ = 0;
  steady_ = 0;
  down_from_ms_ = 0.0;
}

float render_scale_governor::next(double frame_ms, bool scoped) {
  if (!automatic_) return scale_;
  const float floor = scoped ? std::max(rule_.floor, rule_.scope_floor) : rule_.floor;
  // The scope coming up lifts the view to its floor at once rather than a run later.
  if (scale_ < floor) change_to(floor);
  if (steady_needed_ == 0) steady_needed_ = rule_.steady_runs;
  run_ms_ += frame_ms;
  if (++run_frames_ < rule_.run) return scale_;
  const double mean = run_ms_ / run_frames_;
  const bool was_try = std::exchange(trying_, false);
  const double down_from = std::exchange(down_from_ms_, 0.0);
  if (hold_ > 0) --hold_;
  if (down_from > 0.0 && mean > down_from * rule_.worse && scale_ + rule_.step <= 1.0f + 1e-4f) {
    change_to(scale_ + rule_.step);
    held_ = scale_;
    hold_ = rule_.hold_runs;
  } else if (mean > rule_.budget_ms * rule_.over) {
    // A try that missed makes the next one wait twice as long.
    if (was_try) steady_needed_ = std::min(steady_needed_ * 2, rule_.max_steady_runs);
    if (hold_ > 0 && scale_ <= held_ + 1e-4f) {
      run_ms_ = 0.0;
      run_frames_ = 0;
    } else {
      const float from = scale_;
      change_to(std::max(scale_ - rule_.step, floor));
      // Judged by the next run: a step that made the frames slower is taken back.
      if (scale_ < from - 1e-4f) down_from_ms_ = mean;
    }
  } else if (scale_ < 1.0f && mean < rule_.budget_ms * rule_.headroom) {
    change_to(scale_ + rule_.step);
  } else if (scale_ < 1.0f && ++steady_ >= steady_needed_) {
    trying_ = true;
    change_to(scale_ + rule_.step);
  } else {
    run_ms_ = 0.0;
    run_frames_ = 0;
  }
  return scale_;
}

}  // namespace platform
