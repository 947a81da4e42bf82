#pragma once
// The armoured soldier of the "he_bian" stand-alone mission: a tougher patrol enemy, tagged "guai_wu"
// like it. Its armour lives in its zhong_jia_bing_GU_TOU zones, which subtract `fang_yu` from every hit
// and write `da_zhong_wei_zi`. The behaviour comes with the enemies' state machines.
#include <vector>

#include "engine/components/audio_source.h"
#include "engine/components/particle_emitter.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace game {

class zhong_jia_bing : public engine::component_of<zhong_jia_bing> {
 public:
  static void describe(engine::class_builder<zhong_jia_bing>& b);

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
  int sheng_ming = 300;
  int shang_yi_ci_sheng_ming = 300;
  bool huo_zhe = true;
  /// The death variant; the hit zones leave it at the level's value.
  int ji_zhong_bu_wei = 0;
  /// Where the last hit landed: 1 head, 2 to 5 other zones.
  int da_zhong_wei_zi = 1;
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

  /// Down for good: the one health line both the enemy and its hit zones go by.
  bool yi_si_wang() const { return sheng_ming <= 0; }

  /// Health stays the level's value; the last hit starts on the head.
  void setup() override;
};

}  // namespace game
