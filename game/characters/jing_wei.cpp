#include "game/characters/jing_wei.h"

#include "game/characters/health_by_level.h"
#include "game/mission/GM_HB.h"
#include "game/mission/GM_YS.h"
#include "game/state/dan_li.h"

namespace game {

void jing_wei::describe(engine::class_builder<jing_wei>& b) {
  b.field("xun_luo_zhan_gang", &jing_wei::xun_luo_zhan_gang)
      .field("zhuang_tai", &jing_wei::zhuang_tai)
      .field("xun_luo_lu_xian", &jing_wei::xun_luo_lu_xian)
      .field("dang_qian_xun_lu_dian", &jing_wei::dang_qian_xun_lu_dian)
      .field("duo_bi_dian_zhan", &jing_wei::duo_bi_dian_zhan)
      .field("wen_hao", &jing_wei::wen_hao)
      .field("gan_tan_hao", &jing_wei::gan_tan_hao)
      .field("dui_jiang_ji", &jing_wei::dui_jiang_ji)
      .field("ying_zi", &jing_wei::ying_zi)
      .field("sheng_ming", &jing_wei::sheng_ming)
      .field("zui_da_sheng_ming", &jing_wei::zui_da_sheng_ming)
      .field("shang_yi_ci_sheng_ming", &jing_wei::shang_yi_ci_sheng_ming)
      .field("huo_zhe", &jing_wei::huo_zhe)
      .field("pao_bu_shu_du", &jing_wei::pao_bu_shu_du)
      .field("zhuan_xiang_shu_du", &jing_wei::zhuan_xiang_shu_du)
      .field("zheng_fan_K", &jing_wei::zheng_fan_K)
      .field("yi_dong_zhong", &jing_wei::yi_dong_zhong)
      .field("shi_fou_yi_dong", &jing_wei::shi_fou_yi_dong)
      .field("dang_qian_mu_biao", &jing_wei::dang_qian_mu_biao)
      .field("zi_dan_da_dao_fu_jin_K", &jing_wei::zi_dan_da_dao_fu_jin_K)
      .field("dian_xiang_ji_zhong_K", &jing_wei::dian_xiang_ji_zhong_K)
      .field("fa_shi_ti_K", &jing_wei::fa_shi_ti_K)
      .field("fa_shi_ti_ci_shu", &jing_wei::fa_shi_ti_ci_shu)
      .field("zi_dan_da_dao_fu_jin_ji_shi", &jing_wei::zi_dan_da_dao_fu_jin_ji_shi)
      .field("cha_kan_shi_ti_dao_ji_shi", &jing_wei::cha_kan_shi_ti_dao_ji_shi)
      .field("cha_kan_shi_ti_dao_ji_shi_K", &jing_wei::cha_kan_shi_ti_dao_ji_shi_K)
      .field("ju_bao_ji_shi_qi", &jing_wei::ju_bao_ji_shi_qi)
      .field("dian_xiang_ji_zhong_ji_shi_qi", &jing_wei::dian_xiang_ji_zhong_ji_shi_qi)
      .field("shou_shang_dao_ji_shi", &jing_wei::shou_shang_dao_ji_shi)
      .field("bao_jing_ji_shi_qi", &jing_wei::bao_jing_ji_shi_qi)
      .field("bao_jing_ji_shi_qi_K", &jing_wei::bao_jing_ji_shi_qi_K)
      .field("zi_sheng_bao_jing", &jing_wei::zi_sheng_bao_jing)
      .field("bao_jing_ci_shu_K", &jing_wei::bao_jing_ci_shu_K)
      .field("huo_de_dang_qian_yan_ti", &jing_wei::huo_de_dang_qian_yan_ti)
      .field("jin_ru_yan_ti", &jing_wei::jin_ru_yan_ti)
      .field("dang_qian_duo_bi_dian_ID", &jing_wei::dang_qian_duo_bi_dian_ID);
}

void jing_wei::setup() {
  sheng_ming = zui_da_sheng_ming = shang_yi_ci_sheng_ming = health_by_level::guard(dan_li::dang_qian_guan_ka);
  huo_zhe = true;
}

void jing_wei::za_si_ren() {
  if (sheng_ming > 1) return;
  GM_HB::yi_wai_ji_sha_shu_liang += 1;
  GM_YS::yi_wai_ji_sha_shu_liang += 1;
  sheng_ming = 0;
  // The accident's own death pose.
  dang_qian_duo_bi_dian_ID = 4;
}

}  // namespace game
