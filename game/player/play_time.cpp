/*
 * Decides from two shared flags, read afresh on each call, whether the frame's time counts for
 * play's timers.
 */
#include "game/player/play_time.h"

#include "game/player/UI_wan_jia.h"
#include "game/state/dan_li.h"

namespace game {

bool panel_holds_play() { return dan_li::kai_qi_jie_mian_cao_zuo && !UI_wan_jia::kill_froze_play; }

float play_time(float frame_time) { return panel_holds_play() ? 0.0f : frame_time; }

}  // namespace game
