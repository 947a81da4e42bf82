#pragma once
// The power box: a shot makes it spark for six seconds, drawing guards within nine metres over to
// look, then it blows up and kills everyone then standing within eight.
#include <vector>

#include "engine/components/animator.h"
#include "engine/scene/collider.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/mission/mission_events.h"

namespace game {

class dian_xiang : public engine::component_of<dian_xiang> {
 public:
  static void describe(engine::class_builder<dian_xiang>& b);

  /// 1 or 2, drawn at set-up: which of its two hit animations the box plays.
  int sui_ji = 1;
  /// Element 0 the sparks, element 1 the explosion.
  std::vector<engine::obj_ref> _ParticleSystem;
  float bao_zha_dao_ji_shi = 6.0f;
  bool bao_zha_dao_ji_shi_K = false;
  std::vector<engine::obj_ref> _jin_wei;
  std::vector<engine::obj_ref> _te_shu_ren;

  /// Draws which hit animation it will play, sets the six-second fuse, hides both effects.
  void setup() override;
  /// While sparking: lures, burns the fuse, and at its end explodes and kills.
  void step() override;
  /// The shot: the box starts sparking (once; its collider goes off).
  void ji_zhong();

 private:
  // The shot that set it off; its kills are that shot's.
  shot_mark set_off_by_;
  engine::obj_ref effect(std::size_t i) const { return i < _ParticleSystem.size() ? _ParticleSystem[i] : engine::obj_ref(); }
  engine::animator* animator_ = nullptr;
  engine::collider* collider_ = nullptr;
};

}  // namespace game
