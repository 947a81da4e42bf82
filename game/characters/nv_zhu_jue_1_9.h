#pragma once
// The fighting heroine: runs to her firing position and fires at the first enemy she finds; her shots
// are effects only. Enemies' shots and the player's reach her through nv_zhu_jue_1_9_GU_TOU zones;
// at 0 health the mission is lost. The behaviour comes with the allies' combat cycle.
#include <vector>

#include "engine/components/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class nv_zhu_jue_1_9 : public engine::component_of<nv_zhu_jue_1_9> {
 public:
  static void describe(engine::class_builder<nv_zhu_jue_1_9>& b);

  engine::obj_ref zhan_dou_wei_zi;
  engine::obj_ref di_ren;
  int di_ren_shu_liang = 0;
  int shang_yi_ci_di_ren_shu_liang = 0;
  /// Combat pose variant, sent as "zhan_dou_duo_bi".
  int zhan_dou_dong_zuo = 0;
  engine::obj_ref qiang_kou_te_xiao;
  std::vector<engine::obj_ref> zi_dan_da_dao_qiang_te_xiao;
  int zi_dan_da_dao_qiang_te_xiao_ID = 0;
  engine::obj_ref ying_zi;
  /// The level's value; no formula by level.
  int sheng_ming = 500;
  int shang_yi_ci_sheng_ming = 500;
  bool huo_zhe = true;
  bool dao_da_kai_qiang_dian = false;
  int zhan_dou_bu_zhou = 0;
  float deng_dai_ji_shi_qi = 0.0f;
  float deng_dai_jian_ge = 0.0f;
  float mei_yi_qiang_kai_qiang_jian_ge = 0.0f;
  float kai_qiang_ji_shi_qi = 0.0f;
  float kai_huo_jian_ge = 0.0f;
  std::vector<engine::comp_ref<engine::audio_source>> _AudioSource;
  int _AudioSource_ID = 0;
  bool _AudioSource_K = true;

  /// Down for good: the one health line both the heroine and her hit zones go by.
  bool yi_si_wang() const { return sheng_ming <= 0; }

  /// Remembers the level's health and enemy count as last seen, before the first frame.
  void setup() override;
};

}  // namespace game
