// The main target's states: the guard's machine with its own speeds, animations and timings, a wait
// at each end of its route, and nothing in the investigate and power-box states.
#include <cmath>

#include "engine/components/animator.h"
#include "engine/components/nav_agent.h"
#include "engine/core/object.h"
#include "game/characters/TU_guai_wu__zhu_yao_mu_biao.h"
#include "game/characters/character_motion.h"
#include "game/mission/GM_HB.h"
#include "game/mission/GM_YS.h"
#include "game/player/UI_wan_jia.h"
#include "game/state/dan_li.h"

namespace game {

namespace {

using T = TU_guai_wu__zhu_yao_mu_biao;
namespace m = character_motion;

constexpr float walk_speed = 0.8f;
constexpr float at_point = 1.0f;
constexpr float near_point = 2.0f;
constexpr float suspicion_for_cover = 6.0f;
constexpr float corpse_look_time = 6.0f;
constexpr float hurt_time = 2.0f;
constexpr float radio_time = 8.0f;

float marker_rate(float seconds) { return std::trunc(seconds) + 1.0f; }

}  // namespace

void T::face_target(engine::vec3 point, bool upright) {
  m::turn_toward(owner(), point, zhuan_xiang_shu_du, upright);
}

void T::run_state(float dt) {
  switch (zhuang_tai) {
    case 0: stand(); break;
    case 1: patrol(dt); break;
    case 2: suspicious(dt); break;
    case 3: cover(dt); break;
    case 4: hurt(dt); break;
    case 5: inspect_corpse(dt); break;
    default: break;
  }
}

void T::stand() {
  m::set_int(animator_, "dong_hua", 0);
  m::set_float(animator_, "dai_ji", static_cast<float>(dai_ji_dong_hua_ID));
  // The agent stays on: a target shot where it stands still counts as a moving kill.
  m::agent_speed(agent_, 0.0f);
}

void T::route_step(float dt) {
  const int n = static_cast<int>(xun_luo_lu_xian.size());
  engine::object* p = xun_luo_lu_xian[static_cast<std::size_t>(dang_qian_xun_lu_dian)].get();
  if (!p || m::distance(owner(), p->position()) >= at_point) return;
  if (zheng_fan_K) {
    if (dang_qian_xun_lu_dian + 1 >= n) {
      dang_qian_xun_lu_dian = n - 1;
      dao_da_wei_zi_deng_dai_ji_shi_qi += dt;
      if (dao_da_wei_zi_deng_dai_ji_shi_qi >= dao_da_wei_zi_deng_dai_shi_jian) {
        dao_da_wei_zi_deng_dai_ji_shi_qi = 0.0f;
        zheng_fan_K = false;
      }
    } else {
      ++dang_qian_xun_lu_dian;
    }
  } else if (--dang_qian_xun_lu_dian <= 0) {
    dang_qian_xun_lu_dian = 0;
    dao_da_wei_zi_deng_dai_ji_shi_qi += dt;
    if (dao_da_wei_zi_deng_dai_ji_shi_qi >= dao_da_wei_zi_deng_dai_shi_jian) {
      dao_da_wei_zi_deng_dai_ji_shi_qi = 0.0f;
      zheng_fan_K = true;
    }
  }
}

void T::patrol(float dt) {
  if (xun_luo_lu_xian.empty()) return;
  const int n = static_cast<int>(xun_luo_lu_xian.size());
  if (dang_qian_xun_lu_dian < 0 || dang_qian_xun_lu_dian >= n) dang_qian_xun_lu_dian = 0;
  route_step(dt);
  engine::object* p = xun_luo_lu_xian[static_cast<std::size_t>(dang_qian_xun_lu_dian)].get();
  if (!p) return;
  m::walk(agent_, walk_speed, p->position());
  face_target(p->position(), false);
  m::set_int(animator_, "dong_hua", 1);
  m::set_float(animator_, "yi_dong", 2.0f);
}

void T::suspicious(float dt) {
  m::set_int(animator_, "dong_hua", 0);
  m::set_float(animator_, "dai_ji", NAN_NV ? 4.0f : 5.0f);
  m::walk(agent_, 0.0f, dang_qian_mu_biao);
  face_target(dang_qian_mu_biao, true);
  m::show_marker(wem_hao, marker_rate(zi_dan_da_dao_fu_jin_ji_shi));
  zi_dan_da_dao_fu_jin_ji_shi -= dt;
  if (zi_dan_da_dao_fu_jin_ji_shi <= 0.0f) {
    zi_dan_da_dao_fu_jin_ji_shi = 0.0f;
    m::show(wem_hao, false);
    zhuang_tai = xun_luo_zhan_gang ? 1 : 0;
  }
  if (zi_dan_da_dao_fu_jin_ji_shi >= suspicion_for_cover) zhuang_tai = 3;
}

void T::cover(float dt) {
  engine::object* spot = huo_de_dang_qian_yan_ti.get();
  if (!spot) {
    m::show(gan_tan_hao, true);
    m::show(wem_hao, false);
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
  m::set_float(animator_, "yi_dong", 1.0f);
  if (m::distance(owner(), at) >= at_point) return;

  m::agent_on(agent_, false);
  // Unlike a guard it raises no alarm sign on the rifle's display from cover.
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
  m::set_int(animator_, "dong_hua", 0);
  m::set_float(animator_, "dai_ji", 3.0f);
  owner().set_rotation(engine::look_rotation(engine::vec3(0.0f) - owner().position(), engine::world_up));
  bao_jing_ji_shi_qi_K = true;
  jin_ru_yan_ti = true;
}

void T::hurt(float dt) {
  m::set_int(animator_, "dong_hua", 2);
  m::set_float(animator_, "shou_shang", jin_ru_yan_ti ? 2.0f : 1.0f);
  m::agent_speed(agent_, 0.0f);
  m::show(wem_hao, false);
  shou_shang_dao_ji_shi += dt;
  if (shou_shang_dao_ji_shi >= hurt_time) {
    zhuang_tai = 3;
    shou_shang_dao_ji_shi = 0.0f;
  }
}

void T::inspect_corpse(float dt) {
  if (m::distance(owner(), dang_qian_mu_biao) >= near_point) {
    face_target(dang_qian_mu_biao, true);
    m::walk(agent_, NAN_NV ? 3.2f : 2.8f, dang_qian_mu_biao);
    m::set_int(animator_, "dong_hua", 1);
    m::set_float(animator_, "yi_dong", NAN_NV ? 1.0f : 4.0f);
    return;
  }
  if (bao_jing_ci_shu_K == 0) UI_wan_jia::bao_jing_shu_liang += 1;
  bao_jing_ci_shu_K = 2;
  if (cha_kan_shi_ti_dao_ji_shi_K) {
    m::show(wem_hao, false);
    m::show_marker(gan_tan_hao, marker_rate(cha_kan_shi_ti_dao_ji_shi));
    cha_kan_shi_ti_dao_ji_shi += dt;
    if (cha_kan_shi_ti_dao_ji_shi > corpse_look_time) {
      cha_kan_shi_ti_dao_ji_shi = 0.0f;
      zi_sheng_bao_jing = true;
      fa_shi_ti_ci_shu = 2;
      zhuang_tai = 3;
      cha_kan_shi_ti_dao_ji_shi_K = false;
    }
  }
  m::set_int(animator_, "dong_hua", 0);
  m::set_float(animator_, "dai_ji", 3.0f);
  m::walk(agent_, 0.0f, dang_qian_mu_biao);
}

}  // namespace game
