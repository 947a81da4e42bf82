#pragma once
// The manager of the first campaign's scene "he_bian" (levels 0 to 19).
// Its statics are the counters the level's components raise; its behaviour comes with the mission loop.
#include "engine/core/component.h"
#include "game/state/campaign_counters.h"

namespace game {

class GM_HB : public engine::component_of<GM_HB>, public campaign_counters<GM_HB> {
 public:
  static void describe(engine::class_builder<GM_HB>&) {}
};

}  // namespace game
