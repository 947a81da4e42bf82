#include "game/characters/zhong_jia_bing.h"

// The component references' constructor lives with the object.
#include "engine/core/object.h"


namespace game {

namespace {
using T = zhong_jia_bing;
}

void T::describe(engine::class_builder<T>& b) {
  b.field("mu_biao_K", &T::mu_biao_K)
      .field("miao_zhun_te_xiao", &T::miao_zhun_te_xiao)
      .field("wem_hao", &T::wem_hao)
      .field("gan_tan_hao", &T::gan_tan_hao)
      .field("dai_ji_dian", &T::dai_ji_dian)
      .field("xun_luo_lu_xian", &T::xun_luo_lu_xian)
      .field("dang_qian_xun_lu_dian", &T::dang_qian_xun_lu_dian)
      .field("duo_bi_dian_zhan", &T::duo_bi_dian_zhan)
      .field("_AudioSource", &T::_AudioSource)
      .field("qiang_kou_te_xiao", &T::qiang_kou_te_xiao)
      .field("ying_zi", &T::ying_zi)
      .field("zhuang_tai", &T::zhuang_tai)
      .field("kai_huo_mu_biao", &T::kai_huo_mu_biao)
      .field("sheng_ming", &T::sheng_ming)
      .field("shang_yi_ci_sheng_ming", &T::shang_yi_ci_sheng_ming)
      .field("huo_zhe", &T::huo_zhe)
      .field("ji_zhong_bu_wei", &T::ji_zhong_bu_wei)
      .field("da_zhong_wei_zi", &T::da_zhong_wei_zi)
      .field("nv_jiao_shi_ti_mu_biao_K", &T::nv_jiao_shi_ti_mu_biao_K)
      .field("nv_jiao_shi_ti_mu_biao_K_zeng_zhang", &T::nv_jiao_shi_ti_mu_biao_K_zeng_zhang)
      .field("nv_jiao_mu_biao", &T::nv_jiao_mu_biao)
      .field("wei_xian_mu_biao_deng_dai_ji_shi_qi", &T::wei_xian_mu_biao_deng_dai_ji_shi_qi)
      .field("bao_jing_ji_shi_qi_K", &T::bao_jing_ji_shi_qi_K)
      .field("bao_jing_ji_shi_qi", &T::bao_jing_ji_shi_qi)
      .field("shou_shang_dao_ji_shi", &T::shou_shang_dao_ji_shi)
      .field("shang_yi_ci_zhuang_tai", &T::shang_yi_ci_zhuang_tai)
      .field("zheng_fan_K", &T::zheng_fan_K)
      .field("huo_de_dang_qian_yan_ti", &T::huo_de_dang_qian_yan_ti)
      .field("dang_qian_duo_bi_dian_ID", &T::dang_qian_duo_bi_dian_ID)
      .field("zhan_qi_dong_hua_ji_si_qi", &T::zhan_qi_dong_hua_ji_si_qi)
      .field("mei_yi_qiang_ji_shi_qi", &T::mei_yi_qiang_ji_shi_qi)
      .field("kai_huo_ji_shi_qi", &T::kai_huo_ji_shi_qi)
      .field("sui_ji_kai_huo_shi_jian", &T::sui_ji_kai_huo_shi_jian)
      .field("shang_dan_ji_shi_qi", &T::shang_dan_ji_shi_qi)
      .field("_AudioSource_ID", &T::_AudioSource_ID);
}

void T::setup() {
  shang_yi_ci_sheng_ming = sheng_ming;
  huo_zhe = true;
  da_zhong_wei_zi = 1;
}

}  // namespace game
