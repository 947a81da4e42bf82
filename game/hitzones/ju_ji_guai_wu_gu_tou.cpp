#include "game/hitzones/ju_ji_guai_wu_gu_tou.h"

#include "engine/components/animator.h"
#include "game/hitzones/hit_rules.h"

namespace game {

namespace {
using Z = ju_ji_guai_wu_gu_tou;
}

void Z::describe(engine::class_builder<Z>& b) {
  b.field("gu_ge_lei_xing", &Z::gu_ge_lei_xing)
      .field("guai_wu", &Z::guai_wu)
      .field("_ju_ji_shou", &Z::_ju_ji_shou)
      .op_int("ji_zhong", &Z::ji_zhong);
}

ju_ji_shou* Z::zhu_ren() { return hit_rules::find_owner(owner(), guai_wu, _ju_ji_shou); }

void Z::setup() { zhu_ren(); }

void Z::ji_zhong(int shang_hai) {
  ju_ji_shou* s = zhu_ren();
  if (!s) return;
  // No dead-owner guard here: a corpse still takes bullets and they count as hits, but only the hit
  // that brings the sniper down counts its kill and shows the bullet camera.
  const bool was_standing = !s->yi_si_wang();
  if (!hit_rules::lose_by_bone(s->sheng_ming, gu_ge_lei_xing, shang_hai, 5)) return;
  s->ji_zhong_bu_wei = gu_ge_lei_xing;
  s->hit_by = mission_events::current_shot();
  hit_rules::report_hit(mission_target::enemy_sniper, gu_ge_lei_xing, !was_standing);
  const bool brought_down = was_standing && s->yi_si_wang();
  if (brought_down) hit_rules::report_lethal_hit(mission_target::enemy_sniper, gu_ge_lei_xing);
  if (brought_down && hit_rules::players_shot() && hit_rules::kill_camera_condition()) hit_rules::start_bullet_camera();
  // The hurt pose shows at once, before the sniper's own step notices the hit.
  if (gu_ge_lei_xing >= 2 && gu_ge_lei_xing <= 4 && !s->yi_si_wang()) {
    if (auto* anim = guai_wu ? guai_wu->get<engine::animator>() : nullptr) anim->set_int("dong_hua", 2);
  }
}

}  // namespace game
