#pragma once
// The main target's contact in the "he_bian" stand-alone mission: walks to the meeting point, says it
// has arrived, and flees to its car when the alarm goes. Its body parts carry zhong_dong_guai_gu_ge
// zones. The behaviour comes with the enemies' state machines.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class zhong_dong_guai : public engine::component_of<zhong_dong_guai> {
 public:
  static void describe(engine::class_builder<zhong_dong_guai>& b);

  /// Story points: 1 the meeting point, 2 where it goes after the meeting, 0 the car.
  std::vector<engine::obj_ref> ju_qiang_dian;
  int dang_qian_ju_qing_dian = 1;
  /// The level's value; no formula by level.
  int sheng_ming = 300;
  int shang_yi_ci_sheng_ming = 300;
  /// Last zone hit: 2 head, 3 body.
  int ji_zhong_bu_wei = 0;
  int zhuang_tai = 1;
  bool huo_zhe = true;
  engine::obj_ref ying_zi;
  engine::obj_ref gan_tan_hao;
  engine::obj_ref wem_hao;
  engine::obj_ref miao_zhun_te_xiao;
  bool bao_jing_ji_shi_qi_K = false;
  float bao_jing_ji_shi_qi = 0.0f;
  bool deng_dai_ji_shi_qi_K = false;
  float deng_dai_ji_shi_qi = 0.0f;
  int deng_dai_shi_jian = 25;
  bool baio_jing_K = true;
  /// The getaway car; it carries the car component.
  engine::obj_ref QI_CHE_DE_MO_XING;

  /// Down for good: the one health line both the contact and its hit zones go by.
  bool yi_si_wang() const { return sheng_ming <= 0; }

  /// Remembers the level's health as last seen, before the first frame.
  void setup() override;
};

}  // namespace game
