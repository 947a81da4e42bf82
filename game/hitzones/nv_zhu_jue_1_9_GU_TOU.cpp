/*
 * Takes a hit on the heroine's body part off her health, less the armour unless the bone type is
 * 5, then notes the shot and reports the hit.
 */
#include "game/hitzones/nv_zhu_jue_1_9_GU_TOU.h"

#include "game/hitzones/hit_rules.h"

namespace game {

namespace {
using Z = nv_zhu_jue_1_9_GU_TOU;
}

void Z::describe(engine::class_builder<Z>& b) {
  b.field("gu_ge_lei_xing", &Z::gu_ge_lei_xing)
      .field("nv_zhu_jue", &Z::nv_zhu_jue)
      .field("_nv_zhu_jue_1_9", &Z::_nv_zhu_jue_1_9)
      .field("fang_yu", &Z::fang_yu)
      .op_int("ji_zhong", &Z::ji_zhong);
}

nv_zhu_jue_1_9* Z::zhu_ren() { return hit_rules::find_owner(owner(), nv_zhu_jue, _nv_zhu_jue_1_9); }

void Z::setup() { zhu_ren(); }

void Z::ji_zhong(int shang_hai) {
  nv_zhu_jue_1_9* h = zhu_ren();
  if (!h || h->yi_si_wang()) return;
  // With fang_yu 5, a hit of 20 passes 15 to lower at types 1 to 4 and 20 at type 5. Other types
  // return before the shot is noted.
  if (gu_ge_lei_xing >= 1 && gu_ge_lei_xing <= 4) hit_rules::lower(h->sheng_ming, shang_hai - fang_yu);
  else if (gu_ge_lei_xing == 5) hit_rules::lower(h->sheng_ming, shang_hai);
  else return;
  h->hit_by = mission_events::current_shot();
  hit_rules::report_hit(mission_target::heroine, gu_ge_lei_xing);
}

}  // namespace game
