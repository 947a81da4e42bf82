/*
 * Helpers behind the guard family's shared steps: marker rates, mission reports and the alarm-sign
 * count.
 */
#include "game/characters/guard_family.h"

#include <cmath>

#include "game/player/UI_wan_jia.h"

namespace game {

// Grows in whole steps: 0.9 seconds gives 1, 2.3 gives 3.
float guard_family::marker_rate(float seconds) { return std::trunc(seconds) + 1.0f; }

void guard_family::report(mission_event_kind kind, mission_target target, shot_mark by, bool moving) {
  mission_events::report({.kind = kind, .target = target, .by = by, .moving = moving});
}

void guard_family::drop_alarm_sign() { UI_wan_jia::bao_jing_shu_liang -= 1; }

void guard_family::raise_alarm_sign() { UI_wan_jia::bao_jing_shu_liang += 1; }

}  // namespace game
