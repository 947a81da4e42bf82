#include "game/characters/TU_guai_wu__zhu_yao_mu_biao.h"

#include "game/characters/character_motion.h"
#include "game/characters/guard_family.h"

namespace game {

namespace {
using T = TU_guai_wu__zhu_yao_mu_biao;
namespace m = character_motion;
}

void T::describe(engine::class_builder<T>& b) {
  b.field("mu_biao", &T::mu_biao)
      .field("NAN_NV", &T::NAN_NV)
      .field("dai_ji_dong_hua_ID", &T::dai_ji_dong_hua_ID)
      .field("miao_zhun", &T::miao_zhun)
      .field("dao_da_wei_zi_deng_dai_shi_jian", &T::dao_da_wei_zi_deng_dai_shi_jian)
      .field("dao_da_wei_zi_deng_dai_ji_shi_qi", &T::dao_da_wei_zi_deng_dai_ji_shi_qi);
  guard_fields::describe(b, "wem_hao");
}

// Against the guard: a sparking box only makes it stop and stare, it runs for cover at a suspicion of
// 6 rather than above it, radios for longer from there, and it has no accident pose of its own (it
// falls as in the open; its health is the prop's to set).
const guard_rules<T> T::rules_{
    .power_box_state = 2,
    .suspicion_for_cover = 6.0f,
    .radio_time = 8.0f,
    .patrol_pose = 2.0f,
    .cover_run_pose = 1.0f,
    .accident_pose = 2,
    .accident_ends_health = false,
};

void T::setup() {
  guard_family::setup(*this);
  // Power boxes mean nothing to it until one sparks in play; a corpse the level put in its mind stays.
  dian_xiang_ji_zhong_K = false;
  dao_da_wei_zi_deng_dai_ji_shi_qi = 0.0f;
  m::show(miao_zhun, mu_biao);
}

void T::step() { guard_family::step(*this); }

void T::za_si_ren() { guard_family::za_si_ren(*this); }

void T::die() {
  guard_family::die(*this);
  m::show(miao_zhun, false);
  m::set_float(animator_, "si_wang", dang_qian_duo_bi_dian_ID == 1 ? 1.0f : 2.0f);
}

}  // namespace game
