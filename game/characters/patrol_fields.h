#pragma once
// The fields the stand-alone missions' patrolling enemies carry alike (the patrol and the armoured
// soldier, a tougher patrol), declared once. Each class adds its own fields where its scenes and
// state dumps have always listed them; the names are the ones the levels and the hit zones know.
#include <vector>

#include "engine/components/audio_source.h"
#include "engine/components/particle_emitter.h"
#include "engine/core/class_info.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "game/mission/mission_events.h"

namespace engine {
class animator;
class nav_agent;
}  // namespace engine

namespace game {

struct patrol_fields {
  // Set by the level.
  bool mu_biao_K = false;
  engine::obj_ref miao_zhun_te_xiao;
  engine::obj_ref wem_hao;
  engine::obj_ref gan_tan_hao;
  engine::obj_ref dai_ji_dian;
  std::vector<engine::obj_ref> xun_luo_lu_xian;
  int dang_qian_xun_lu_dian = 0;
  std::vector<engine::obj_ref> duo_bi_dian_zhan;
  std::vector<engine::comp_ref<engine::audio_source>> _AudioSource;
  engine::comp_ref<engine::particle_emitter> qiang_kou_te_xiao;
  engine::obj_ref ying_zi;
  int zhuang_tai = 0;

  // Run-time state.
  engine::obj_ref kai_huo_mu_biao;
  int sheng_ming = 50;
  int shang_yi_ci_sheng_ming = 50;
  bool huo_zhe = true;
  /// The death variant: the patrol's zones write 2 for a head hit and 3 for any other; the armoured
  /// soldier's leave the level's value.
  int ji_zhong_bu_wei = 0;
  int nv_jiao_shi_ti_mu_biao_K = 0;
  int nv_jiao_shi_ti_mu_biao_K_zeng_zhang = 0;
  engine::vec3 nv_jiao_mu_biao{0.0f};
  float wei_xian_mu_biao_deng_dai_ji_shi_qi = 0.0f;
  bool bao_jing_ji_shi_qi_K = false;
  float bao_jing_ji_shi_qi = 0.0f;
  float shou_shang_dao_ji_shi = 0.0f;
  int shang_yi_ci_zhuang_tai = 0;
  bool zheng_fan_K = true;
  engine::obj_ref huo_de_dang_qian_yan_ti;
  int dang_qian_duo_bi_dian_ID = 0;
  float zhan_qi_dong_hua_ji_si_qi = 0.0f;
  float mei_yi_qiang_ji_shi_qi = 0.0f;
  float kai_huo_ji_shi_qi = 0.0f;
  int sui_ji_kai_huo_shi_jian = 2;
  float shang_dan_ji_shi_qi = 0.0f;
  int _AudioSource_ID = 0;

  /// Who fired the bullet that left it down, reported with its death.
  shot_mark hit_by;

  /// Past taking hits: the zones' dead-owner line.
  bool yi_si_wang() const { return sheng_ming <= 0; }
  /// Brought down: it falls at 1 or less, the health a zone already counts as a kill, so a soldier
  /// left at exactly 1 does not stand on for ever.
  bool dao_xia() const { return sheng_ming <= 1; }

  // Its own components, fetched at set-up.
  engine::animator* animator_ = nullptr;
  engine::nav_agent* agent_ = nullptr;

  /// Declares the family's fields, in their order.
  template <class T>
  static void describe(engine::class_builder<T>& b) {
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
};

}  // namespace game
