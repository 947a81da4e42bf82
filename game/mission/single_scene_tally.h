#pragma once
// How the stand-alone managers count mission events: the river mission GM_he_bian, the factory
// GM_gong_chang and the airfield GM_ji_chang keep the same counters, each for its own kinds of enemy.
#include <span>

#include "game/mission/mission_tally.h"
#include "game/state/single_scene_counters.h"

namespace game {

/// GM_he_bian's rows: hits and headshots on everyone but the airfield's enemies, the enemy sniper's
/// explosion kill, the deaths of its enemies and the helicopters, the heroine's fall, the contact's
/// arrival.
std::span<const tally_row<single_scene_counter_values>> river_tally_rows();
/// GM_gong_chang's rows: hits and headshots on the patrols, the patrols' and the enemy sniper's deaths.
std::span<const tally_row<single_scene_counter_values>> factory_tally_rows();
/// GM_ji_chang's rows: hits and headshots on the airfield's enemies, their deaths, the allies' and the
/// helicopters'.
std::span<const tally_row<single_scene_counter_values>> airfield_tally_rows();

}  // namespace game
