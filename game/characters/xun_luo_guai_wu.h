#pragma once
// The patrol enemy of the stand-alone missions. Its object carries the tag "guai_wu" while it lives;
// its body parts carry guai_wu_gu_tou zones, which lower `sheng_ming` and write `ji_zhong_bu_wei`.
// The behaviour comes with the enemies' state machines.
#include "engine/core/component.h"
#include "game/characters/patrol_fields.h"

namespace game {

class xun_luo_guai_wu : public engine::component_of<xun_luo_guai_wu>, public patrol_fields {
 public:
  static void describe(engine::class_builder<xun_luo_guai_wu>& b);

  // Its own, beside the family's.
  bool SI_WANG = false;

  /// Health by level (a pre-placed corpse starts at 0), before the first frame.
  void setup() override;
};

}  // namespace game
