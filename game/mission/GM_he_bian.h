#pragma once
// The manager of the stand-alone mission in "he_bian".
// Its statics are the counters the level's components raise; its behaviour comes with the mission loop.
#include "engine/core/component.h"
#include "game/state/single_scene_counters.h"

namespace game {

class GM_he_bian : public engine::component_of<GM_he_bian>, public single_scene_counters<GM_he_bian> {
 public:
  static void describe(engine::class_builder<GM_he_bian>&) {}
};

}  // namespace game
