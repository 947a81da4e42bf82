// The guard's eight states, one function each, run after the stimuli and the hit check.
#include <cmath>

#include "engine/components/animator.h"
#include "engine/components/nav_agent.h"
#include "engine/core/object.h"
#include "game/characters/character_motion.h"
#include "game/characters/jing_wei.h"
#include "game/mission/GM_HB.h"
#include "game/mission/GM_YS.h"
#include "game/player/UI_wan_jia.h"
#include "game/state/dan_li.h"

namespace game {

namespace m = character_motion;

namespace {

constexpr float walk_speed = 0.8f;
constexpr float run_speed = 3.5f;
// How close counts as "there": a route point or cover point, and a point of interest.
constexpr float at_point = 1.0f;
constexpr float near_point = 2.0f;
constexpr float suspicion_for_cover = 6.1f;
constexpr float corpse_look_time = 6.0f;
constexpr float investigate_time = 6.0f;
constexpr float power_box_time = 8.0f;
constexpr float hurt_time = 2.0f;
constexpr float radio_time = 6.0f;

// A marker's emitter speeds up as the timer behind it grows.
float marker_rate(float seconds) { return std::trunc(seconds) + 1.0f; }

}  // namespace

void jing_wei::face_target(engine::vec3 point, bool upright) {
  m::turn_toward(owner(), point, zhuan_xiang_shu_du, upright);
}

void jing_wei::run_state(float dt) {
  switch (zhuang_tai) {
    case 0: stand(); break;
    case 1: patrol(); break;
    case 2: suspicious(dt); break;
    case 3: cover(dt); break;
    case 4: hurt(dt); break;
    case 5: inspect_corpse(dt); break;
    case 6: investigate(dt); break;
    case 7: lured(dt); break;
    default: break;
  }
}

void jing_wei::stand() {
  m::set_int(animator_, "dong_hua", 0);
  m::set_float(animator_, "dai_ji", 2.0f);
  m::agent_speed(agent_, 0.0f);
  m::agent_on(agent_, false);
}

void jing_wei::route_step() {
  const int n = static_cast<int>(xun_luo_lu_xian.size());
  engine::object* p = xun_luo_lu_xian[static_cast<std::size_t>(dang_qian_xun_lu_dian)].get();
  if (!p || m::distance(owner(), p->position()) >= at_point) return;
  if (zheng_fan_K) {
    if (++dang_qian_xun_lu_dian >= n) {
      zheng_fan_K = false;
      dang_qian_xun_lu_dian = n - 1;
    }
  } else if (--dang_qian_xun_lu_dian <= 0) {
    zheng_fan_K = true;
    dang_qian_xun_lu_dian = 0;
  }
}

void jing_wei::patrol() {
  if (xun_luo_lu_xian.empty()) return;
  const int n = static_cast<int>(xun_luo_lu_xian.size());
  if (dang_qian_xun_lu_dian < 0 || dang_qian_xun_lu_dian >= n) dang_qian_xun_lu_dian = 0;
  route_step();
  engine::object* p = xun_luo_lu_xian[static_cast<std::size_t>(dang_qian_xun_lu_dian)].get();
  if (!p) return;
  m::walk(agent_, walk_speed, p->position());
  face_target(p->position(), false);
  m::set_int(animator_, "dong_hua", 1);
  m::set_float(animator_, "yi_dong", 1.0f);
}

void jing_wei::suspicious(float dt) {
  m::set_int(animator_, "dong_hua", 0);
  m::set_float(animator_, "dai_ji", 1.0f);
  m::walk(agent_, 0.0f, dang_qian_mu_biao);
  face_target(dang_qian_mu_biao, true);
  m::show_marker(wen_hao, marker_rate(zi_dan_da_dao_fu_jin_ji_shi));
  zi_dan_da_dao_fu_jin_ji_shi -= dt;
  if (zi_dan_da_dao_fu_jin_ji_shi <= 0.0f) {
    zi_dan_da_dao_fu_jin_ji_shi = 0.0f;
    m::show(wen_hao, false);
    zhuang_tai = xun_luo_zhan_gang ? 1 : 0;
  }
  if (zi_dan_da_dao_fu_jin_ji_shi >= suspicion_for_cover) zhuang_tai = 3;
}

void jing_wei::cover(float dt) {
  engine::object* spot = huo_de_dang_qian_yan_ti.get();
  if (!spot) {
    m::show(gan_tan_hao, true);
    m::show(wen_hao, false);
    // The first of equally near points wins.
    float best = 100000000.0f;
    for (const auto& c : duo_bi_dian_zhan) {
      engine::object* o = c.get();
      if (!o) continue;
      const float d = m::distance(owner(), o->position());
      if (d < best) {
        best = d;
        huo_de_dang_qian_yan_ti = c;
      }
    }
    return;
  }
  const engine::vec3 at = spot->position();
  m::walk(agent_, pao_bu_shu_du, at);
  face_target(at, false);
  m::set_int(animator_, "dong_hua", 1);
  m::set_float(animator_, "yi_dong", 3.0f);
  if (m::distance(owner(), at) >= at_point) return;

  m::agent_on(agent_, false);
  if (bao_jing_ci_shu_K == 0) UI_wan_jia::bao_jing_shu_liang += 1;
  bao_jing_ci_shu_K = 2;
  GM_HB::you_ren_fa_xian_le = true;
  GM_YS::you_ren_fa_xian_le = true;
  if (bao_jing_ji_shi_qi_K) {
    m::show(gan_tan_hao, false);
    m::show(dui_jiang_ji, true);
    bao_jing_ji_shi_qi += dt;
    if (bao_jing_ji_shi_qi > radio_time) {
      dan_li::bao_jing_K = true;
      bao_jing_ji_shi_qi = 0.0f;
      bao_jing_ji_shi_qi_K = false;
    }
  }
  dang_qian_duo_bi_dian_ID = 1;
  m::set_int(animator_, "dong_hua", 3);
  m::set_float(animator_, "zhan_dou_duo_bi", 1.0f);
  // The sniper sits at the world's origin: the guard keeps its eyes on that spot.
  owner().set_rotation(engine::look_rotation(engine::vec3(0.0f) - owner().position(), engine::world_up));
  // Re-armed at once: a guard left in cover radios the alarm again every six seconds.
  bao_jing_ji_shi_qi_K = true;
  jin_ru_yan_ti = true;
}

void jing_wei::hurt(float dt) {
  m::set_int(animator_, "dong_hua", 2);
  m::set_float(animator_, "shou_shang", jin_ru_yan_ti ? 2.0f : 1.0f);
  m::agent_speed(agent_, 0.0f);
  shou_shang_dao_ji_shi += dt;
  if (shou_shang_dao_ji_shi >= hurt_time) {
    zhuang_tai = 3;
    shou_shang_dao_ji_shi = 0.0f;
  }
}

void jing_wei::inspect_corpse(float dt) {
  if (m::distance(owner(), dang_qian_mu_biao) >= near_point) {
    m::walk(agent_, run_speed, dang_qian_mu_biao);
    m::face(owner(), dang_qian_mu_biao, true);
    m::set_int(animator_, "dong_hua", 1);
    m::set_float(animator_, "yi_dong", 3.0f);
    return;
  }
  if (cha_kan_shi_ti_dao_ji_shi_K) {
    m::show_marker(gan_tan_hao, marker_rate(cha_kan_shi_ti_dao_ji_shi));
    cha_kan_shi_ti_dao_ji_shi += dt;
    if (cha_kan_shi_ti_dao_ji_shi > corpse_look_time) {
      cha_kan_shi_ti_dao_ji_shi = 0.0f;
      zi_sheng_bao_jing = true;
      zhuang_tai = 3;
      cha_kan_shi_ti_dao_ji_shi_K = false;
    }
  }
  m::show(wen_hao, false);
  m::set_int(animator_, "dong_hua", 0);
  m::set_float(animator_, "dai_ji", 1.0f);
  m::walk(agent_, 0.0f, dang_qian_mu_biao);
  face_target(dang_qian_mu_biao, false);
}

void jing_wei::investigate(float dt) {
  if (m::distance(owner(), dang_qian_mu_biao) >= near_point) {
    m::walk(agent_, run_speed, dang_qian_mu_biao);
    face_target(dang_qian_mu_biao, false);
    m::set_int(animator_, "dong_hua", 1);
    m::set_float(animator_, "yi_dong", 3.0f);
    return;
  }
  m::walk(agent_, 0.0f, dang_qian_mu_biao);
  m::set_int(animator_, "dong_hua", 0);
  m::set_float(animator_, "dai_ji", 1.0f);
  m::show_marker(gan_tan_hao, marker_rate(ju_bao_ji_shi_qi));
  ju_bao_ji_shi_qi += dt;
  if (ju_bao_ji_shi_qi >= investigate_time) {
    zhuang_tai = 3;
    ju_bao_ji_shi_qi = 0.0f;
  }
}

void jing_wei::lured(float dt) {
  if (m::distance(owner(), dang_qian_mu_biao) >= near_point) {
    face_target(dang_qian_mu_biao, false);
    m::walk(agent_, run_speed, dang_qian_mu_biao);
    m::set_int(animator_, "dong_hua", 1);
    m::set_float(animator_, "yi_dong", 3.0f);
    return;
  }
  m::show_marker(wen_hao);
  m::set_int(animator_, "dong_hua", 0);
  m::set_float(animator_, "yi_dong", 2.0f);
  m::walk(agent_, 0.0f, dang_qian_mu_biao);
  face_target(dang_qian_mu_biao, false);
  dian_xiang_ji_zhong_ji_shi_qi += dt;
  if (dian_xiang_ji_zhong_ji_shi_qi >= power_box_time) {
    dian_xiang_ji_zhong_ji_shi_qi = 0.0f;
    zhuang_tai = xun_luo_zhan_gang ? 1 : 0;
  }
}

}  // namespace game
