/*
 * Registers the heroine's three data fields under their own names; no behaviour is defined here.
 */
#include "game/characters/nv_zhu_jiao_1.h"

namespace game {

void nv_zhu_jiao_1::describe(engine::class_builder<nv_zhu_jiao_1>& b) {
  b.field("xun_luo_lu_xian", &nv_zhu_jiao_1::xun_luo_lu_xian)
      .field("dang_qian_xun_lu_dian", &nv_zhu_jiao_1::dang_qian_xun_lu_dian)
      .field("guan_ka_jing_du", &nv_zhu_jiao_1::guan_ka_jing_du);
}

}  // namespace game
