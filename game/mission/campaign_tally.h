#pragma once
// How the campaign managers GM_HB and GM_YS count mission events. Both keep the same counters and take
// the same rows; each answers the videos of its own place.
#include <span>

#include "game/mission/mission_tally.h"
#include "game/state/campaign_counters.h"

namespace game {

/// The campaign's rows: knock-downs, headshot kills, moving and accidental kills, the main target and
/// the high-value targets, alerts, coins, shots.
std::span<const tally_row<campaign_counter_values>> campaign_tally_rows();

}  // namespace game
