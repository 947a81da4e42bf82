#include "game/characters/jin_wei_GAO_KONG.h"

#include "game/characters/health_by_level.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
using T = jin_wei_GAO_KONG;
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
      .field("dang_qian_mu_biao", &T::dang_qian_mu_biao);
}

void T::setup() {
  sheng_ming = zui_da_sheng_ming = health_by_level::guard(dan_li::dang_qian_guan_ka);
  huo_zhe = true;
}

}  // namespace game
