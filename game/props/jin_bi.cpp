/*
 * Turns a coin by hand each frame until a shot hands it to its animator and reports the
 * destruction. The animation's closing event then hides the model and stops the turning.
 */
#include "game/props/jin_bi.h"

#include "engine/core/object.h"
#include "game/mission/mission_events.h"

namespace game {

namespace {
// Per frame, not per second: the spin is tuned to the fixed 60 frames a second.
constexpr float spin_degrees_per_frame = 5.0f;
}  // namespace

void jin_bi::describe(engine::class_builder<jin_bi>& b) {
  b.field("Z", &jin_bi::Z)
      .field("guan_bi", &jin_bi::guan_bi)
      .op("ji_zhong", &jin_bi::ji_zhong)
      .op("dong_hua_jie_shu", &jin_bi::dong_hua_jie_shu);
}

void jin_bi::setup() {
  guan_bi = true;
  animator_ = owner().get<engine::animator>();
  // Off until the hit, so that no clip plays while step turns the coin.
  if (animator_) animator_->enabled = false;
  collider_ = owner().get<engine::collider>();
  model_ = owner().get_in_children<engine::visual>();
}

void jin_bi::step() {
  if (!guan_bi) return;
  Z = owner().euler_angles();
  // At 60 frames a second this is 300 degrees a second, a full turn in 72 frames.
  Z.y += spin_degrees_per_frame;
  owner().set_euler_angles(Z);
}

void jin_bi::ji_zhong() {
  if (!collider_ || !collider_->enabled) return;  // a second shot passes through
  if (animator_) animator_->enabled = true;
  collider_->enabled = false;
  if (animator_) animator_->set_int("dong_hua", 1);
  // Reported even when the coin has no animator; the collider check above keeps it to one report.
  mission_events::report({.kind = mission_event_kind::destroyed,
                          .target = mission_target::coin,
                          .by = mission_events::current_shot()});
}

void jin_bi::dong_hua_jie_shu() {
  if (model_) model_->enabled = false;
  guan_bi = false;
}

}  // namespace game
