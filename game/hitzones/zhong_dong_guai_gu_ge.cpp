/*
 * Passes a hit on the contact's body part to the shared bone rule, then keeps the part, the report
 * and the bullet camera for hits that other_shooter does not claim.
 */
#include "game/hitzones/zhong_dong_guai_gu_ge.h"

#include "game/hitzones/hit_rules.h"

namespace game {

namespace {
using Z = zhong_dong_guai_gu_ge;
}

void Z::describe(engine::class_builder<Z>& b) {
  b.field("gu_ge_lei_xing", &Z::gu_ge_lei_xing)
      .field("guai_wu", &Z::guai_wu)
      .field("_zhong_dong_guai", &Z::_zhong_dong_guai)
      .op_int("ji_zhong", &Z::ji_zhong);
}

zhong_dong_guai* Z::zhu_ren() { return hit_rules::find_owner(owner(), guai_wu, _zhong_dong_guai); }

void Z::setup() { zhu_ren(); }

void Z::ji_zhong(int shang_hai) {
  zhong_dong_guai* g = zhu_ren();
  if (!g || g->yi_si_wang()) return;
  if (!hit_rules::lose_by_bone(g->sheng_ming, gu_ge_lei_xing, shang_hai, 5)) return;
  // Noted before the other_shooter test, so another shooter's hit is still on record in hit_by.
  g->hit_by = mission_events::current_shot();
  if (hit_rules::other_shooter()) return;
  // A head hit is stored as 2 and the other parts as 3; the officer's zone stores 1 for the head.
  g->ji_zhong_bu_wei = gu_ge_lei_xing == 1 ? 2 : 3;
  hit_rules::report_hit(mission_target::contact, gu_ge_lei_xing);
  // An explosion's kill is not shown in the bullet camera.
  if (gu_ge_lei_xing <= 4 && g->yi_si_wang() && hit_rules::kill_camera_condition()) hit_rules::start_bullet_camera();
}

}  // namespace game
