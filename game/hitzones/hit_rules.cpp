#include "game/hitzones/hit_rules.h"

#include "game/mission/GM_gong_chang.h"
#include "game/mission/GM_he_bian.h"
#include "game/player/UI_wan_jia.h"
#include "game/state/dan_li.h"

namespace game::hit_rules {

bool kill_camera_condition() {
  return GM_he_bian::ji_sha_jie_shu_shu_liang < 2 || GM_gong_chang::ji_sha_jie_shu_shu_liang <= 1;
}

void start_bullet_camera() {
  // Only a freeze this kill put on is the bullet camera's to lift; a panel already up stays up.
  if (!dan_li::kai_qi_jie_mian_cao_zuo) UI_wan_jia::kill_froze_play = true;
  dan_li::kai_qi_jie_mian_cao_zuo = true;
  UI_wan_jia::ji_sha_shi_ke_K = true;
}

}  // namespace game::hit_rules
