/*
 * Takes a hit on an ally's body part off the ally's health, with a floor of 1 under the armoured
 * types, then notes the shot and reports the hit.
 */
#include "game/hitzones/you_jun_GU_GE.h"

#include <algorithm>

#include "game/hitzones/hit_rules.h"

namespace game {

namespace {
using Z = you_jun_GU_GE;
}

void Z::describe(engine::class_builder<Z>& b) {
  b.field("gu_ge_lei_xing", &Z::gu_ge_lei_xing)
      .field("you_jun", &Z::you_jun)
      .field("_you_jun", &Z::_you_jun)
      .field("fang_yu", &Z::fang_yu)
      .op_int("ji_zhong", &Z::ji_zhong);
}

// The game:: prefix is needed because the member you_jun hides the class of the same name.
game::you_jun* Z::zhu_ren() { return hit_rules::find_owner(owner(), you_jun, _you_jun); }

void Z::setup() { zhu_ren(); }

// With fang_yu 10, a hit of 8 at type 2 gives max(-2, 1), so 1 comes off; at type 5 the full 8
// does.
void Z::ji_zhong(int shang_hai) {
  game::you_jun* a = zhu_ren();
  if (!a || a->yi_si_wang()) return;
  // However good the armour, an ally feels every bullet: at least 1 comes off.
  if (gu_ge_lei_xing >= 1 && gu_ge_lei_xing <= 4) hit_rules::lower(a->sheng_ming, std::max(shang_hai - fang_yu, 1));
  else if (gu_ge_lei_xing == 5) hit_rules::lower(a->sheng_ming, shang_hai);
  else return;
  a->hit_by = mission_events::current_shot();
  hit_rules::report_hit(mission_target::ally, gu_ge_lei_xing);
}

}  // namespace game
