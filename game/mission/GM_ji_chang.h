#pragma once
// The manager of the airfield mission "ji_chang".
// Its statics are the counters the level's components raise; its behaviour comes with the mission loop.
#include "engine/core/component.h"
#include "game/state/single_scene_counters.h"

namespace game {

class GM_ji_chang : public engine::component_of<GM_ji_chang>, public single_scene_counters<GM_ji_chang> {
 public:
  static void describe(engine::class_builder<GM_ji_chang>&) {}
};

}  // namespace game
