/*
 * Takes a hit on an armoured soldier's body part off his health and, unless another shooter fired
 * it, stores the part and reports the hit.
 */
#include "game/hitzones/zhong_jia_bing_GU_TOU.h"

#include "game/hitzones/hit_rules.h"

namespace game {

namespace {
using Z = zhong_jia_bing_GU_TOU;
}

void Z::describe(engine::class_builder<Z>& b) {
  b.field("gu_ge_lei_xing", &Z::gu_ge_lei_xing)
      .field("zhong_jia_bing", &Z::zhong_jia_bing)
      .field("_zhong_jia_bing", &Z::_zhong_jia_bing)
      .field("fang_yu", &Z::fang_yu)
      .op_int("ji_zhong", &Z::ji_zhong);
}

// The member zhong_jia_bing hides the class of that name, hence the game:: prefix.
game::zhong_jia_bing* Z::zhu_ren() { return hit_rules::find_owner(owner(), zhong_jia_bing, _zhong_jia_bing); }

void Z::setup() { zhu_ren(); }

void Z::ji_zhong(int shang_hai) {
  game::zhong_jia_bing* s = zhu_ren();
  if (!s || s->yi_si_wang()) return;
  if (gu_ge_lei_xing >= 1 && gu_ge_lei_xing <= 4) hit_rules::lower(s->sheng_ming, shang_hai - fang_yu);
  else if (gu_ge_lei_xing == 5) hit_rules::lower(s->sheng_ming, shang_hai);
  else return;
  // Asked after the health is lowered, so the shot that brings him down is noted, while one he
  // survives leaves hit_by as it was.
  if (s->dao_xia()) s->hit_by = mission_events::current_shot();
  if (hit_rules::other_shooter()) return;
  // The soldier's hurt pose lasts longer after a head hit.
  s->da_zhong_wei_zi = gu_ge_lei_xing;
  hit_rules::report_hit(mission_target::heavy_soldier, gu_ge_lei_xing);
}

}  // namespace game
