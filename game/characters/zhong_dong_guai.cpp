#include "game/characters/zhong_dong_guai.h"

namespace game {

namespace {
using T = zhong_dong_guai;
}

void T::describe(engine::class_builder<T>& b) {
  b.field("ju_qiang_dian", &T::ju_qiang_dian)
      .field("dang_qian_ju_qing_dian", &T::dang_qian_ju_qing_dian)
      .field("sheng_ming", &T::sheng_ming)
      .field("shang_yi_ci_sheng_ming", &T::shang_yi_ci_sheng_ming)
      .field("ji_zhong_bu_wei", &T::ji_zhong_bu_wei)
      .field("zhuang_tai", &T::zhuang_tai)
      .field("huo_zhe", &T::huo_zhe)
      .field("ying_zi", &T::ying_zi)
      .field("gan_tan_hao", &T::gan_tan_hao)
      .field("wem_hao", &T::wem_hao)
      .field("miao_zhun_te_xiao", &T::miao_zhun_te_xiao)
      .field("bao_jing_ji_shi_qi_K", &T::bao_jing_ji_shi_qi_K)
      .field("bao_jing_ji_shi_qi", &T::bao_jing_ji_shi_qi)
      .field("deng_dai_ji_shi_qi_K", &T::deng_dai_ji_shi_qi_K)
      .field("deng_dai_ji_shi_qi", &T::deng_dai_ji_shi_qi)
      .field("deng_dai_shi_jian", &T::deng_dai_shi_jian)
      .field("baio_jing_K", &T::baio_jing_K)
      .field("QI_CHE_DE_MO_XING", &T::QI_CHE_DE_MO_XING);
}

void T::setup() {
  shang_yi_ci_sheng_ming = sheng_ming;
  huo_zhe = true;
}

}  // namespace game
