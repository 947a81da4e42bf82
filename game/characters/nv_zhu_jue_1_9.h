#pragma once
// The fighting heroine: runs to her firing position and fires at the first enemy she finds; her shots
// are effects only. Enemies' shots and the player's reach her through nv_zhu_jue_1_9_GU_TOU zones;
// once she is down the mission is lost.
#include <vector>

#include "engine/components/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/characters/fighter_family.h"
#include "game/characters/fire_position_fields.h"

namespace game {

class nv_zhu_jue_1_9 : public engine::component_of<nv_zhu_jue_1_9>, public fire_position_fields {
 public:
  static void describe(engine::class_builder<nv_zhu_jue_1_9>& b);

  // Its health is the level's value; no formula by level.
  nv_zhu_jue_1_9() { sheng_ming = shang_yi_ci_sheng_ming = 500; }

  // Its own, beside the family's.
  engine::obj_ref di_ren;
  int di_ren_shu_liang = 0;
  int shang_yi_ci_di_ren_shu_liang = 0;
  std::vector<engine::comp_ref<engine::audio_source>> _AudioSource;
  int _AudioSource_ID = 0;

  /// Remembers the level's health and enemy count as last seen, before the first frame.
  void setup() override;
  /// Down: the mission is lost, every frame. Else the run, the choice of an enemy and the cycle.
  void step() override;

 private:
  friend struct fighter_family;
  // A long first wait, and no burst length until her first burst has ended.
  static constexpr fighter_rules rules_{{2, 4}, {1, 0}, {4, 6}, {4, 6}, true, false, false};

  engine::object* target() { return di_ren.get(); }
  // Her bullets hurt nobody.
  void hit_body(engine::object&, const engine::scene_hit&) {}
  void shot_sound();
  void choose_enemy();

  engine::animator* animator_ = nullptr;
  engine::nav_agent* agent_ = nullptr;
  bool fall_told_ = false;
};

}  // namespace game
