#pragma once
// The armoured soldier of the "he_bian" stand-alone mission: a tougher patrol enemy, tagged "guai_wu"
// like it. Its armour lives in its zhong_jia_bing_GU_TOU zones, which subtract `fang_yu` from every hit
// and write `da_zhong_wei_zi`. Its behaviour is the patrol family's, holding a found corpse longer
// and shaking off body hits sooner.
#include "engine/core/component.h"
#include "game/characters/patrol_family.h"
#include "game/characters/patrol_fields.h"

namespace game {

class zhong_jia_bing : public engine::component_of<zhong_jia_bing>, public patrol_fields {
 public:
  static void describe(engine::class_builder<zhong_jia_bing>& b);

  // Tougher than a patrol.
  zhong_jia_bing() { sheng_ming = shang_yi_ci_sheng_ming = 300; }

  // Its own, beside the family's.
  /// Where the last hit landed: 1 head, 2 to 5 other zones.
  int da_zhong_wei_zi = 1;

  /// Health stays the level's value; the last hit starts on the head.
  void setup() override;
  /// One frame of the family's machine.
  void step() override;

 private:
  friend struct patrol_family;
  static const patrol_rules rules_;

  bool last_hit_on_head() const { return da_zhong_wei_zi == 1; }
  mission_target mission_kind() const { return mission_target::heavy_soldier; }
};

}  // namespace game
