#pragma once
// The allied soldier of the "ji_chang" mission: runs to its firing position and shoots the enemy its
// manager assigns; its bullets reach the enemies' zones by "ji_zhong_YOU_JUN". The player can hit it
// too: its body parts carry you_jun_GU_GE zones, which subtract `fang_yu` but always take at least 1.
#include <vector>

#include "engine/components/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/characters/fighter_family.h"
#include "game/characters/fire_position_fields.h"

namespace game {

class you_jun : public engine::component_of<you_jun>, public fire_position_fields {
 public:
  static void describe(engine::class_builder<you_jun>& b);

  // Its health is the level's value; no formula by level.
  you_jun() { sheng_ming = shang_yi_ci_sheng_ming = 300; }

  // Its own, beside the family's.
  engine::obj_ref kai_huo_mu_biao;
  std::vector<engine::obj_ref> bao_xue_te_xiao;
  int bao_xue_te_xiao_ID = 0;
  engine::obj_ref you_jun_te_xiao;
  engine::comp_ref<engine::audio_source> _AudioSource;

  /// Remembers the level's health as last seen and fetches its components, before the first frame.
  void setup() override;
  /// The combat cycle, or the fall.
  void step() override;

 private:
  friend struct fighter_family;
  static constexpr fighter_rules rules_{{1, 5}, {1, 3}, {1, 5}, {1, 3}, true, true, true};
  static constexpr int bullet = 200;

  engine::object* target() { return kai_huo_mu_biao.get(); }
  void hit_body(engine::object& part, const engine::scene_hit& hit);
  void shot_sound() { fighter_family::burst_sound(*this); }
  void die();

  engine::animator* animator_ = nullptr;
  engine::nav_agent* agent_ = nullptr;
};

}  // namespace game
