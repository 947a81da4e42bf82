/*
 * Applies hits on a body part to its high guard and reports the kill once. setup arms huo_zhe, and
 * the first lethal hit through this zone clears it.
 */
#include "game/hitzones/jin_wei_GAO_KONG_gu_ge.h"

#include "game/hitzones/hit_rules.h"

namespace game {

namespace {
using Z = jin_wei_GAO_KONG_gu_ge;
}

void Z::describe(engine::class_builder<Z>& b) {
  b.field("gu_ge_lei_xing", &Z::gu_ge_lei_xing)
      .field("jin_wei_GAO_KONG", &Z::jin_wei_GAO_KONG)
      .field("_jin_wei_GAO_KONG", &Z::_jin_wei_GAO_KONG)
      .field("huo_zhe", &Z::huo_zhe)
      .op_int("ji_zhong", &Z::ji_zhong);
}

game::jin_wei_GAO_KONG* Z::zhu_ren() { return hit_rules::find_owner(owner(), jin_wei_GAO_KONG, _jin_wei_GAO_KONG); }

void Z::setup() {
  zhu_ren();
  huo_zhe = true;
}

void Z::ji_zhong(int shang_hai) {
  // The member jin_wei_GAO_KONG hides the type of the same name here, so the type needs its
  // namespace.
  game::jin_wei_GAO_KONG* g = zhu_ren();
  if (!g || g->yi_si_wang()) return;
  if (!hit_rules::lose_by_bone(g->sheng_ming, gu_ge_lei_xing, shang_hai, 3)) return;
  g->hit_by = mission_events::current_shot();
  // The high guard's own death says only that it is gone; its zone reports the kill.
  if (!huo_zhe || !g->yi_si_wang()) return;
  // A hit that leaves the guard alive returns above, so the flag stays armed for the kill.
  huo_zhe = false;
  hit_rules::report_lethal_hit(mission_target::high_guard, gu_ge_lei_xing);
}

}  // namespace game
