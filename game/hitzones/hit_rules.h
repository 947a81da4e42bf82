#pragma once
// What every hit zone shares: the losses by bone type, a health change that never heals, the test for
// a stand-alone mission's deciding kill, the bullet camera's start, and finding the character a body
// part belongs to.
#include <algorithm>
#include <limits>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/object_ref.h"
#include "game/mission/mission_events.h"

namespace game::hit_rules {

/// The damage less a fifth of it, the fifth cut toward zero after a single-precision product.
inline int minus_20(int d) { return d - engine::to_int_toward_zero(0.2f * static_cast<float>(d)); }
/// The damage less half of it, the half cut toward zero after a single-precision product.
inline int minus_50(int d) { return d - engine::to_int_toward_zero(0.5f * static_cast<float>(d)); }

/// Lowers health by `loss`. A loss below 0 (armour stronger than the bullet) leaves health as it
/// was: a shot never heals.
inline void lower(int& hp, int loss) {
  if (loss <= 0) return;
  const long long left = static_cast<long long>(hp) - loss;
  hp = static_cast<int>(std::max<long long>(left, std::numeric_limits<int>::min()));
}

/// The loss of a bullet by the bone it struck: the head (1) and an explosion (5) take it whole, the
/// torso (2) a fifth less, the limbs (3, 4) half. Lowers `hp` and returns true for a bone from 1 to
/// `last_bone`; a bone the zone does not know changes nothing and returns false.
inline bool lose_by_bone(int& hp, int bone, int damage, int last_bone) {
  if (bone < 1 || bone > last_bone) return false;
  switch (bone) {
    case 2: lower(hp, minus_20(damage)); break;
    case 3:
    case 4: lower(hp, minus_50(damage)); break;
    default: lower(hp, damage); break;
  }
  return true;
}

/// The stand-alone mission needs at most one more target kill, so this kill is the one that ends it.
/// The counts are process-wide: in scenes whose manager never sets them they sit at 0 or below.
bool kill_camera_condition();

/// The bullet in flight is another shooter's (an ally's, an enemy's): it hurts, but it is none of the
/// player's hits, headshots or kills, and it starts no bullet camera.
inline bool other_shooter() {
  const shooter who = mission_events::current_shot().who;
  return who == shooter::ally || who == shooter::attacker;
}

/// Reports a bullet on `bone` of `target`, fired by the shot in flight; `on_corpse` for a target
/// already down.
void report_hit(mission_target target, int bone, bool on_corpse = false);
/// The same for a bullet whose shooter the zone knows by the message it came with.
void report_hit(mission_target target, int bone, bool on_corpse, shot_mark by);

/// Reports the bullet on `bone` that brought `target` down, fired by the shot in flight; `moving` for
/// a target on the move by the zone's own reckoning.
void report_lethal_hit(mission_target target, int bone, bool moving = false);

/// Starts the bullet camera: play input blocked, the rifle's kill moment raised.
void start_bullet_camera();

/// The shot in flight is not an ally's or an enemy's gun: only the player's kills are watched.
bool players_shot();

/// The character component a body part belongs to: taken from the owner object when the scene set
/// one, else from the nearest object up the part's parent chain (the part first) that carries one,
/// which then becomes the owner object. Remembered in `owner_component`; nullptr if there is none.
template <class Owner>
Owner* find_owner(engine::object& part, engine::obj_ref& owner_object, engine::comp_ref<Owner>& owner_component) {
  if (Owner* known = owner_component.get()) return known;
  Owner* found = nullptr;
  if (engine::object* given = owner_object.get()) {
    found = given->get<Owner>();
  } else {
    for (engine::object* o = &part; o && !found; o = o->parent()) {
      found = o->get<Owner>();
      if (found) owner_object = engine::obj_ref(o);
    }
  }
  owner_component = engine::comp_ref<Owner>(found);
  return found;
}

}  // namespace game::hit_rules
