#pragma once
// Full health by level code, shared by the characters' set-ups. The special codes 100 and 101 lie
// outside the campaign and get fixed values where a character has them. Any other code, however
// large, gives the formula's value held at the ends of the int range rather than a wrapped one.
#include <algorithm>
#include <climits>

namespace game::health_by_level {

/// per_level x level + base, computed wide and held within the int range.
inline int linear(int per_level, int level, int base) {
  const long long v = static_cast<long long>(per_level) * level + base;
  return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

/// Guards, main targets and high guards: 10 x level + 80.
inline int guard(int level) { return linear(10, level, 80); }

/// Patrol enemies and enemy snipers: 15 x level + 50 below 100, fixed for 100 and 101, else the scene's.
inline int soldier(int level, int scene_value) {
  if (level < 100) return linear(15, level, 50);
  if (level == 100) return 200;
  if (level == 101) return 365;
  return scene_value;
}

/// Airfield enemies: 15 x level + 50 below 100, 545 for 103, else the scene's.
inline int airfield(int level, int scene_value) {
  if (level < 100) return linear(15, level, 50);
  if (level == 103) return 545;
  return scene_value;
}

/// The heroine's attacker: 15 x level + 50 whatever the code.
inline int attacker(int level) { return linear(15, level, 50); }

/// The generic enemy: 20 x level + 50.
inline int generic(int level) { return linear(20, level, 50); }

}  // namespace game::health_by_level
