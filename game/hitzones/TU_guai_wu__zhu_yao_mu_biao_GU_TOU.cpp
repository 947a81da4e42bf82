/*
 * Applies hits on a body part to its TU_guai_wu__zhu_yao_mu_biao and reports only the hit that
 * kills. The huo_zhe flag, armed in setup, limits this zone to one kill report.
 */
#include "game/hitzones/TU_guai_wu__zhu_yao_mu_biao_GU_TOU.h"

#include "game/hitzones/hit_rules.h"

namespace game {

namespace {
using Z = TU_guai_wu__zhu_yao_mu_biao_GU_TOU;
}

void Z::describe(engine::class_builder<Z>& b) {
  b.field("gu_ge_lei_xing", &Z::gu_ge_lei_xing)
      .field("TU_guai_wu", &Z::TU_guai_wu)
      .field("_TU_guai_wu__zhu_yao_mu_biao", &Z::_TU_guai_wu__zhu_yao_mu_biao)
      .field("huo_zhe", &Z::huo_zhe)
      .op_int("ji_zhong", &Z::ji_zhong);
}

TU_guai_wu__zhu_yao_mu_biao* Z::zhu_ren() {
  return hit_rules::find_owner(owner(), TU_guai_wu, _TU_guai_wu__zhu_yao_mu_biao);
}

void Z::setup() {
  zhu_ren();
  huo_zhe = true;
}

void Z::ji_zhong(int shang_hai) {
  TU_guai_wu__zhu_yao_mu_biao* t = zhu_ren();
  if (!t || t->yi_si_wang()) return;
  // Bones 1 to 3 pass: 100 damage costs 100, 80 or 50 health. Any other bone returns before the
  // shot is recorded.
  if (!hit_rules::lose_by_bone(t->sheng_ming, gu_ge_lei_xing, shang_hai, 3)) return;
  t->hit_by = mission_events::current_shot();
  if (!huo_zhe || !t->yi_si_wang()) return;
  huo_zhe = false;
  // Counts as moving only when yi_dong_zhong is above 0.1 and shi_fou_yi_dong is set.
  hit_rules::report_lethal_hit(t->mu_biao ? mission_target::main_target : mission_target::high_value_target,
                               gu_ge_lei_xing, t->yi_dong_zhong > 0.1f && t->shi_fou_yi_dong);
  // A secondary high-value target falls without ceremony; only the mission's main target is shown.
  if (t->mu_biao) hit_rules::start_bullet_camera();
}

}  // namespace game
