/*
 * Each answer reads a manager's static counter at the moment of the call and keeps nothing, so
 * asking before an event is counted may give a different answer from asking after it.
 */
#include "game/mission/mission_answers.h"

#include "game/mission/GM_HB.h"
#include "game/mission/GM_gong_chang.h"
#include "game/mission/GM_he_bian.h"
#include "game/mission/GM_ji_chang.h"

namespace game::mission_answers {

bool river_or_factory_last_kill() {
  return GM_he_bian::ji_sha_jie_shu_shu_liang < 2 || GM_gong_chang::ji_sha_jie_shu_shu_liang <= 1;
}

bool airfield_last_kill() { return GM_ji_chang::ji_sha_jie_shu_shu_liang <= 1; }

bool contact_at_meeting_point() { return GM_he_bian::zhong_dong_dao_wei_K; }

int campaign_headshot_kills() { return GM_HB::bao_tou_shu_liang; }

int campaign_kills() { return GM_HB::ji_sha_shu_liang; }

}  // namespace game::mission_answers
