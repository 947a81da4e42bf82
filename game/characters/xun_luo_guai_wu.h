#pragma once
// The patrol enemy of the stand-alone missions. Its object carries the tag "guai_wu" while it lives;
// its body parts carry guai_wu_gu_tou zones, which lower `sheng_ming` and write `ji_zhong_bu_wei`.
// Its behaviour is the patrol family's (patrol_family.h).
#include "engine/core/component.h"
#include "game/characters/patrol_family.h"
#include "game/characters/patrol_fields.h"

namespace game {

class xun_luo_guai_wu : public engine::component_of<xun_luo_guai_wu>, public patrol_fields {
 public:
  static void describe(engine::class_builder<xun_luo_guai_wu>& b);

  // Its own, beside the family's.
  bool SI_WANG = false;

  /// Health by level and the family's start; a body the level put there lies dead from the start.
  void setup() override;
  /// One frame of the family's machine.
  void step() override;

 private:
  friend struct patrol_family;
  static const patrol_rules rules_;

  bool last_hit_on_head() const { return false; }
  mission_target mission_kind() const { return mission_target::patrol; }
};

}  // namespace game
