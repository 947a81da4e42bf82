#pragma once
// The allied soldier of the "ji_chang" mission: runs to its firing position and shoots the enemy its
// manager assigns. The player can hit it too: its body parts carry you_jun_GU_GE zones, which subtract
// `fang_yu` but always take at least 1. The behaviour comes with the allies' combat cycle.
#include <vector>

#include "engine/components/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class you_jun : public engine::component_of<you_jun> {
 public:
  static void describe(engine::class_builder<you_jun>& b);

  engine::obj_ref zhan_dou_wei_zi;
  engine::obj_ref kai_huo_mu_biao;
  /// Combat pose variant, sent as "zhan_dou_duo_bi".
  int zhan_dou_dong_zuo = 0;
  engine::obj_ref qiang_kou_te_xiao;
  std::vector<engine::obj_ref> zi_dan_da_dao_qiang_te_xiao;
  int zi_dan_da_dao_qiang_te_xiao_ID = 0;
  std::vector<engine::obj_ref> bao_xue_te_xiao;
  int bao_xue_te_xiao_ID = 0;
  engine::obj_ref you_jun_te_xiao;
  engine::obj_ref ying_zi;
  /// The level's value; no formula by level.
  int sheng_ming = 300;
  int shang_yi_ci_sheng_ming = 300;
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

  /// Down for good: the one health line both the ally and its hit zones go by.
  bool yi_si_wang() const { return sheng_ming <= 0; }

  /// Remembers the level's health as last seen, before the first frame.
  void setup() override;
};

}  // namespace game
