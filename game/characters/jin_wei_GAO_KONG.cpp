/*
 * Runs a guard posted high up, from its radio call through its death to its fall. Each frame, step
 * moves a fall in progress, then lets a living guard radio, then handles a death. The death clears
 * huo_zhe, and only then can xia_luo start the fall. From there fall moves the body along V until
 * it has landed, with the corpse tag and the crushing of those below on the way. The death, the
 * landing and the crushed are all credited to hit_by.
 */
#include "game/characters/jin_wei_GAO_KONG.h"

#include <glm/geometric.hpp>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/characters/campaign_targets.h"
#include "game/characters/character_motion.h"
#include "game/characters/health_by_level.h"
#include "game/player/UI_wan_jia.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
using T = jin_wei_GAO_KONG;
namespace m = character_motion;

constexpr float crush_radius = 5.0f;
constexpr float landing_reach = 2.0f;
constexpr float drift_per_second = 10.0f;
constexpr float fall_acceleration = 0.002f;
constexpr const char* corpse_tag = "guai_wu_si_wang";
}

void T::describe(engine::class_builder<T>& b) {
  b.field("sheng_ming", &T::sheng_ming)
      .field("zui_da_sheng_ming", &T::zui_da_sheng_ming)
      .field("huo_zhe", &T::huo_zhe)
      .field("fa_shi_ti_K", &T::fa_shi_ti_K)
      .field("bao_jing_ci_shu_K", &T::bao_jing_ci_shu_K)
      .field("bao_jing_dao_ji_shi", &T::bao_jing_dao_ji_shi)
      .field("dui_jiang_ji", &T::dui_jiang_ji)
      .field("ying_zi", &T::ying_zi)
      .field("zui_luo_mu_biao", &T::zui_luo_mu_biao)
      .field("V", &T::V)
      .field("xia_luo_wei_zi", &T::xia_luo_wei_zi)
      .field("xia_luo_shu_du", &T::xia_luo_shu_du)
      .field("xia_luo_K", &T::xia_luo_K)
      .field("xia_luo_Z_Y", &T::xia_luo_Z_Y)
      .field("xia_luo_si_wang_yi_ci", &T::xia_luo_si_wang_yi_ci)
      .field("_jin_wei", &T::_jin_wei)
      .field("_te_shu_ren", &T::_te_shu_ren)
      .field("dang_qian_mu_biao", &T::dang_qian_mu_biao)
      .op("xia_luo", &T::xia_luo);
}

void T::setup() {
  xia_luo_shu_du = 0.13f;
  bao_jing_ci_shu_K = 0;
  bao_jing_dao_ji_shi = 8.0f;
  m::show(dui_jiang_ji, false);
  animator_ = owner().get<engine::animator>();
  audio_ = owner().get<engine::audio_source>();
  // The fall works on V and writes it back to the body, so V has to begin where the body stands.
  if (engine::object* body = zui_luo_mu_biao.get()) V = body->position();
  xia_luo_K = false;
  huo_zhe = true;
  fa_shi_ti_K = false;
  xia_luo_si_wang_yi_ci = true;
  fell_ = false;
  // Both are set together because radio takes a difference between them for a hit; level 3 gives
  // 110 for both.
  sheng_ming = zui_da_sheng_ming = health_by_level::guard(dan_li::dang_qian_guan_ka);
}

void T::xia_luo() {
  // die clears huo_zhe, so a living guard stays at its post; fell_ lets the fall start once,
  // however often this is sent.
  if (huo_zhe || fell_ || !zui_luo_mu_biao || !xia_luo_wei_zi) return;
  fell_ = true;
  xia_luo_K = true;
  if (animator_) animator_->speed = 0.8f;
}

void T::step() {
  // No freeze here: a falling body keeps falling behind an open panel.
  const float dt = world().time.delta;
  if (xia_luo_K) fall(dt);
  // A guard whose first hit kills it skips the radio, so it never enters the alarm count.
  if (sheng_ming > 0) radio(dt);
  if (sheng_ming <= 0 && huo_zhe) die();
}

