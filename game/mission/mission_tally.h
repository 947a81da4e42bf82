#pragma once
// A manager's tally: the table that turns mission events into that manager's counters. Each row says
// which events it takes (kind, targets, a condition) and which counter it raises by how much, or which
// flag it sets. Every row an event matches applies, so one death can count a kill, a living one fewer
// and a moving kill at once.
#include <initializer_list>
#include <span>

#include "game/mission/mission_events.h"

namespace game {

/// A set of targets, for rows that several kinds of character share.
struct target_set {
  unsigned bits = 0;
  constexpr target_set(std::initializer_list<mission_target> targets) {
    for (mission_target t : targets) bits |= 1u << static_cast<unsigned>(t);
  }
  constexpr bool has(mission_target t) const { return (bits >> static_cast<unsigned>(t)) & 1u; }
  /// Every target, none included.
  static constexpr target_set any() {
    target_set s{};
    s.bits = ~0u;
    return s;
  }
};

/// When a row takes an event beyond its kind and target.
enum class tally_when {
  always,
  head,           // bone 1
  head_standing,  // bone 1 on a target not yet down
  standing,       // any bone on a target not yet down
  moving,         // the target was on the move
  moving_head,    // bone 1 on a target on the move
  explosion,      // bone 5
  marked,         // a character the mission waits for
  own_place,      // a video asked for at the tally's own place
  players_shot,   // brought about by one of the rifle's numbered shots
};

template <class Values>
struct tally_row {
  mission_event_kind kind;
  target_set targets;
  tally_when when;
  int Values::*counter = nullptr;
  int by = 1;
  bool Values::*flag = nullptr;
  /// What a counter or a flag cannot say: the row's own change to the counters.
  void (*effect)(Values&, const mission_event&) = nullptr;
};

/// Listens for mission events and applies its rows to one manager's counters.
template <class Values>
class mission_tally final : public mission_listener {
 public:
  /// `place` is the advert place whose videos this manager's reward flag answers (0 none).
  mission_tally(Values& values, std::span<const tally_row<Values>> rows, int place = 0)
      : values_(values), rows_(rows), place_(place) {}

  void hear(const mission_event& e) override {
    // Only the player's bullets are the player's: an ally's or an enemy's gun changes health, never
    // a hit, headshot or explosion count. Deaths count whoever brought them about.
    const bool strike = e.kind == mission_event_kind::hit || e.kind == mission_event_kind::lethal_hit;
    if (strike && (e.by.who == shooter::ally || e.by.who == shooter::attacker)) return;
    for (const tally_row<Values>& r : rows_) {
      if (r.kind != e.kind || !r.targets.has(e.target) || !holds(r.when, e)) continue;
      if (r.counter) values_.*r.counter += r.by;
      if (r.flag) values_.*r.flag = true;
      if (r.effect) r.effect(values_, e);
    }
  }

 private:
  bool holds(tally_when when, const mission_event& e) const {
    switch (when) {
      case tally_when::always: return true;
      case tally_when::head: return e.bone == 1;
      case tally_when::head_standing: return e.bone == 1 && !e.on_corpse;
      case tally_when::standing: return !e.on_corpse;
      case tally_when::moving: return e.moving;
      case tally_when::moving_head: return e.bone == 1 && e.moving;
      case tally_when::explosion: return e.bone == 5;
      case tally_when::marked: return e.marked;
      case tally_when::own_place: return place_ != 0 && e.place == place_;
      case tally_when::players_shot: return e.by.who == shooter::player && e.by.shot > 0;
    }
    return false;
  }

  Values& values_;
  std::span<const tally_row<Values>> rows_;
  int place_;
};

}  // namespace game
