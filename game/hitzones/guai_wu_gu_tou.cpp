/*
 * Passes hits on a body part to either of two owner kinds, a xun_luo_guai_wu or, failing that, a
 * guai_wu_JIAO_ben. Both lose health by bone from any shooter, but only shots not fired by an ally
 * or attacker set the struck part and are reported.
 */
#include "game/hitzones/guai_wu_gu_tou.h"

#include "game/hitzones/hit_rules.h"

namespace game {

namespace {
using Z = guai_wu_gu_tou;
}

void Z::describe(engine::class_builder<Z>& b) {
  b.field("gu_ge_lei_xing", &Z::gu_ge_lei_xing)
      .field("guai_wu", &Z::guai_wu)
      .field("_xun_luo_guai_wu", &Z::_xun_luo_guai_wu)
      .op_int("ji_zhong", &Z::ji_zhong);
}

xun_luo_guai_wu* Z::zhu_ren() { return hit_rules::find_owner(owner(), guai_wu, _xun_luo_guai_wu); }

void Z::setup() {
  // A failed first search leaves guai_wu as it was, so an empty one still lets the second search
  // climb the parents.
  if (!zhu_ren()) hit_rules::find_owner(owner(), guai_wu, script_owner_);
}

void Z::ji_zhong(int shang_hai) {
  xun_luo_guai_wu* g = zhu_ren();
  if (!g) {
    if (auto* script = hit_rules::find_owner(owner(), guai_wu, script_owner_)) hit_script(*script, shang_hai);
    return;
  }
  if (g->yi_si_wang()) return;
  if (!hit_rules::lose_by_bone(g->sheng_ming, gu_ge_lei_xing, shang_hai, 5)) return;
  if (g->dao_xia()) g->hit_by = mission_events::current_shot();
  // Stands after the health loss on purpose: another shooter's bullet hurts but goes no further.
  if (hit_rules::other_shooter()) return;
  // The death variant: 2 falls from a head hit, 3 from any other.
  g->ji_zhong_bu_wei = gu_ge_lei_xing == 1 ? 2 : 3;
  hit_rules::report_hit(mission_target::patrol, gu_ge_lei_xing);
  if (g->dao_xia() && g->mu_biao_K && hit_rules::kill_camera_condition()) hit_rules::start_bullet_camera();
}

void Z::hit_script(guai_wu_JIAO_ben& g, int shang_hai) {
  // A script owner with health 1 or less takes no more hits.
  if (!g.huo_zhe || g.sheng_ming < 2) return;
  if (!hit_rules::lose_by_bone(g.sheng_ming, gu_ge_lei_xing, shang_hai, 5)) return;
  if (hit_rules::other_shooter()) return;
  g.ji_zhong_bu_wei = gu_ge_lei_xing == 1 ? 2 : 3;
  hit_rules::report_hit(mission_target::patrol, gu_ge_lei_xing);
}

}  // namespace game
