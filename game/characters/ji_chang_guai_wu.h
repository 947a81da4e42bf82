#pragma once
// The enemy soldier of the "ji_chang" mission, the ally's mirror: it fires real shots at the ally its
// manager assigns. Its body parts carry ji_chang_guai_wu_GU_TOU zones, which the player's shots and the
// allies' shots reach. The behaviour comes with the enemies' combat cycle.
#include <vector>

#include "engine/components/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class ji_chang_guai_wu : public engine::component_of<ji_chang_guai_wu> {
 public:
  static void describe(engine::class_builder<ji_chang_guai_wu>& b);

  engine::obj_ref zhan_dou_wei_zi;
  engine::obj_ref kai_huo_mu_biao;
  /// Combat pose variant, sent as "zhan_dou_duo_bi".
  int zhan_dou_dong_zuo = 0;
  engine::obj_ref qiang_kou_te_xiao;
  std::vector<engine::obj_ref> zi_dan_da_dao_qiang_te_xiao;
  int zi_dan_da_dao_qiang_te_xiao_ID = 0;
  std::vector<engine::obj_ref> bao_xue_te_xiao;
  int bao_xue_te_xiao_ID = 0;
  engine::obj_ref ying_zi;
  bool mu_biao_K = false;
  engine::obj_ref miao_zhun_te_xiao;
  /// Health by level at set-up (the level's value for codes it has no rule for).
  int sheng_ming = 50;
  int shang_yi_ci_sheng_ming = 50;
  bool huo_zhe = true;
  bool dao_da_kai_qiang_dian = false;
  int zhan_dou_bu_zhou = 0;
  float deng_dai_ji_shi_qi = 0.0f;
  float deng_dai_jian_ge = 0.0f;
  float mei_yi_qiang_kai_qiang_jian_ge = 0.0f;
  float kai_qiang_ji_shi_qi = 0.0f;
  float kai_huo_jian_ge = 0.0f;
  engine::comp_ref<engine::audio_source> _AudioSource;
  bool _AudioSource_K = true;

  /// Down for good: the one health line both the enemy and its hit zones go by.
  bool yi_si_wang() const { return sheng_ming <= 0; }

  /// Health by level, before the first frame.
  void setup() override;
};

}  // namespace game
