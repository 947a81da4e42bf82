#include "game/characters/jing_wei.h"

#include "game/characters/character_motion.h"
#include "game/characters/guard_family.h"

namespace game {

namespace m = character_motion;

void jing_wei::describe(engine::class_builder<jing_wei>& b) {
  guard_fields::describe(b, "wen_hao");
  b.after("cha_kan_shi_ti_dao_ji_shi_K")
      .field("ju_bao_ji_shi_qi", &jing_wei::ju_bao_ji_shi_qi)
      .field("dian_xiang_ji_zhong_ji_shi_qi", &jing_wei::dian_xiang_ji_zhong_ji_shi_qi);
}

// The guard is the family's model: it answers a sparking box by going to have a look, and an
// accident leaves it in a pose of its own.
const guard_rules<jing_wei> jing_wei::rules_{
    .power_box_state = 7,
    .suspicion_for_cover = 6.1f,
    .radio_time = 6.0f,
    .patrol_pose = 1.0f,
    .cover_run_pose = 3.0f,
    .accident_pose = 4,
    .accident_ends_health = true,
};

void jing_wei::setup() {
  guard_family::setup(*this);
  // A corpse the level put in its mind is forgotten; a box it was told about is not.
  fa_shi_ti_K = false;
  ju_bao_ji_shi_qi = dian_xiang_ji_zhong_ji_shi_qi = 0.0f;
}

void jing_wei::step() { guard_family::step(*this); }

void jing_wei::za_si_ren() { guard_family::za_si_ren(*this); }

void jing_wei::die() {
  guard_family::die(*this);
  m::set_float(animator_, "si_wang", dang_qian_duo_bi_dian_ID == 1 ? 1.0f : dang_qian_duo_bi_dian_ID == 4 ? 4.0f : 2.0f);
}

}  // namespace game
