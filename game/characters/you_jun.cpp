/*
 * Places the allied soldier's own fields among those of the firing-position family and starts it
 * alive with no health change pending.
 */
#include "game/characters/you_jun.h"

// The component references' constructor lives with the object.
#include "engine/core/object.h"

namespace game {

namespace {
using T = you_jun;
}

void T::describe(engine::class_builder<T>& b) {
  fire_position_fields::describe(b);
  // The family's fields go in first, since after() names one of them as the place for what
  // follows.
  b.after("zhan_dou_wei_zi")
      .field("kai_huo_mu_biao", &T::kai_huo_mu_biao);
  b.after("zi_dan_da_dao_qiang_te_xiao_ID")
      .field("bao_xue_te_xiao", &T::bao_xue_te_xiao)
      .field("bao_xue_te_xiao_ID", &T::bao_xue_te_xiao_ID)
      .field("you_jun_te_xiao", &T::you_jun_te_xiao);
  b.after("kai_huo_jian_ge")
      .field("_AudioSource", &T::_AudioSource);
}

void T::setup() {
  shang_yi_ci_sheng_ming = sheng_ming;
  huo_zhe = true;
}

}  // namespace game
