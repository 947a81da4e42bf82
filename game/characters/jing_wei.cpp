#include "game/characters/jing_wei.h"

#include "game/characters/character_motion.h"
#include "game/characters/guard_family.h"
#include "game/mission/tally.h"

namespace game {

namespace m = character_motion;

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

// The guard is the family's model: it answers a sparking box by going to have a look, and an
// accident leaves it in a pose of its own.
const guard_rules<jing_wei> jing_wei::rules_{
    .question_mark = &jing_wei::wen_hao,
    .power_box_state = 7,
    .suspicion_for_cover = 6.1f,
    .radio_time = 6.0f,
    .patrol_pose = 1.0f,
    .cover_run_pose = 3.0f,
    .accident_pose = 4,
    .accident_ends_health = true,
};

void jing_wei::setup() {
  guard_family::setup(*this);
  // A corpse the level put in its mind is forgotten; a box it was told about is not.
  fa_shi_ti_K = false;
  ju_bao_ji_shi_qi = dian_xiang_ji_zhong_ji_shi_qi = 0.0f;
}

void jing_wei::step() { guard_family::step(*this); }

void jing_wei::za_si_ren() { guard_family::za_si_ren(*this); }

void jing_wei::die() {
  guard_family::die(*this, [] {
    tally::campaign(&campaign_counter_values::ji_sha_jing_wei_shu_liang);
  });
  m::set_float(animator_, "si_wang", dang_qian_duo_bi_dian_ID == 1 ? 1.0f : dang_qian_duo_bi_dian_ID == 4 ? 4.0f : 2.0f);
}

}  // namespace game
