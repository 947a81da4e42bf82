#pragma once
// A helicopter: flies in along two route points, then hovers, turns toward its target and fires
// bursts of a machine gun at it. Shots lower its health; a hit on one of its slung missiles sends it
// into a spinning fall that ends in an explosion a second later. Its object carries the tag "fei_ji".
#include <string>
#include <vector>

#include "engine/components/audio_source.h"
#include "engine/components/rigid_body.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/mission/mission_events.h"

namespace game {

class zhi_sheng_ji : public engine::component_of<zhi_sheng_ji> {
 public:
  static void describe(engine::class_builder<zhi_sheng_ji>& b);

  // The steps of you_xi_bu_zhou.
  static constexpr int step_flying_in = 0;
  static constexpr int step_attacking = 1;
  static constexpr int step_idle = 2;
  static constexpr int step_struck = 3;
  static constexpr int step_falling = 4;

  int sheng_ming = 150;
  int you_xi_bu_zhou = step_flying_in;
  std::vector<engine::obj_ref> dian_wei_qian;
  int dian_wei_qian_ID = 0;
  engine::obj_ref gen_sui_xuan_zhuan;
  engine::obj_ref luo_xuan_jiang;
  engine::obj_ref kai_huo_mu_biao;
  engine::obj_ref qiang_kou_te_xiao;
  engine::comp_ref<engine::audio_source> ji_qiang_sheng_ying;
  float kai_huo_ji_shi_qi = 0.0f;
  std::vector<engine::obj_ref> TX_di_man;
  std::vector<engine::obj_ref> TX_bao_xue;
  std::vector<engine::obj_ref> TX_tie;
  int TX_di_man_ID = 0;
  int TX_bao_xue_ID = 0;
  int TX_tie_ID = 0;
  engine::obj_ref Z_dao_dan;
  engine::obj_ref Y_dao_dan;
  /// Which missile was hit: set by the missile, read by the fall.
  bool Z_Y_dao_dan = false;
  float che_mian_bao_zha_shi_jian = 0.0f;
  engine::obj_ref yan_wu_te_xiao;
  engine::obj_ref fei_ji_bao_zha;
  engine::obj_ref bao_zha_sheng_ying;
  float shi_bai_ji_shi_qi = 0.0f;

  /// A scene must give it its two route points.
  std::string validate() const override;
  /// Health by level, flying in from route point 0, every timer and effect index at 0.
  void setup() override;
  /// Rotor, death, smoke, then the current step.
  void step() override;
  /// A body hit with damage: lowers health while it is above 1.
  void ji_zhong(int shang_hai);
  /// Another aircraft flew into this one: it dies.
  void zhuang_shang_fei_ji();

  /// Who fired the last bullet or missile that struck it (or brought down the aircraft that flew into
  /// it); reported with its fall. Not a scene field.
  shot_mark hit_by;

 private:
  void die();
  void fly_in(float dt);
  void attack(float dt);
  void fire();
  void start_fall();
  void fall(float dt);
  /// Turns the aiming pivot toward `point` and the helicopter toward the pivot by `fraction`.
  void aim_at(engine::vec3 point, float fraction);
  engine::rigid_body* body_ = nullptr;
};

}  // namespace game
