#pragma once
// The manager of the factory mission "gong_chang".
// Its statics are the counters the level's components raise; its behaviour comes with the mission loop.
#include "engine/core/component.h"
#include "game/state/single_scene_counters.h"

namespace game {

class GM_gong_chang : public engine::component_of<GM_gong_chang>, public single_scene_counters<GM_gong_chang> {
 public:
  static void describe(engine::class_builder<GM_gong_chang>&) {}
};

}  // namespace game
