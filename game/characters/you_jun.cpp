/*
 * Plugs the allied soldier into the shared fighter family, which does the setup and each frame,
 * while this class supplies its own fields, its bullet's message to the hit part and its death.
 */
#include "game/characters/you_jun.h"

#include "game/mission/mission_events.h"

namespace game {

namespace {
using T = you_jun;
}

void T::describe(engine::class_builder<T>& b) {
  fire_position_fields::describe(b);
  b.after("zhan_dou_wei_zi")
      .field("kai_huo_mu_biao", &T::kai_huo_mu_biao);
  b.after("zi_dan_da_dao_qiang_te_xiao_ID")
      .field("bao_xue_te_xiao", &T::bao_xue_te_xiao)
      .field("bao_xue_te_xiao_ID", &T::bao_xue_te_xiao_ID)
      .field("you_jun_te_xiao", &T::you_jun_te_xiao);
  b.after("kai_huo_jian_ge")
      .field("_AudioSource", &T::_AudioSource);
}

void T::setup() {
  fighter_family::setup(*this);
  fighter_family::fetch_sound(*this);
}

void T::step() { fighter_family::step(*this); }

void T::hit_body(engine::object& part, const engine::scene_hit& hit) {
  fighter_family::wound(*this, part, hit, "ji_zhong_YOU_JUN", shooter::ally, bullet);
}

// The report takes the shooter from hit_by and goes out before the family's fall runs; the
// soldier's own effect object is hidden first.
void T::die() {
  character_motion::show(you_jun_te_xiao, false);
  mission_events::report({.kind = mission_event_kind::death, .target = mission_target::ally, .by = hit_by});
  fighter_family::fall(*this);
}

}  // namespace game
