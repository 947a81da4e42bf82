/*
 * Plays the house advert's clip frame by frame and passes the player's choices to its video. Each
 * step checks that video first, then the keys, then advances `elapsed`, which drives the
 * crosshair, the shot, the countdown and the skip button. At the end `finished` swaps skip for
 * close and the video reports the reward. The video has to be assigned before the first step,
 * because a step without one destroys the overlay.
 */
#include "game/ads/house_ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/ui_rect.h"
#include "engine/core/object.h"
#include "engine/scene/world.h"
#include "game/ads/house_ad_video.h"

namespace game {

namespace {
// Share of the clip the crosshair takes to settle on the target; the shot follows.
constexpr float sweep_share = 0.7f;
// With the default 6 seconds the crosshair settles at 4.2 and the shot lands at 4.5.
constexpr float shot_share = 0.75f;
}  // namespace

void house_ad_overlay::describe(engine::class_builder<house_ad_overlay>& b) {
  b.field("clip_seconds", &house_ad_overlay::clip_seconds)
      .field("skip_after_seconds", &house_ad_overlay::skip_after_seconds)
      .field("elapsed", &house_ad_overlay::elapsed)
      .field("finished", &house_ad_overlay::finished)
      .field("countdown", &house_ad_overlay::countdown)
      .field("skip_button", &house_ad_overlay::skip_button)
      .field("close_button", &house_ad_overlay::close_button)
      .field("crosshair", &house_ad_overlay::crosshair)
      .field("crosshair_from", &house_ad_overlay::crosshair_from)
      .field("crosshair_to", &house_ad_overlay::crosshair_to)
      .field("target", &house_ad_overlay::target)
      .op("skip", &house_ad_overlay::skip)
      .op("close", &house_ad_overlay::close)
      .op("hold", &house_ad_overlay::hold);
}

void house_ad_overlay::setup() {
  if (skip_button) skip_button->set_active(false);
  if (close_button) close_button->set_active(false);
  if (auto* t = countdown.get()) t->text = std::to_string(static_cast<int>(std::ceil(clip_seconds)));
}

void house_ad_overlay::step() {
  const auto v = video.lock();
  if (!v || v->disposed()) {
    owner_scene().destroy(owner());
    return;
  }
  engine::input_state& input = world().input;
  // A desktop player needs the pointer for the buttons, and has keys for them too.
  input.cursor_locked = false;
  if (input.key_pressed("Escape") || input.key_pressed("Space")) {
    if (finished) return close();
    skip();
    // An accepted skip can take this overlay down, so the step stops here; one pressed too early
    // lets the clip play on.
    if (!video.lock() || owner().destroyed()) return;
  }
  if (finished) return;
  elapsed += world().time.delta;
  // A clip length of zero or less counts as already played, which avoids dividing by zero.
  const float t = clip_seconds > 0.0f ? std::clamp(elapsed / clip_seconds, 0.0f, 1.0f) : 1.0f;
  if (engine::object* c = crosshair.get())
    if (auto* r = c->get<engine::ui_rect>()) {
      const float k = std::min(t / sweep_share, 1.0f);
      // Eases both ends of the sweep: k = 0.25 gives about 0.16, k = 0.5 gives 0.5.
      const float ease = k * k * (3.0f - 2.0f * k);
      r->anchored_position = crosshair_from + (crosshair_to - crosshair_from) * ease;
    }
  if (t >= shot_share) land_shot();
  if (skip_button) skip_button->set_active(elapsed >= skip_after_seconds && t < 1.0f);
  if (auto* text = countdown.get())
    text->text = std::to_string(static_cast<int>(std::ceil(std::max(clip_seconds - elapsed, 0.0f))));
  if (t < 1.0f) return;
  // Set before the video is told, so later steps return early and the end is reported once.
  finished = true;
  if (skip_button) skip_button->set_active(false);
  if (close_button) close_button->set_active(true);
  if (auto* text = countdown.get()) text->text = "奖励已获得";
  v->clip_finished();
}

// Called on each step from the shot's moment to the clip's end; the flag lets only the first call
// act.
void house_ad_overlay::land_shot() {
  if (shot_landed_) return;
  shot_landed_ = true;
  engine::object* figure = target.get();
  if (!figure) return;
  figure->set_local_euler_angles(engine::vec3(0.0f, 0.0f, -80.0f));
  for (engine::object* part : figure->children())
    if (auto* img = part->get<engine::ui_image>()) img->color = engine::vec4(0.85f, 0.1f, 0.08f, 1.0f);
}

// The keys get here even while the button is hidden, so the time is checked again: by default,
// Escape at 2 seconds does nothing.
void house_ad_overlay::skip() {
  if (finished || elapsed < skip_after_seconds) return;
  if (auto v = video.lock()) v->skipped();
  else owner_scene().destroy(owner());
}

void house_ad_overlay::close() {
  if (!finished) return;
  if (auto v = video.lock()) v->closed();
  else owner_scene().destroy(owner());
}

}  // namespace game
