/*
 * The airfield soldier runs on fighter_family's shared combat cycle; what is added here is its
 * health by level, the marker over a chosen target and the report of its death.
 */
#include "game/characters/ji_chang_guai_wu.h"

#include "game/characters/health_by_level.h"
#include "game/mission/mission_events.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
using T = ji_chang_guai_wu;
}

void T::describe(engine::class_builder<T>& b) {
  fire_position_fields::describe(b);
  // Each after() names the field that the soldier's own fields follow, so the base fields have to
  // be declared first.
  b.after("zhan_dou_wei_zi")
      .field("kai_huo_mu_biao", &T::kai_huo_mu_biao);
  b.after("zi_dan_da_dao_qiang_te_xiao_ID")
      .field("bao_xue_te_xiao", &T::bao_xue_te_xiao)
      .field("bao_xue_te_xiao_ID", &T::bao_xue_te_xiao_ID);
  b.after("ying_zi")
      .field("mu_biao_K", &T::mu_biao_K)
      .field("miao_zhun_te_xiao", &T::miao_zhun_te_xiao);
  b.after("kai_huo_jian_ge")
      .field("_AudioSource", &T::_AudioSource);
}

void T::setup() {
  // Level 4 gives 15 x 4 + 50 = 110; a code without a rule keeps the scene's value.
  sheng_ming = health_by_level::airfield(dan_li::dang_qian_guan_ka, sheng_ming);
  fighter_family::setup(*this);
  fighter_family::fetch_sound(*this);
  if (!mu_biao_K) character_motion::show(miao_zhun_te_xiao, false);
}

void T::step() { fighter_family::step(*this); }

void T::hit_body(engine::object& part, const engine::scene_hit& hit) {
  fighter_family::wound(*this, part, hit, "ji_zhong", shooter::attacker, bullet);
}

void T::die() {
  // Only a marked target still has its marker up, since setup hid the others.
  if (mu_biao_K) character_motion::show(miao_zhun_te_xiao, false);
  mission_events::report(
      {.kind = mission_event_kind::death, .target = mission_target::airfield_enemy, .by = hit_by, .marked = mu_biao_K});
  fighter_family::fall(*this);
}

}  // namespace game
