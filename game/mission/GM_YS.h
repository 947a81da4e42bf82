#pragma once
// The manager of the second campaign's scene "yao_shai" (levels 20 to 39).
// Its statics are the counters the level's components raise; its behaviour comes with the mission loop.
#include "engine/core/component.h"
#include "game/state/campaign_counters.h"

namespace game {

class GM_YS : public engine::component_of<GM_YS>, public campaign_counters<GM_YS> {
 public:
  static void describe(engine::class_builder<GM_YS>&) {}
};

}  // namespace game
