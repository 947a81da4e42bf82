#pragma once
// The guard of the campaign levels. Its object carries the tag "jin_wei" while it lives; its body
// parts carry jing_wei_GU_TOU zones that lower `sheng_ming`. The behaviour comes with the enemies'
// state machines; for now it holds its public state and sets its health by level.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace game {

class jing_wei : public engine::component_of<jing_wei> {
 public:
  static void describe(engine::class_builder<jing_wei>& b);

  // Set by the level.
  bool xun_luo_zhan_gang = false;
  int zhuang_tai = 0;
  std::vector<engine::obj_ref> xun_luo_lu_xian;
  int dang_qian_xun_lu_dian = 0;
  std::vector<engine::obj_ref> duo_bi_dian_zhan;
  engine::obj_ref wen_hao;
  engine::obj_ref gan_tan_hao;
  engine::obj_ref dui_jiang_ji;
  engine::obj_ref ying_zi;

  // Health.
  int sheng_ming = 80;
  int zui_da_sheng_ming = 80;
  int shang_yi_ci_sheng_ming = 80;
  bool huo_zhe = true;

  // Movement.
  float pao_bu_shu_du = 3.5f;
  float zhuan_xiang_shu_du = 0.1f;
  bool zheng_fan_K = true;
  /// The navigation agent's speed and enabled flag as sampled this frame; the head zone reads them.
  float yi_dong_zhong = 0.0f;
  bool shi_fou_yi_dong = false;

  // Stimuli, written by other components.
  engine::vec3 dang_qian_mu_biao{0.0f};
  bool zi_dan_da_dao_fu_jin_K = false;
  bool dian_xiang_ji_zhong_K = false;
  bool fa_shi_ti_K = false;
  int fa_shi_ti_ci_shu = 0;

  // Timers and alarm bookkeeping.
  float zi_dan_da_dao_fu_jin_ji_shi = 0.0f;
  float cha_kan_shi_ti_dao_ji_shi = 0.0f;
  bool cha_kan_shi_ti_dao_ji_shi_K = true;
  float ju_bao_ji_shi_qi = 0.0f;
  float dian_xiang_ji_zhong_ji_shi_qi = 0.0f;
  float shou_shang_dao_ji_shi = 0.0f;
  float bao_jing_ji_shi_qi = 0.0f;
  bool bao_jing_ji_shi_qi_K = true;
  bool zi_sheng_bao_jing = false;
  int bao_jing_ci_shu_K = 0;
  engine::obj_ref huo_de_dang_qian_yan_ti;
  bool jin_ru_yan_ti = false;
  int dang_qian_duo_bi_dian_ID = 2;

  /// Down for good: the one health line both the guard and its hit zones go by.
  bool yi_si_wang() const { return sheng_ming <= 0; }

  /// Full health by level, before the first frame.
  void setup() override;
  /// Accident kill, called by a prop right after it set `sheng_ming` to 0: counts the accident on both
  /// campaign managers; the guard dies in its next frame.
  void za_si_ren();
};

}  // namespace game
