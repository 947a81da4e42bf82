#pragma once
// What characters, hit zones and the rifle ask of the missions: whether a kill is the last one a
// stand-alone mission needs, whether the river mission's contact has arrived, how many kills the
// campaign has counted. Answered from the managers' counters; this header includes no manager.

namespace game::mission_answers {

/// The river or the factory mission needs at most one more target kill (`GM_he_bian`'s goal below 2
/// or `GM_gong_chang`'s at most 1), so this kill is the one that ends it. The goals are the process's:
/// in scenes whose manager never sets them they sit at 0 or below.
bool river_or_factory_last_kill();

/// The airfield mission needs at most one more target kill.
bool airfield_last_kill();

/// The river mission's contact has reached the meeting point.
bool contact_at_meeting_point();

/// The campaign's lethal headshots and knock-downs so far, as `GM_HB` counts them (both campaign
/// managers count alike, in either campaign scene).
int campaign_headshot_kills();
int campaign_kills();

}  // namespace game::mission_answers
