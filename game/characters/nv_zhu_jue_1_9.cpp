/*
 * Declares the heroine's own fields among the family's and, in setup(), makes the last-seen health
 * and enemy count equal to the current ones.
 */
#include "game/characters/nv_zhu_jue_1_9.h"

// The component references' constructor lives with the object.
#include "engine/core/object.h"

namespace game {

namespace {
using T = nv_zhu_jue_1_9;
}

void T::describe(engine::class_builder<T>& b) {
  fire_position_fields::describe(b);
  b.after("zhan_dou_wei_zi")
      .field("di_ren", &T::di_ren)
      .field("di_ren_shu_liang", &T::di_ren_shu_liang)
      .field("shang_yi_ci_di_ren_shu_liang", &T::shang_yi_ci_di_ren_shu_liang);
  b.after("kai_huo_jian_ge")
      .field("_AudioSource", &T::_AudioSource)
      .field("_AudioSource_ID", &T::_AudioSource_ID);
}

void T::setup() {
  // With 400 set by the level, both health values start at 400, not at the constructor's 500.
  shang_yi_ci_sheng_ming = sheng_ming;
  shang_yi_ci_di_ren_shu_liang = di_ren_shu_liang;
  huo_zhe = true;
}

}  // namespace game