void T::fall(float dt) {
  engine::object* body = zui_luo_mu_biao.get();
  engine::object* landing = xia_luo_wei_zi.get();
  if (!body || !landing) {
    xia_luo_K = false;
    return;
  }
  // The drop is counted per frame and grows each time: 0.13 on the first frame, 0.132 on the
  // second.
  V.y -= xia_luo_shu_du;
  // Only x and z are taken from this step; the height comes from V alone.
  const engine::vec3 drift = engine::move_toward(body->position(), landing->position(), drift_per_second * dt);
  V.x = drift.x;
  V.z = drift.z;
  body->set_position(V);
  xia_luo_shu_du += fall_acceleration;
  const engine::vec3 own = owner().position();
  const engine::vec3 land = landing->position();
  // The fall ends here, but the crush test below still runs in this frame.
  if (own.y < land.y) {
    xia_luo_K = false;
    turn_into_corpse();
  }
  if (!xia_luo_si_wang_yi_ci) return;
  // With xia_luo_Z_Y only the height counts: for a landing point at height 0 the crush comes below
  // 2, and the corpse tag below 0. Otherwise the guard has to be within 2 of the point in a
  // straight line, and both happen together.
  if (xia_luo_Z_Y) {
    if (own.y < land.y + landing_reach) crush();
  } else if (glm::length(own - land) < landing_reach) {
    turn_into_corpse();
    crush();
  }
}

void T::turn_into_corpse() {
  // Both landing tests can fire; the living count drops once, when the tag actually changes.
  if (owner().tag() == corpse_tag) return;
  owner().set_tag(corpse_tag);
  mission_events::report({.kind = mission_event_kind::landed, .target = mission_target::high_guard, .by = hit_by});
}

void T::crush() {
  // The body may keep falling for some frames after this, so the flag limits the crush to one.
  xia_luo_si_wang_yi_ci = false;
  // Those it lands on were killed by whoever brought it down.
  const mission_events::firing fall(hit_by);
  engine::scene& s = owner_scene();
  const engine::vec3 own = owner().position();
  // The same living check as the props: one the rifle already killed, whose fall waits behind the
  // bullet camera, is not crushed a second time as an accident.
  _jin_wei = campaign_targets::living_guards(s);
  _te_shu_ren = campaign_targets::living_main_targets(s);
  for (const auto* list : {&_jin_wei, &_te_shu_ren})
    for (const engine::obj_ref& c : *list)
      if (glm::length(campaign_targets::position(c) - own) <= crush_radius) campaign_targets::crush(c);
}

void T::radio(float dt) {
  // zui_da_sheng_ming holds the health last seen. A drop from 80 to 50 sets fa_shi_ti_K and is
  // stored, and the flag then keeps the call going in later frames, when the two are equal again.
  if (sheng_ming != zui_da_sheng_ming) {
    fa_shi_ti_K = true;
    zui_da_sheng_ming = sheng_ming;
  } else if (!fa_shi_ti_K) {
    return;
  }
  // Zero means not counted yet; the 2 set next stops later frames from counting this guard again
  // and tells die to take it off.
  if (bao_jing_ci_shu_K == 0) UI_wan_jia::bao_jing_shu_liang += 1;
  bao_jing_ci_shu_K = 2;
  mission_events::report({.kind = mission_event_kind::alerted, .target = mission_target::high_guard});
  m::set_int(animator_, "dong_hua", 3);
  m::show(dui_jiang_ji, true);
  // The call waits while play is frozen: a mission won by the kill sequence is not lost meanwhile.
  if (dan_li::kai_qi_jie_mian_cao_zuo) return;
  bao_jing_dao_ji_shi -= dt;
  if (bao_jing_dao_ji_shi <= 0.0f) dan_li::bao_jing_K = true;
}

void T::die() {
  if (bao_jing_ci_shu_K != 0) UI_wan_jia::bao_jing_shu_liang -= 1;
  mission_events::report({.kind = mission_event_kind::death, .target = mission_target::high_guard, .by = hit_by});
  m::show(dui_jiang_ji, false);
  m::show(ying_zi, false);
  if (audio_) audio_->play();
  // The same flag picks the pose here and the landing test in fall, so the two change together.
  m::set_int(animator_, "dong_hua", xia_luo_Z_Y ? 1 : 2);
  // From here on step no longer calls die, and xia_luo is let through.
  huo_zhe = false;
}

}  // namespace game
