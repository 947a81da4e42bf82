#include "game/characters/TU_guai_wu__zhu_yao_mu_biao.h"

#include "game/characters/character_motion.h"
#include "game/characters/guard_family.h"
#include "game/mission/tally.h"

namespace game {

namespace {
using T = TU_guai_wu__zhu_yao_mu_biao;
namespace m = character_motion;
}

void T::describe(engine::class_builder<T>& b) {
  b.field("mu_biao", &T::mu_biao)
      .field("NAN_NV", &T::NAN_NV)
      .field("dai_ji_dong_hua_ID", &T::dai_ji_dong_hua_ID)
      .field("miao_zhun", &T::miao_zhun)
      .field("dao_da_wei_zi_deng_dai_shi_jian", &T::dao_da_wei_zi_deng_dai_shi_jian)
      .field("dao_da_wei_zi_deng_dai_ji_shi_qi", &T::dao_da_wei_zi_deng_dai_ji_shi_qi)
      .field("xun_luo_zhan_gang", &T::xun_luo_zhan_gang)
      .field("zhuang_tai", &T::zhuang_tai)
      .field("xun_luo_lu_xian", &T::xun_luo_lu_xian)
      .field("dang_qian_xun_lu_dian", &T::dang_qian_xun_lu_dian)
      .field("duo_bi_dian_zhan", &T::duo_bi_dian_zhan)
      .field("wem_hao", &T::wem_hao)
      .field("gan_tan_hao", &T::gan_tan_hao)
      .field("dui_jiang_ji", &T::dui_jiang_ji)
      .field("ying_zi", &T::ying_zi)
      .field("sheng_ming", &T::sheng_ming)
      .field("zui_da_sheng_ming", &T::zui_da_sheng_ming)
      .field("shang_yi_ci_sheng_ming", &T::shang_yi_ci_sheng_ming)
      .field("huo_zhe", &T::huo_zhe)
      .field("pao_bu_shu_du", &T::pao_bu_shu_du)
      .field("zhuan_xiang_shu_du", &T::zhuan_xiang_shu_du)
      .field("zheng_fan_K", &T::zheng_fan_K)
      .field("yi_dong_zhong", &T::yi_dong_zhong)
      .field("shi_fou_yi_dong", &T::shi_fou_yi_dong)
      .field("dang_qian_mu_biao", &T::dang_qian_mu_biao)
      .field("zi_dan_da_dao_fu_jin_K", &T::zi_dan_da_dao_fu_jin_K)
      .field("dian_xiang_ji_zhong_K", &T::dian_xiang_ji_zhong_K)
      .field("fa_shi_ti_K", &T::fa_shi_ti_K)
      .field("fa_shi_ti_ci_shu", &T::fa_shi_ti_ci_shu)
      .field("zi_dan_da_dao_fu_jin_ji_shi", &T::zi_dan_da_dao_fu_jin_ji_shi)
      .field("cha_kan_shi_ti_dao_ji_shi", &T::cha_kan_shi_ti_dao_ji_shi)
      .field("cha_kan_shi_ti_dao_ji_shi_K", &T::cha_kan_shi_ti_dao_ji_shi_K)
      .field("shou_shang_dao_ji_shi", &T::shou_shang_dao_ji_shi)
      .field("bao_jing_ji_shi_qi", &T::bao_jing_ji_shi_qi)
      .field("bao_jing_ji_shi_qi_K", &T::bao_jing_ji_shi_qi_K)
      .field("zi_sheng_bao_jing", &T::zi_sheng_bao_jing)
      .field("bao_jing_ci_shu_K", &T::bao_jing_ci_shu_K)
      .field("huo_de_dang_qian_yan_ti", &T::huo_de_dang_qian_yan_ti)
      .field("jin_ru_yan_ti", &T::jin_ru_yan_ti)
      .field("dang_qian_duo_bi_dian_ID", &T::dang_qian_duo_bi_dian_ID);
}

// Against the guard: a sparking box only makes it stop and stare, it runs for cover at a suspicion of
// 6 rather than above it, radios for longer from there, and it has no accident pose of its own (it
// falls as in the open; its health is the prop's to set).
const guard_rules<T> T::rules_{
    .question_mark = &T::wem_hao,
    .power_box_state = 2,
    .suspicion_for_cover = 6.0f,
    .radio_time = 8.0f,
    .patrol_pose = 2.0f,
    .cover_run_pose = 1.0f,
    .accident_pose = 2,
    .accident_ends_health = false,
};

void T::setup() {
  guard_family::setup(*this);
  // Power boxes mean nothing to it until one sparks in play; a corpse the level put in its mind stays.
  dian_xiang_ji_zhong_K = false;
  dao_da_wei_zi_deng_dai_ji_shi_qi = 0.0f;
  m::show(miao_zhun, mu_biao);
}

void T::step() { guard_family::step(*this); }

void T::za_si_ren() { guard_family::za_si_ren(*this); }

void T::die() {
  guard_family::die(*this, [this] {
    if (mu_biao) {
      tally::campaign(&campaign_counter_values::ji_sha_zhu_yao_mu_biao);
    } else {
      tally::campaign(&campaign_counter_values::ji_sha_gao_jia_zi_mu_biao_shu_liang);
    }
  });
  m::show(miao_zhun, false);
  m::set_float(animator_, "si_wang", dang_qian_duo_bi_dian_ID == 1 ? 1.0f : 2.0f);
}

}  // namespace game
