#pragma once
// The campaign's main target (with `mu_biao` set) or a secondary high-value target: a guard in a
// different uniform. Its object carries the tag "te_shu_ren" while it lives, its body parts "ren_T"
// and TU_guai_wu__zhu_yao_mu_biao_GU_TOU zones. It runs the guard's state machine with its own
// timings and animations: it waits at the ends of its route, takes cover at a suspicion of 6, radios
// for 8 seconds, ignores the investigate and power-box states, and its fall wins the mission.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/characters/guard_fields.h"

namespace game {

struct guard_family;
template <class G>
struct guard_rules;

class TU_guai_wu__zhu_yao_mu_biao : public engine::component_of<TU_guai_wu__zhu_yao_mu_biao>, public guard_fields {
 public:
  static void describe(engine::class_builder<TU_guai_wu__zhu_yao_mu_biao>& b);

  // Set by the level; its own, before the family's.
  bool mu_biao = false;
  bool NAN_NV = false;
  int dai_ji_dong_hua_ID = 2;
  engine::obj_ref miao_zhun;
  float dao_da_wei_zi_deng_dai_shi_jian = 0.0f;
  float dao_da_wei_zi_deng_dai_ji_shi_qi = 0.0f;

  /// Full health by level, as a guard's; the marker shown only on the mission's main target.
  void setup() override;
  /// One frame: freeze, death, stimuli, hit, then the current state, as the guard's.
  void step() override;
  /// Accident kill, called by a prop right after it set `sheng_ming` to 0: reports the accident once
  /// for a living target; the target dies in its next frame.
  void za_si_ren();

 private:
  // The rules it shares with the rest of the family work on its own fields.
  friend struct guard_family;
  static const guard_rules<TU_guai_wu__zhu_yao_mu_biao> rules_;

  void run_state(float dt);
  void stand();
  void patrol(float dt);
  void suspicious(float dt);
  void cover(float dt);
  void hurt(float dt);
  void inspect_corpse(float dt);
  void die();
  mission_target mission_kind() const { return mu_biao ? mission_target::main_target : mission_target::high_value_target; }
};

}  // namespace game
