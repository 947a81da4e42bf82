#include "game/hitzones/ji_chang_guai_wu_GU_TOU.h"

#include "game/hitzones/hit_rules.h"
#include "game/mission/mission_answers.h"

namespace game {

namespace {
using Z = ji_chang_guai_wu_GU_TOU;
}  // namespace

void Z::describe(engine::class_builder<Z>& b) {
  b.field("gu_ge_lei_xing", &Z::gu_ge_lei_xing)
      .field("guai_wu", &Z::guai_wu)
      .field("_ji_chang_guai_wu", &Z::_ji_chang_guai_wu)
      .op_int("ji_zhong", &Z::ji_zhong)
      .op_int("ji_zhong_YOU_JUN", &Z::ji_zhong_YOU_JUN);
}

ji_chang_guai_wu* Z::zhu_ren() { return hit_rules::find_owner(owner(), guai_wu, _ji_chang_guai_wu); }

void Z::setup() { zhu_ren(); }

void Z::ji_zhong(int shang_hai) {
  ji_chang_guai_wu* g = zhu_ren();
  if (!g || g->yi_si_wang()) return;
  if (!hit_rules::lose_by_bone(g->sheng_ming, gu_ge_lei_xing, shang_hai, 5)) return;
  g->hit_by = mission_events::current_shot();
  hit_rules::report_hit(mission_target::airfield_enemy, gu_ge_lei_xing);
  // The airfield mission keeps its own kill goal; its last target kill is shown, an explosion's is not.
  if (gu_ge_lei_xing <= 4 && g->yi_si_wang() && mission_answers::airfield_last_kill() && g->mu_biao_K &&
      hit_rules::players_shot())
    hit_rules::start_bullet_camera();
}

void Z::ji_zhong_YOU_JUN(int shang_hai) {
  ji_chang_guai_wu* g = zhu_ren();
  if (!g || g->yi_si_wang()) return;
  // The allies' fire only wears an enemy down: it does nothing to the head, and their kills are not
  // the player's to watch.
  if (gu_ge_lei_xing != 1 && !hit_rules::lose_by_bone(g->sheng_ming, gu_ge_lei_xing, shang_hai, 5)) return;
  if (gu_ge_lei_xing != 1) g->hit_by = {.who = shooter::ally};
  hit_rules::report_hit(mission_target::airfield_enemy, gu_ge_lei_xing, false, {.who = shooter::ally});
}

}  // namespace game
