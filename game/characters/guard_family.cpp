#include "game/characters/guard_family.h"

#include <cmath>

#include "game/mission/GM_HB.h"
#include "game/mission/GM_YS.h"
#include "game/player/UI_wan_jia.h"

namespace game {

float guard_family::marker_rate(float seconds) { return std::trunc(seconds) + 1.0f; }

void guard_family::count_accident_kill() {
  GM_HB::yi_wai_ji_sha_shu_liang += 1;
  GM_YS::yi_wai_ji_sha_shu_liang += 1;
}

void guard_family::count_moving_kill() {
  GM_HB::yi_dong_ji_sha_shu_liang += 1;
  GM_YS::yi_dong_ji_sha_shu_liang += 1;
}

void guard_family::count_kill() {
  GM_YS::huo_zhe_jing_wei -= 1;
  GM_YS::ji_sha_shu_liang += 1;
  GM_HB::huo_zhe_jing_wei -= 1;
  GM_HB::ji_sha_shu_liang += 1;
}

void guard_family::report_found() {
  GM_HB::you_ren_fa_xian_le = true;
  GM_YS::you_ren_fa_xian_le = true;
}

void guard_family::drop_alarm_sign() { UI_wan_jia::bao_jing_shu_liang -= 1; }

void guard_family::raise_alarm_sign() { UI_wan_jia::bao_jing_shu_liang += 1; }

}  // namespace game
