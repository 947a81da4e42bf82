#pragma once
// Timers of play (the mission clock and its chain windows, the end countdown, the rifle's bolt and
// reload) count only while play runs: a panel over the level (briefing, guide, pause, settlement,
// failure) stops them. A kill sequence's replay does not; it is play seen slowly.
namespace game {

/// Whether a panel holds play: the menu-open flag is up, and not only for a kill sequence.
bool panel_holds_play();

/// The time a timer of play takes from this frame: the frame's time, or 0 while a panel holds play.
float play_time(float frame_time);

}  // namespace game
