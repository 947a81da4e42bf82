#pragma once
// The patrol enemy of the stand-alone missions. Its object carries the tag "guai_wu" while it lives;
// its body parts carry guai_wu_gu_tou zones, which lower `sheng_ming` and write `ji_zhong_bu_wei`.
// The behaviour comes with the enemies' state machines.
#include <vector>

#include "engine/components/audio_source.h"
#include "engine/components/particle_emitter.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace game {

class xun_luo_guai_wu : public engine::component_of<xun_luo_guai_wu> {
 public:
  static void describe(engine::class_builder<xun_luo_guai_wu>& b);

  // Set by the level.
  bool mu_biao_K = false;
  bool SI_WANG = false;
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
  /// Where the last hit landed: 2 head, 3 body.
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

  /// Down for good: the one health line both the enemy and its hit zones go by.
  bool yi_si_wang() const { return sheng_ming <= 0; }

  /// Health by level (a pre-placed corpse starts at 0), before the first frame.
  void setup() override;
};

}  // namespace game
