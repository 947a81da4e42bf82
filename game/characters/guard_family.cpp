/*
 * Counter and alarm-sign updates behind the shared guard steps.
 */
#include "game/characters/guard_family.h"

#include <cmath>

#include "game/mission/tally.h"
#include "game/player/UI_wan_jia.h"

namespace game {

// Whole seconds plus one: 0.9 gives 1 and 2.4 gives 3, so a marker emits even at time 0.
float guard_family::marker_rate(float seconds) { return std::trunc(seconds) + 1.0f; }

void guard_family::count_accident_kill() {
  tally::campaign(&campaign_counter_values::yi_wai_ji_sha_shu_liang);
}

void guard_family::count_moving_kill() {
  tally::campaign(&campaign_counter_values::yi_dong_ji_sha_shu_liang);
}

void guard_family::count_kill() {
  // The explicit -1 takes one from the living; the next call uses the default amount.
  tally::campaign(&campaign_counter_values::huo_zhe_jing_wei, -1);
  tally::campaign(&campaign_counter_values::ji_sha_shu_liang);
}

void guard_family::report_found() {
  tally::campaign(&campaign_counter_values::you_ren_fa_xian_le);
}

void guard_family::drop_alarm_sign() { UI_wan_jia::bao_jing_shu_liang -= 1; }

void guard_family::raise_alarm_sign() { UI_wan_jia::bao_jing_shu_liang += 1; }

}  // namespace game
