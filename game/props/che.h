#pragma once
// A parked vehicle: a shot releases its brake and it rolls along its own animation, crushing every
// guard and main target that comes within five metres while it moves, until the animation says it
// has arrived. The start makes everyone within fifteen metres suspicious, once.
#include <vector>

#include "engine/components/animator.h"
#include "engine/scene/collider.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/mission/mission_events.h"

namespace game {

class che : public engine::component_of<che> {
 public:
  static void describe(engine::class_builder<che>& b);

  /// The animation number the hit plays (the level's choice of roll).
  int che_dong_hua = 1;
  bool yi_dong_K = false;
  bool fu_jin_mu_biao_K = true;
  float shu_du = 0.2f;
  std::vector<engine::obj_ref> _jin_wei;
  std::vector<engine::obj_ref> _te_shu_ren;

  /// Parked, the start noise due.
  void setup() override;
  /// While rolling: crushes those closer than five, and once makes the start heard.
  void step() override;
  /// The shot: the vehicle starts rolling (once; its collider goes off).
  void ji_zhong();
  /// Animation event: the vehicle has stopped and kills no more.
  void dao_wei();

 private:
  // The shot that set it off; its kills are that shot's.
  shot_mark set_off_by_;
  /// Stops or restarts the roll's animation while play is frozen.
  void hold_roll(bool hold);

  engine::animator* animator_ = nullptr;
  engine::collider* collider_ = nullptr;
  bool roll_held_ = false;
};

}  // namespace game
