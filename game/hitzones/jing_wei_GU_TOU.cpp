#include "game/hitzones/jing_wei_GU_TOU.h"

#include "game/hitzones/hit_rules.h"

namespace game {

void jing_wei_GU_TOU::describe(engine::class_builder<jing_wei_GU_TOU>& b) {
  b.field("gu_ge_lei_xing", &jing_wei_GU_TOU::gu_ge_lei_xing)
      .field("jin_wei_", &jing_wei_GU_TOU::jin_wei_)
      .field("_jing_wei", &jing_wei_GU_TOU::_jing_wei)
      .field("huo_zhe", &jing_wei_GU_TOU::huo_zhe)
      .op_int("ji_zhong", &jing_wei_GU_TOU::ji_zhong);
}

jing_wei* jing_wei_GU_TOU::zhu_ren() { return hit_rules::find_owner(owner(), jin_wei_, _jing_wei); }

void jing_wei_GU_TOU::setup() {
  zhu_ren();
  huo_zhe = true;
}

void jing_wei_GU_TOU::ji_zhong(int shang_hai) {
  jing_wei* g = zhu_ren();
  if (!g || g->yi_si_wang()) return;
  if (!hit_rules::lose_by_bone(g->sheng_ming, gu_ge_lei_xing, shang_hai, 3)) return;
  g->hit_by = mission_events::current_shot();
  // The guard reports its own death; the zone adds only what the guard cannot tell: the bone of the
  // bullet that brought it down.
  if (!huo_zhe || !g->yi_si_wang()) return;
  huo_zhe = false;
  hit_rules::report_lethal_hit(mission_target::guard, gu_ge_lei_xing, g->yi_dong_zhong > 0.1f && g->shi_fou_yi_dong);
}

}  // namespace game
