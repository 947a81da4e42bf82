/*
 * Turns a hit on one body part into health loss for the P_T_guai_wu_1_9 it belongs to. ji_zhong
 * finds the owner, skips a dead one, applies the loss by bone, then marks the shot, reports it and
 * may start the bullet camera.
 */
#include "game/hitzones/P_T_guai_wu_1_9_gu_ge.h"

#include "game/hitzones/hit_rules.h"

namespace game {

namespace {
using Z = P_T_guai_wu_1_9_gu_ge;
}

void Z::describe(engine::class_builder<Z>& b) {
  b.field("gu_ge_lei_xing", &Z::gu_ge_lei_xing)
      .field("guai_wu", &Z::guai_wu)
      .field("_P_T_guai_wu_1_9", &Z::_P_T_guai_wu_1_9)
      .op_int("ji_zhong", &Z::ji_zhong);
}

P_T_guai_wu_1_9* Z::zhu_ren() { return hit_rules::find_owner(owner(), guai_wu, _P_T_guai_wu_1_9); }

void Z::setup() { zhu_ren(); }

void Z::ji_zhong(int shang_hai) {
  P_T_guai_wu_1_9* g = zhu_ren();
  if (!g || g->yi_si_wang()) return;
  if (!hit_rules::lose_by_bone(g->sheng_ming, gu_ge_lei_xing, shang_hai, 5)) return;
  // A bullet knocks the soldier out of its combat pose; an explosion does not.
  if (gu_ge_lei_xing <= 4) g->zhan_dou_dong_zuo = 0;
  g->hit_by = mission_events::current_shot();
  hit_rules::report_hit(mission_target::street_enemy, gu_ge_lei_xing);
  // The owner was alive at the top, so being dead here means this hit killed it.
  if (gu_ge_lei_xing <= 4 && g->yi_si_wang() && hit_rules::kill_camera_condition() && hit_rules::players_shot())
    hit_rules::start_bullet_camera();
}

}  // namespace game
