#pragma once
// The manager of the factory mission "gong_chang" (codes 10 to 19 and 101): patrols and enemy
// snipers, no heroine. Its statics are the counters the level's components raise; its rules are the
// stand-alone missions' common ones (stand_alone_manager) with its own level table.
#include "engine/core/component.h"
#include "game/mission/stand_alone_manager.h"
#include "game/state/single_scene_counters.h"

namespace game {

class GM_gong_chang : public engine::component_of<GM_gong_chang>,
                      public single_scene_counters<GM_gong_chang>,
                      public stand_alone_manager {
 public:
  static void describe(engine::class_builder<GM_gong_chang>& b);
  /// The level table and texts of the factory.
  static const stand_alone_rules& rules();

  GM_gong_chang();

  void setup() override { stand_alone_setup(); }
  void step() override { stand_alone_step(); }
};

}  // namespace game
