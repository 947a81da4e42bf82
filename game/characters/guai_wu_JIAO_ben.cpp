/*
 * Declares a generic enemy's fields to the engine by name and sets its starting health from the
 * current level.
 */
#include "game/characters/guai_wu_JIAO_ben.h"

#include "game/characters/health_by_level.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
using T = guai_wu_JIAO_ben;
}

void T::describe(engine::class_builder<T>& b) {
  // The fields are listed in the order the class declares them.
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
      .field("ying_zi", &T::ying_zi);
}

// Both health fields take the same value, so comparing them shows no damage at the start; the
// declared default of 50 is overwritten.
void T::setup() { sheng_ming = shang_yi_ci_sheng_ming = health_by_level::generic(dan_li::dang_qian_guan_ka); }

}  // namespace game
