#pragma once
// The enemy soldier of the "ji_chang" mission, the ally's mirror: it fires real shots at the ally its
// manager assigns. Its body parts carry ji_chang_guai_wu_GU_TOU zones, which the player's shots and the
// allies' shots reach.
#include <vector>

#include "engine/components/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/characters/fighter_family.h"
#include "game/characters/fire_position_fields.h"

namespace game {

class ji_chang_guai_wu : public engine::component_of<ji_chang_guai_wu>, public fire_position_fields {
 public:
  static void describe(engine::class_builder<ji_chang_guai_wu>& b);

  // Its own, beside the family's; its health is by level at set-up (the level's value for codes it
  // has no rule for).
  engine::obj_ref kai_huo_mu_biao;
  std::vector<engine::obj_ref> bao_xue_te_xiao;
  int bao_xue_te_xiao_ID = 0;
  bool mu_biao_K = false;
  engine::obj_ref miao_zhun_te_xiao;
  engine::comp_ref<engine::audio_source> _AudioSource;

  /// Health by level and its components, before the first frame; a target shows its marker.
  void setup() override;
  /// The combat cycle, or the fall.
  void step() override;

 private:
  friend struct fighter_family;
  // It waits a little longer after aiming than the allies do, and arms its sound only at a burst.
  static constexpr fighter_rules rules_{{1, 5}, {1, 3}, {1, 6}, {1, 3}, false, true, true};
  static constexpr int bullet = 130;

  engine::object* target() { return kai_huo_mu_biao.get(); }
  void hit_body(engine::object& part, const engine::scene_hit& hit);
  void shot_sound() { fighter_family::burst_sound(*this); }
  void die();

  engine::animator* animator_ = nullptr;
  engine::nav_agent* agent_ = nullptr;
};

}  // namespace game
