#include "game/characters/jing_wei.h"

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

void jing_wei::setup() {
  zhuan_xiang_shu_du = 0.1f;
  pao_bu_shu_du = 3.5f;
  sheng_ming = zui_da_sheng_ming = shang_yi_ci_sheng_ming = health_by_level::guard(dan_li::dang_qian_guan_ka);
  bao_jing_ci_shu_K = 0;
  zi_sheng_bao_jing = fa_shi_ti_K = jin_ru_yan_ti = false;
  zi_dan_da_dao_fu_jin_ji_shi = cha_kan_shi_ti_dao_ji_shi = ju_bao_ji_shi_qi = 0.0f;
  dian_xiang_ji_zhong_ji_shi_qi = shou_shang_dao_ji_shi = bao_jing_ji_shi_qi = 0.0f;
  fa_shi_ti_ci_shu = 0;
  cha_kan_shi_ti_dao_ji_shi_K = bao_jing_ji_shi_qi_K = true;
  m::show(gan_tan_hao, false);
  m::show(wen_hao, false);
  m::show(dui_jiang_ji, false);
  huo_de_dang_qian_yan_ti = engine::obj_ref();
  dang_qian_duo_bi_dian_ID = 2;
  huo_zhe = true;
  zheng_fan_K = true;
  animator_ = owner().get<engine::animator>();
  agent_ = owner().get<engine::nav_agent>();
  audio_ = owner().get<engine::audio_source>();
  // The guard turns itself, at its own pace.
  if (agent_) agent_->update_rotation = false;
  frozen_last_frame_ = accident_taken_ = accident_uncounted_ = false;
  agent_was_on_ = agent_ && agent_->enabled;
}

void jing_wei::step() {
  // An open panel or the kill sequence holds every guard where it is.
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
  // A wounded guard has only cover on its mind.
  if (sheng_ming == zui_da_sheng_ming) stimuli();
  hit_check();
  run_state(world().time.delta);
}

void jing_wei::stimuli() {
  int next = zhuang_tai;
  if (fa_shi_ti_K) next = zi_sheng_bao_jing || fa_shi_ti_ci_shu > 1 ? 3 : 5;
  else if (dian_xiang_ji_zhong_K) next = 7;
  if (zi_dan_da_dao_fu_jin_K) {
    if (fa_shi_ti_K) {
      // A noise by a known corpse only hurries the inspection along.
      cha_kan_shi_ti_dao_ji_shi += 2.0f;
    } else {
      next = 2;
      zi_dan_da_dao_fu_jin_ji_shi += 3.0f;
    }
    zi_dan_da_dao_fu_jin_K = false;
  }
  // A guard that has gone for cover stays there until it dies, whatever it hears or sees.
  if (zhuang_tai != 3) zhuang_tai = next;
}

void jing_wei::hit_check() {
  if (sheng_ming == shang_yi_ci_sheng_ming) return;
  // Badly hurt, it limps to cover.
  if (sheng_ming < sheng_ming / 2 + 10) pao_bu_shu_du = 2.8f;
  zhuang_tai = 4;
  shang_yi_ci_sheng_ming = sheng_ming;
  m::show(wen_hao, false);
}

void jing_wei::za_si_ren() {
  // Only a living guard can be killed by accident, and only once, however many props reach it.
  if (!huo_zhe || accident_taken_ || sheng_ming > 1) return;
  accident_taken_ = true;
  sheng_ming = 0;
  dang_qian_duo_bi_dian_ID = 4;
  // Nothing is counted while play is frozen; the guard counts it when it falls, after the freeze.
  if (dan_li::kai_qi_jie_mian_cao_zuo) accident_uncounted_ = true;
  else count_accident();
}

void jing_wei::count_accident() {
  GM_HB::yi_wai_ji_sha_shu_liang += 1;
  GM_YS::yi_wai_ji_sha_shu_liang += 1;
  accident_uncounted_ = false;
}

void jing_wei::die() {
  if (accident_uncounted_) count_accident();
  // Whatever the speed, a guard whose agent was on counts as a moving kill.
  if (shi_fou_yi_dong) {
    GM_HB::yi_dong_ji_sha_shu_liang += 1;
    GM_YS::yi_dong_ji_sha_shu_liang += 1;
  }
  if (bao_jing_ci_shu_K != 0) UI_wan_jia::bao_jing_shu_liang -= 1;
  GM_YS::huo_zhe_jing_wei -= 1;
  GM_YS::ji_sha_shu_liang += 1;
  GM_YS::ji_sha_jing_wei_shu_liang += 1;
  GM_HB::huo_zhe_jing_wei -= 1;
  GM_HB::ji_sha_shu_liang += 1;
  GM_HB::ji_sha_jing_wei_shu_liang += 1;
  m::show(ying_zi, false);
  if (audio_) audio_->play();
  m::agent_on(agent_, false);
  huo_zhe = false;
  owner().set_tag("guai_wu_si_wang");
  m::show(gan_tan_hao, false);
  m::show(wen_hao, false);
  m::show(dui_jiang_ji, false);
  m::set_int(animator_, "dong_hua", 10);
  m::set_float(animator_, "si_wang", dang_qian_duo_bi_dian_ID == 1 ? 1.0f : dang_qian_duo_bi_dian_ID == 4 ? 4.0f : 2.0f);
}

}  // namespace game
