/*
 * Turns a hit on one of the officer's body parts into lost health. ji_zhong finds the owner
 * through zhu_ren, picks the armour share by bone type, then records and reports the hit. Health
 * is lowered first because the camera test at the end reads the result.
 */
#include "game/hitzones/jun_guan_GU_TOU.h"

#include "game/hitzones/hit_rules.h"

namespace game {

namespace {
using Z = jun_guan_GU_TOU;

// The body armour stops more than its own value: 1.2 times it on the chest, 1.5 times lower down.
int armour_term(int a, float share) { return engine::to_int_toward_zero(static_cast<float>(a) * share + static_cast<float>(a)); }
}  // namespace

void Z::describe(engine::class_builder<Z>& b) {
  b.field("gu_ge_lei_xing", &Z::gu_ge_lei_xing)
      .field("jun_guan", &Z::jun_guan)
      .field("_zhu_yao_mu_biao_guai", &Z::_zhu_yao_mu_biao_guai)
      .field("fang_yu", &Z::fang_yu)
      .op_int("ji_zhong", &Z::ji_zhong);
}

zhu_yao_mu_biao_guai* Z::zhu_ren() { return hit_rules::find_owner(owner(), jun_guan, _zhu_yao_mu_biao_guai); }

void Z::setup() { zhu_ren(); }

// With fang_yu 10, a hit of 50 passes 50 to lower at types 1 and 5, 38 at type 2 and 35 at types 3
// and 4.
void Z::ji_zhong(int shang_hai) {
  zhu_yao_mu_biao_guai* g = zhu_ren();
  if (!g || g->yi_si_wang()) return;
  switch (gu_ge_lei_xing) {
    case 1:
    case 5: hit_rules::lower(g->sheng_ming, shang_hai); break;
    case 2: hit_rules::lower(g->sheng_ming, shang_hai - armour_term(fang_yu, 0.2f)); break;
    case 3:
    case 4: hit_rules::lower(g->sheng_ming, shang_hai - armour_term(fang_yu, 0.5f)); break;
    default: return;
  }
  g->ji_zhong_bu_wei = gu_ge_lei_xing == 1 ? 1 : 3;
  g->hit_by = mission_events::current_shot();
  hit_rules::report_hit(mission_target::officer, gu_ge_lei_xing);
  // An officer already down returned at the top, so yi_si_wang can be true here only through this
  // hit.
  if (g->yi_si_wang() && hit_rules::players_shot() && hit_rules::kill_camera_condition()) hit_rules::start_bullet_camera();
}

}  // namespace game
