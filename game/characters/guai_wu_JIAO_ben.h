#pragma once
// A generic enemy with a patrol and a death presentation. Its body parts carry the patrol's
// guai_wu_gu_tou zones; it falls once when they bring its health to 1 or less, and counts nothing.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace engine {
class animator;
class nav_agent;
}  // namespace engine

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

  /// Health by level, alive, the own components fetched.
  void setup() override;
  /// Nothing while play is frozen; the fall once its health is spent; else, for kind 1, the patrol
  /// while the alarm level's whole part is 0 or less, standing while it runs down from up to 10.
  void step() override;

  /// One patrol step: ping-pong along the route at walking speed.
  void TU_xun_luo();
  /// The death presentation: shadow off, agent off, the corpse's tag and pose.
  void si_wang();
  // Reactions it does not have.
  void zi_dan_da_dao_fu_jing() {}
  void bei_ji_zhong() {}
  void fa_xian_shi_ti() {}
  void tao_pao() {}
  void jing_wei_xun_luo() {}

 private:
  engine::animator* animator_ = nullptr;
  engine::nav_agent* agent_ = nullptr;
};

}  // namespace game
