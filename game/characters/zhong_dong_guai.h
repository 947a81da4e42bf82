#pragma once
// The main target's contact in the river escort: walks to the meeting point and says it has arrived,
// stands there 25 seconds, walks on to its next point; when the alarm goes it runs for its car and
// tells the car to take it aboard. Its object carries the tag "guai_wu" while it lives; its body
// parts carry zhong_dong_guai_gu_ge zones.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/characters/story_walker_fields.h"
#include "game/mission/mission_events.h"

namespace engine {
class animator;
class nav_agent;
}  // namespace engine

namespace game {

class zhong_dong_guai : public engine::component_of<zhong_dong_guai>, public story_walker_fields {
 public:
  static void describe(engine::class_builder<zhong_dong_guai>& b);

  // Its own, beside the family's. Story points: 1 the meeting point, 2 where it goes after the
  // meeting, 0 the car; a head hit is zone 2, a body hit 3.
  /// The reaction to the global alarm has not happened yet.
  bool baio_jing_K = true;
  /// The getaway car; it carries the car component.
  engine::obj_ref QI_CHE_DE_MO_XING;

  /// Who fired the last bullet that struck it; written by its hit zones, reported with its death.
  /// Not a scene field.
  shot_mark hit_by;

  /// Heads for the meeting point with the level's health remembered.
  void setup() override;
  /// One frame: freeze, death, the wait, the alarm, a hit, the countdown, then the state.
  void step() override;

 private:
  void walk_on();
  void flee();
  void die();

  engine::animator* animator_ = nullptr;
  engine::nav_agent* agent_ = nullptr;
};

}  // namespace game
