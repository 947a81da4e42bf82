#pragma once
// Where and when the saved progress is read: once by every run before its first scene, whatever
// scene that is, and again each time the menu opens. A save then only ever writes what was read or
// earned since.
namespace game {

/// Reads the saved progress into dan_li, then judges its balances against their seal.
void load_saved_progress();

/// The run's load, before its first scene is set up; the start flags go on top of it.
void load_progress_before_first_scene();

/// The menu's load. When the menu is the run's first scene the run has just loaded the progress
/// and put its start flags on it, so that load stands.
void load_progress_for_menu();

/// A new world (or none): nothing loaded for it yet.
void forget_progress_loaded_ahead();

}  // namespace game
