/*
 * Ties this street enemy to the shared fighter rules: set-up, each frame, wounds and the fall all
 * run in `fighter_family`, working on this object's own fields. What it adds is its health by
 * level, its bullet value and its death report.
 */
#include "game/characters/P_T_guai_wu_1_9.h"

#include "game/characters/health_by_level.h"
#include "game/mission/mission_events.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
using T = P_T_guai_wu_1_9;
}

void T::describe(engine::class_builder<T>& b) {
  // The shared fields come first, since the `after` calls below place this class's own fields
  // behind them by name.
  fire_position_fields::describe(b);
  b.after("zi_dan_da_dao_qiang_te_xiao_ID")
      .field("bao_xue_te_xiao", &T::bao_xue_te_xiao)
      .field("bao_xue_te_xiao_ID", &T::bao_xue_te_xiao_ID);
  b.after("ying_zi")
      .field("miao_zhun_te_xiao", &T::miao_zhun_te_xiao)
      .field("nv_jiao_mu_biao", &T::nv_jiao_mu_biao);
  b.after("kai_huo_jian_ge")
      .field("_AudioSource", &T::_AudioSource);
}

void T::setup() {
  sheng_ming = health_by_level::attacker(dan_li::dang_qian_guan_ka);
  fighter_family::setup(*this);
  fighter_family::fetch_sound(*this);
}

void T::step() { fighter_family::step(*this); }

void T::hit_body(engine::object& part, const engine::scene_hit& hit) {
  fighter_family::wound(*this, part, hit, "ji_zhong", shooter::attacker, bullet);
}

void T::die() {
  character_motion::show(miao_zhun_te_xiao, false);
  mission_events::report({.kind = mission_event_kind::death, .target = mission_target::street_enemy, .by = hit_by});
  fighter_family::fall(*this);
}

}  // namespace game
