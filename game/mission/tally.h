#pragma once
// One way for characters, hit zones, props and the rifle to raise a mission counter: on every manager
// that keeps it, in one call, so a new manager or a new writer cannot forget a copy.
//
//   tally::campaign(&campaign_counter_values::bao_tou_shu_liang);   // both campaign managers
//   tally::stand_alone<GM_he_bian, GM_gong_chang>(&single_scene_counter_values::ji_zhong_shu);
//
// The campaign managers keep the same counters and hear of everything alike. The stand-alone
// managers each hear of what happens in their own kind of mission, so those writers name them.
#include "game/mission/GM_HB.h"
#include "game/mission/GM_YS.h"
#include "game/mission/GM_gong_chang.h"
#include "game/mission/GM_he_bian.h"
#include "game/mission/GM_ji_chang.h"
#include "game/state/campaign_counters.h"
#include "game/state/single_scene_counters.h"

namespace game::tally {

/// Adds `by` to a counter on both campaign managers.
inline void campaign(int campaign_counter_values::*counter, int by = 1) {
  campaign_counters<GM_HB>::values.*counter += by;
  campaign_counters<GM_YS>::values.*counter += by;
}

/// Sets a flag on both campaign managers.
inline void campaign(bool campaign_counter_values::*flag) {
  campaign_counters<GM_HB>::values.*flag = true;
  campaign_counters<GM_YS>::values.*flag = true;
}

/// Adds `by` to a counter on the named stand-alone managers.
template <class... Managers>
void stand_alone(int single_scene_counter_values::*counter, int by = 1) {
  ((single_scene_counters<Managers>::values.*counter += by), ...);
}

/// A shot leaves the rifle: every manager, campaign or stand-alone, counts it.
inline void shot() {
  campaign(&campaign_counter_values::kai_qiang_shu);
  stand_alone<GM_he_bian, GM_gong_chang, GM_ji_chang>(&single_scene_counter_values::kai_qiang_shu);
}

}  // namespace game::tally
