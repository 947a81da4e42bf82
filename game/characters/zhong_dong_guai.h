#pragma once
// The main target's contact in the "he_bian" stand-alone mission: walks to the meeting point, says it
// has arrived, and flees to its car when the alarm goes. Its body parts carry zhong_dong_guai_gu_ge
// zones. The behaviour comes with the enemies' state machines.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/characters/story_walker_fields.h"

namespace game {

class zhong_dong_guai : public engine::component_of<zhong_dong_guai>, public story_walker_fields {
 public:
  static void describe(engine::class_builder<zhong_dong_guai>& b);

  // Its own, beside the family's. Story points: 1 the meeting point, 2 where it goes after the
  // meeting, 0 the car; a head hit is zone 2, a body hit 3.
  bool baio_jing_K = true;
  /// The getaway car; it carries the car component.
  engine::obj_ref QI_CHE_DE_MO_XING;

  /// Remembers the level's health as last seen, before the first frame.
  void setup() override;
};

}  // namespace game
