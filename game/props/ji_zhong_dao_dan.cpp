/*
 * Turns a hit on a slung missile into a blast and into damage on the helicopter carrying it. It
 * writes straight into the helicopter's fields and leaves the fall to that component.
 */
#include "game/props/ji_zhong_dao_dan.h"

#include "engine/core/object.h"
#include "game/mission/mission_events.h"
#include "game/props/prop_effects.h"
#include "game/props/zhi_sheng_ji.h"

namespace game {

namespace {
constexpr int missile_damage = 600;
}  // namespace

void ji_zhong_dao_dan::describe(engine::class_builder<ji_zhong_dao_dan>& b) {
  b.field("fei_ji", &ji_zhong_dao_dan::fei_ji)
      .field("_bao_zha", &ji_zhong_dao_dan::_bao_zha)
      .field("_yan_wu", &ji_zhong_dao_dan::_yan_wu)
      .field("_AudioSource", &ji_zhong_dao_dan::_AudioSource)
      .field("Z_Y_kai_guan", &ji_zhong_dao_dan::Z_Y_kai_guan)
      .op("ji_zhong", &ji_zhong_dao_dan::ji_zhong);
}

void ji_zhong_dao_dan::setup() {
  collider_ = owner().get<engine::collider>();
  // A source assigned in the level wins; the owner's own is only the fallback.
  if (!_AudioSource) _AudioSource = owner().get<engine::audio_source>();
  // The blast and its smoke wait, hidden, until the missile goes off.
  prop_effects::set_shown(_bao_zha, false);
  prop_effects::set_shown(_yan_wu, false);
}

void ji_zhong_dao_dan::ji_zhong() {
  if (!collider_ || !collider_->enabled) return;  // already spent
  if (auto* a = _AudioSource.get()) a->play();
  collider_->enabled = false;
  // With no helicopter, or an object lacking that component, only this part is skipped and the
  // blast still plays.
  if (auto* heli = fei_ji ? fei_ji->get<zhi_sheng_ji>() : nullptr) {
    heli->you_xi_bu_zhou = zhi_sheng_ji::step_struck;
    // Not clamped: a health of 500 becomes -100.
    heli->sheng_ming -= missile_damage;
    heli->hit_by = mission_events::current_shot();
    heli->Z_Y_dao_dan = Z_Y_kai_guan;
  }
  prop_effects::show_and_play(_bao_zha);
  prop_effects::show_and_play(_yan_wu);
}

}  // namespace game
