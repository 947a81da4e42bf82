#include "game/characters/TU_guai_wu__zhu_yao_mu_biao.h"

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/nav_agent.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/characters/character_motion.h"
#include "game/characters/health_by_level.h"
#include "game/mission/GM_HB.h"
#include "game/mission/GM_YS.h"
#include "game/player/UI_wan_jia.h"
#include "game/state/dan_li.h"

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

void T::setup() {
  zhuan_xiang_shu_du = 0.1f;
  pao_bu_shu_du = 3.5f;
  sheng_ming = zui_da_sheng_ming = shang_yi_ci_sheng_ming = health_by_level::guard(dan_li::dang_qian_guan_ka);
  bao_jing_ci_shu_K = 0;
  // Power boxes mean nothing to it until one sparks in play; a corpse the level put in its mind stays.
  dian_xiang_ji_zhong_K = false;
  zi_sheng_bao_jing = jin_ru_yan_ti = false;
  zi_dan_da_dao_fu_jin_ji_shi = cha_kan_shi_ti_dao_ji_shi = shou_shang_dao_ji_shi = bao_jing_ji_shi_qi = 0.0f;
  dao_da_wei_zi_deng_dai_ji_shi_qi = 0.0f;
  fa_shi_ti_ci_shu = 0;
  cha_kan_shi_ti_dao_ji_shi_K = bao_jing_ji_shi_qi_K = true;
  m::show(gan_tan_hao, false);
  m::show(wem_hao, false);
  m::show(dui_jiang_ji, false);
  m::show(miao_zhun, mu_biao);
  huo_de_dang_qian_yan_ti = engine::obj_ref();
  dang_qian_duo_bi_dian_ID = 2;
  huo_zhe = true;
  zheng_fan_K = true;
  animator_ = owner().get<engine::animator>();
  agent_ = owner().get<engine::nav_agent>();
  audio_ = owner().get<engine::audio_source>();
  if (agent_) agent_->update_rotation = false;
  frozen_last_frame_ = accident_taken_ = accident_uncounted_ = false;
  agent_was_on_ = agent_ && agent_->enabled;
}

void T::step() {
  if (dan_li::kai_qi_jie_mian_cao_zuo) {
    if (!frozen_last_frame_ && agent_) agent_was_on_ = agent_->enabled;
    m::agent_on(agent_, false);
    frozen_last_frame_ = true;
    return;
  }
  if (!huo_zhe) return;
  // The freeze only held the agent: it walks on as it did, and a kill right after the freeze is
  // judged by what it was doing before it.
  if (frozen_last_frame_) {
    frozen_last_frame_ = false;
    m::agent_on(agent_, agent_was_on_);
  }
  if (agent_) {
    yi_dong_zhong = agent_->speed;
    shi_fou_yi_dong = agent_->enabled;
  } else {
    yi_dong_zhong = 0.0f;
    shi_fou_yi_dong = false;
  }
  if (sheng_ming <= 0) {
    die();
    return;
  }
  if (sheng_ming == zui_da_sheng_ming) stimuli();
  hit_check();
  run_state(world().time.delta);
}

void T::stimuli() {
  int next = zhuang_tai;
  if (fa_shi_ti_K) next = zi_sheng_bao_jing || fa_shi_ti_ci_shu > 1 ? 3 : 5;
  // A sparking box only makes it stop and stare.
  else if (dian_xiang_ji_zhong_K) next = 2;
  if (zi_dan_da_dao_fu_jin_K) {
    if (fa_shi_ti_K) {
      cha_kan_shi_ti_dao_ji_shi += 2.0f;
    } else {
      next = 2;
      zi_dan_da_dao_fu_jin_ji_shi += 3.0f;
    }
    zi_dan_da_dao_fu_jin_K = false;
  }
  // Once gone for cover it stays there until it dies.
  if (zhuang_tai != 3) zhuang_tai = next;
}

void T::hit_check() {
  if (sheng_ming == shang_yi_ci_sheng_ming) return;
  if (sheng_ming < sheng_ming / 2 + 10) pao_bu_shu_du = 2.8f;
  zhuang_tai = 4;
  shang_yi_ci_sheng_ming = sheng_ming;
  m::show(wem_hao, false);
}

void T::za_si_ren() {
  if (!huo_zhe || accident_taken_ || sheng_ming > 1) return;
  accident_taken_ = true;
  // It has no accident pose of its own: it falls as in the open. Its health is the prop's to set.
  dang_qian_duo_bi_dian_ID = 2;
  if (dan_li::kai_qi_jie_mian_cao_zuo) accident_uncounted_ = true;
  else count_accident();
}

void T::count_accident() {
  GM_HB::yi_wai_ji_sha_shu_liang += 1;
  GM_YS::yi_wai_ji_sha_shu_liang += 1;
  accident_uncounted_ = false;
}

void T::die() {
  if (accident_uncounted_) count_accident();
  if (shi_fou_yi_dong) {
    GM_HB::yi_dong_ji_sha_shu_liang += 1;
    GM_YS::yi_dong_ji_sha_shu_liang += 1;
  }
  if (bao_jing_ci_shu_K != 0) UI_wan_jia::bao_jing_shu_liang -= 1;
  if (mu_biao) {
    GM_HB::ji_sha_zhu_yao_mu_biao = true;
    GM_YS::ji_sha_zhu_yao_mu_biao = true;
  } else {
    GM_HB::ji_sha_gao_jia_zi_mu_biao_shu_liang += 1;
    GM_YS::ji_sha_gao_jia_zi_mu_biao_shu_liang += 1;
  }
  GM_YS::ji_sha_shu_liang += 1;
  GM_YS::huo_zhe_jing_wei -= 1;
  GM_HB::ji_sha_shu_liang += 1;
  GM_HB::huo_zhe_jing_wei -= 1;
  if (audio_) audio_->play();
  m::show(ying_zi, false);
  m::agent_on(agent_, false);
  huo_zhe = false;
  owner().set_tag("guai_wu_si_wang");
  m::show(gan_tan_hao, false);
  m::show(wem_hao, false);
  m::show(dui_jiang_ji, false);
  m::show(miao_zhun, false);
  m::set_int(animator_, "dong_hua", 10);
  m::set_float(animator_, "si_wang", dang_qian_duo_bi_dian_ID == 1 ? 1.0f : 2.0f);
}

}  // namespace game
