#pragma once
// The fuel drum: a shot sets it off, and in the next frame it bursts. Everyone within eight metres
// dies by accident; everyone within sixteen comes over to look at the wreck.
#include <vector>

#include "engine/components/audio_source.h"
#include "engine/scene/collider.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/mission/mission_events.h"

namespace game {

class you_tong : public engine::component_of<you_tong> {
 public:
  static void describe(engine::class_builder<you_tong>& b);

  engine::obj_ref bao_zha_qian;
  engine::obj_ref bao_zha_hou;
  engine::obj_ref bao_zha_te_xiao;
  bool bao_zha_dao_ji_shi_K = false;
  engine::comp_ref<engine::audio_source> _AudioSource;
  std::vector<engine::obj_ref> _jin_wei;
  std::vector<engine::obj_ref> _te_shu_ren;

  /// Hides the wreck and the blast; fetches its collider and sound.
  void setup() override;
  /// The frame after the hit: the burst, its kills and its lure.
  void step() override;
  /// The shot: the drum is set off (once; its collider goes off so later shots pass through).
  void ji_zhong();

 private:
  // The shot that set it off; its kills are that shot's.
  shot_mark set_off_by_;
  engine::collider* collider_ = nullptr;
};

}  // namespace game
