#pragma once
// The main target of the "he_bian" stand-alone mission: walks to its meeting point, waits for its
// contact and leaves; alarmed, it flees to the exit, and reaching it loses the mission. Its object
// carries the tag "guai_wu" while it lives; its body parts carry jun_guan_GU_TOU zones.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/characters/story_walker_fields.h"
#include "game/mission/mission_events.h"

namespace engine {
class animator;
class audio_source;
class nav_agent;
}  // namespace engine

namespace game {

class zhu_yao_mu_biao_guai : public engine::component_of<zhu_yao_mu_biao_guai>, public story_walker_fields {
 public:
  static void describe(engine::class_builder<zhu_yao_mu_biao_guai>& b);

  /// Who fired the last bullet that struck it; written by its hit zones, reported with its death.
  /// Not a scene field.
  shot_mark hit_by;

  // Its own, beside the family's. Story points: 1 the meeting point, 0 the exit; a head hit is
  // zone 1, a body hit 3.
  bool bao_jing_kaI_K = true;

  /// Remembers the level's health as last seen; heads for the meeting point.
  void setup() override;
  /// One frame: freeze, death, the meeting, the alarm, a hit, the countdown, then the state.
  void step() override;

 private:
  void at_story_point();
  void walk_on();
  void flee();
  void die();

  engine::animator* animator_ = nullptr;
  engine::nav_agent* agent_ = nullptr;
  engine::audio_source* audio_ = nullptr;
  // Set in the frames of the meeting itself, so the standing pose does not cover the meeting pose.
  bool meeting_ = false;
};

}  // namespace game
