#include "game/characters/nv_zhu_jue_1_9.h"

// The component references' constructor lives with the object.
#include "engine/core/object.h"

namespace game {

namespace {
using T = nv_zhu_jue_1_9;
}

void T::describe(engine::class_builder<T>& b) {
  b.field("zhan_dou_wei_zi", &T::zhan_dou_wei_zi)
      .field("di_ren", &T::di_ren)
      .field("di_ren_shu_liang", &T::di_ren_shu_liang)
      .field("shang_yi_ci_di_ren_shu_liang", &T::shang_yi_ci_di_ren_shu_liang)
      .field("zhan_dou_dong_zuo", &T::zhan_dou_dong_zuo)
      .field("qiang_kou_te_xiao", &T::qiang_kou_te_xiao)
      .field("zi_dan_da_dao_qiang_te_xiao", &T::zi_dan_da_dao_qiang_te_xiao)
      .field("zi_dan_da_dao_qiang_te_xiao_ID", &T::zi_dan_da_dao_qiang_te_xiao_ID)
      .field("ying_zi", &T::ying_zi)
      .field("sheng_ming", &T::sheng_ming)
      .field("shang_yi_ci_sheng_ming", &T::shang_yi_ci_sheng_ming)
      .field("huo_zhe", &T::huo_zhe)
      .field("dao_da_kai_qiang_dian", &T::dao_da_kai_qiang_dian)
      .field("zhan_dou_bu_zhou", &T::zhan_dou_bu_zhou)
      .field("deng_dai_ji_shi_qi", &T::deng_dai_ji_shi_qi)
      .field("deng_dai_jian_ge", &T::deng_dai_jian_ge)
      .field("mei_yi_qiang_kai_qiang_jian_ge", &T::mei_yi_qiang_kai_qiang_jian_ge)
      .field("kai_qiang_ji_shi_qi", &T::kai_qiang_ji_shi_qi)
      .field("kai_huo_jian_ge", &T::kai_huo_jian_ge)
      .field("_AudioSource", &T::_AudioSource)
      .field("_AudioSource_ID", &T::_AudioSource_ID)
      .field("_AudioSource_K", &T::_AudioSource_K);
}

void T::setup() {
  shang_yi_ci_sheng_ming = sheng_ming;
  shang_yi_ci_di_ren_shu_liang = di_ren_shu_liang;
  huo_zhe = true;
}

}  // namespace game
