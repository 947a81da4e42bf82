#pragma once
// What the river mission's two story characters (the officer and its contact) do alike: find the
// story point they head for, stand at it or walk back to it, and run the 3-second countdown a wound
// starts, which ends in the global alarm and a run for story point 0.
#include "game/characters/story_walker_fields.h"

namespace engine {
class animator;
class nav_agent;
class object;
}  // namespace engine

namespace game::story_walker {

/// The story point `w` heads for, or nullptr when the level left that index out.
engine::object* story_point(const story_walker_fields& w);

/// At the story point (under 0.3): stopped, agent off, turning to the point's rotation; the standing
/// pose unless `keep_pose`. Further away: walks back to it.
void stand_at(engine::object& self, engine::nav_agent* agent, engine::animator* animator, const engine::object& point,
              bool keep_pose);

/// Walks to the story point at `speed` with the gait `yi_dong`; true once it is nearer than `arrival`
/// (false too when the level left the point out).
bool head_for(engine::object& self, engine::nav_agent* agent, engine::animator* animator, const story_walker_fields& w,
              float speed, float yi_dong, float arrival);

/// Arrived at a story point: standing there and waiting `seconds`.
void wait_here(story_walker_fields& w, int seconds);

/// A wound: its countdown starts, the way out (story point 0) is taken, the health remembered, and the
/// walker stands hurt (state 4); the question mark goes, and the exclamation mark too unless `keep_alarm_mark`.
void wounded(story_walker_fields& w, bool keep_alarm_mark);

/// Standing hurt while the alarm is not yet up: stopped, in the hurt pose.
void stand_hurt(engine::nav_agent* agent, engine::animator* animator);

/// The fall, once its mission has heard of it: no shadow, no marks, no agent, a corpse.
void fall(engine::object& self, story_walker_fields& w, engine::nav_agent* agent, engine::animator* animator);

/// One frame of the wound's countdown while it runs: the exclamation mark shows; past 3 seconds the
/// alarm goes up for everyone and the walker turns to flee (state 2) for story point 0.
void count_down_alarm(story_walker_fields& w, float dt);

}  // namespace game::story_walker
