/*
 * Runs a simple enemy that walks a route and falls when its health is spent. Each frame step
 * checks the freeze first, then the living flag, then health, and only then the alarm level that
 * decides between patrolling and waiting. setup must run before step, since it sets the health for
 * the current level and fetches the components the other methods drive.
 */
#include "game/characters/guai_wu_JIAO_ben.h"

#include "engine/components/animator.h"
#include "engine/components/nav_agent.h"
#include "engine/core/object.h"
#include "engine/scene/world.h"
#include "game/characters/character_motion.h"
#include "game/characters/guard_family.h"
#include "game/characters/health_by_level.h"
#include "game/state/dan_li.h"

namespace game {

namespace m = character_motion;

namespace {
using T = guai_wu_JIAO_ben;
}

void T::describe(engine::class_builder<T>& b) {
  b.field("mu_biao_K", &T::mu_biao_K)
      .field("guai_wu_lei_xing", &T::guai_wu_lei_xing)
      .field("bao_jing_ji_bei", &T::bao_jing_ji_bei)
      .field("xun_luo_lu_xian", &T::xun_luo_lu_xian)
      .field("dang_qian_xun_lu_dian", &T::dang_qian_xun_lu_dian)
      .field("zheng_fan_K", &T::zheng_fan_K)
      .field("duo_bi_dian_zhan", &T::duo_bi_dian_zhan)
      .field("huo_de_dang_qian_yan_ti", &T::huo_de_dang_qian_yan_ti)
      .field("sheng_ming", &T::sheng_ming)
      .field("shang_yi_ci_sheng_ming", &T::shang_yi_ci_sheng_ming)
      .field("huo_zhe", &T::huo_zhe)
      .field("ji_zhong_bu_wei", &T::ji_zhong_bu_wei)
      .field("wei_xian_mu_biao_K", &T::wei_xian_mu_biao_K)
      .field("wei_xian_mu_biao", &T::wei_xian_mu_biao)
      .field("shou_shang_dao_ji_shi", &T::shou_shang_dao_ji_shi)
      .field("ying_zi", &T::ying_zi)
      .op("si_wang", &T::si_wang)
      .op("TU_xun_luo", &T::TU_xun_luo)
      .op("zi_dan_da_dao_fu_jing", &T::zi_dan_da_dao_fu_jing)
      .op("bei_ji_zhong", &T::bei_ji_zhong)
      .op("fa_xian_shi_ti", &T::fa_xian_shi_ti)
      .op("tao_pao", &T::tao_pao)
      .op("jing_wei_xun_luo", &T::jing_wei_xun_luo);
}

void T::setup() {
  sheng_ming = shang_yi_ci_sheng_ming = health_by_level::generic(dan_li::dang_qian_guan_ka);
  // It starts alive, and its fall comes from its health, once.
  huo_zhe = true;
  animator_ = owner().get<engine::animator>();
  agent_ = owner().get<engine::nav_agent>();
}

void T::step() {
  // Health is not looked at here, so damage taken during a freeze shows as a fall only after it;
  // walk switches the agent on again.
  if (dan_li::kai_qi_jie_mian_cao_zuo) {
    m::agent_on(agent_, false);
    return;
  }
  if (!huo_zhe) return;
  if (sheng_ming <= 1) {
    si_wang();
    return;
  }
  shang_yi_ci_sheng_ming = sheng_ming;
  if (guai_wu_lei_xing != 1) return;
  // Cutting the fraction means 0.9 already patrols, 10.9 still counts down, and 11 or more neither
  // patrols nor counts down.
  const int alarm = engine::to_int_toward_zero(bao_jing_ji_bei);
  if (alarm <= 0) TU_xun_luo();
  else if (alarm <= 10) bao_jing_ji_bei -= world().time.delta;
}

void T::TU_xun_luo() {
  if (xun_luo_lu_xian.empty()) return;
  const int n = static_cast<int>(xun_luo_lu_xian.size());
  // route_step indexes the route without a check, so the index must be in range first.
  if (dang_qian_xun_lu_dian < 0 || dang_qian_xun_lu_dian >= n) dang_qian_xun_lu_dian = 0;
  guard_family::route_step(*this, [] { return true; });
  // Read after route_step, which may have moved the index to the next point.
  engine::object* p = xun_luo_lu_xian[static_cast<std::size_t>(dang_qian_xun_lu_dian)].get();
  if (!p) return;
  m::walk(agent_, 1.0f, p->position());
  m::set_int(animator_, "dong_hua", 1);
  m::set_float(animator_, "yi_dong", 1.0f);
}

void T::si_wang() {
  m::show(ying_zi, false);
  m::agent_on(agent_, false);
  // step returns on this flag before testing health, which makes the fall happen once.
  huo_zhe = false;
  owner().set_tag("guai_wu_si_wang");
  m::set_int(animator_, "dong_hua", 10);
  m::set_float(animator_, "yi_dong", static_cast<float>(ji_zhong_bu_wei));
}

}  // namespace game
