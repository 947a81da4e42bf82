#include "game/state/jia_zai_jin_du.h"

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/state/dan_li.h"

namespace game {

void jia_zai_jin_du::describe(engine::class_builder<jia_zai_jin_du>& b) {
  b.field("jia_zai_jing_du_tiao", &jia_zai_jin_du::jia_zai_jing_du_tiao).field("shi_jian", &jia_zai_jin_du::shi_jian);
}

namespace {
// How long a failed load stays on screen before the screen gives the scene behind it back.
constexpr float failure_shown_seconds = 2.0f;
const engine::vec4 failure_colour{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void jia_zai_jin_du::setup() {
  if (engine::object* bar = owner_scene().find("jia_zai_jing_du_tiao"))
    if (auto* image = bar->get<engine::ui_image>()) {
      jia_zai_jing_du_tiao = engine::comp_ref<engine::ui_image>(image);
      bar_colour_ = image->color;
    }
  shi_jian = 0.0f;
}

bool jia_zai_jin_du::show_failure() {
  const auto& load = dan_li::jin_du;
  auto* bar = jia_zai_jing_du_tiao.get();
  if (!load || !load->failed()) {
    if (bar && showing_failure_) bar->color = bar_colour_;
    showing_failure_ = false;
    return false;
  }
  // The bar stops where the load stopped and turns red; the scene that asked for the change plays on.
  if (!showing_failure_) failure_time_ = 0.0f;
  showing_failure_ = true;
  if (bar) {
    bar->fill_amount = load->progress();
    bar->color = failure_colour;
  }
  failure_time_ += world().time.delta;
  if (failure_time_ >= failure_shown_seconds) owner().set_active(false);
  return true;
}

void jia_zai_jin_du::step() {
  // The step runs only while the screen is shown, so a gap since the last step means someone else hid
  // it and has shown it again: the new load gets a fresh timer too.
  const long long frame = world().time.frame_count;
  if (frame != last_step_frame_ + 1) shi_jian = failure_time_ = 0.0f;
  last_step_frame_ = frame;

  if (show_failure()) return;
  if (shi_jian > 0.11f) return;
  // No handle means this scene was the process's first, loaded before any change: nothing is pending.
  const auto& load = dan_li::jin_du;
  if (load && !load->done()) {
    if (auto* bar = jia_zai_jing_du_tiao.get()) bar->fill_amount = load->progress();
    return;
  }
  shi_jian += world().time.delta;
  if (shi_jian >= 0.1f) {
    owner().set_active(false);
    // Whoever shows the screen next starts a new load, and its bar must fill again.
    shi_jian = 0.0f;
  }
}

}  // namespace game
