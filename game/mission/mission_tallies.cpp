/*
 * Builds one tally per manager, tying that manager's counters to its rows, and puts all five on
 * the listener list. A reported event is therefore offered to every manager's tally, whichever
 * scene is being played.
 */
#include "game/mission/mission_tallies.h"

#include <initializer_list>

#include "game/mission/GM_HB.h"
#include "game/mission/GM_YS.h"
#include "game/mission/GM_gong_chang.h"
#include "game/mission/GM_he_bian.h"
#include "game/mission/GM_ji_chang.h"
#include "game/mission/campaign_tally.h"
#include "game/mission/single_scene_tally.h"

namespace game {

void install_mission_tallies() {
  // The advert places: 1 a "he_bian" level, 2 a "yao_shai" level.
  static mission_tally<campaign_counter_values> hb(campaign_counters<GM_HB>::values, campaign_tally_rows(), 1);
  static mission_tally<campaign_counter_values> ys(campaign_counters<GM_YS>::values, campaign_tally_rows(), 2);
  static mission_tally<single_scene_counter_values> river(single_scene_counters<GM_he_bian>::values,
                                                          river_tally_rows());
  static mission_tally<single_scene_counter_values> factory(single_scene_counters<GM_gong_chang>::values,
                                                            factory_tally_rows());
  static mission_tally<single_scene_counter_values> airfield(single_scene_counters<GM_ji_chang>::values,
                                                             airfield_tally_rows());
  // The listener list keeps bare pointers, which is why the tallies are statics that outlive this
  // call. Calling again reuses the same five, and listen() adds none of them twice.
  for (mission_listener* l : std::initializer_list<mission_listener*>{&hb, &ys, &river, &factory, &airfield})
    mission_events::listen(*l);
}

}  // namespace game
