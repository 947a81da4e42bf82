#pragma once
// A generic enemy with a patrol and a death presentation. It carries no hit zone of its own. The
// behaviour comes with the enemies' logic.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace game {

class guai_wu_JIAO_ben : public engine::component_of<guai_wu_JIAO_ben> {
 public:
  static void describe(engine::class_builder<guai_wu_JIAO_ben>& b);

  bool mu_biao_K = false;
  /// Kind; 1 patrols.
  int guai_wu_lei_xing = 0;
  float bao_jing_ji_bei = 0.0f;
  std::vector<engine::obj_ref> xun_luo_lu_xian;
  int dang_qian_xun_lu_dian = 0;
  bool zheng_fan_K = true;
  std::vector<engine::obj_ref> duo_bi_dian_zhan;
  engine::obj_ref huo_de_dang_qian_yan_ti;
  int sheng_ming = 50;
  int shang_yi_ci_sheng_ming = 50;
  bool huo_zhe = false;
  int ji_zhong_bu_wei = 0;
  bool wei_xian_mu_biao_K = false;
  engine::vec3 wei_xian_mu_biao{0.0f};
  float shou_shang_dao_ji_shi = 0.0f;
  engine::obj_ref ying_zi;

  /// Health by level, before the first frame.
  void setup() override;
};

}  // namespace game
