#pragma once
// The managers' tallies, and their one place of starting to listen.

namespace game {

/// Makes the tallies of all five managers listen to mission events (once; a second call changes
/// nothing). Every manager counts what happens whatever scene is loaded, as its counters always have:
/// each campaign manager keeps its copy alike with the other's, the rifle's notices read GM_HB's copy
/// in "yao_shai" too, and a stand-alone mission's kill goal is the process's, read in every scene by
/// the kill camera. Each manager's set-up clears its own copy before it reads it.
void install_mission_tallies();

}  // namespace game
