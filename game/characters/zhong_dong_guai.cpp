/*
 * Lists the contact's two own fields behind the shared story-walker ones and starts it alive, with
 * matching health values.
 */
#include "game/characters/zhong_dong_guai.h"

namespace game {

namespace {
using T = zhong_dong_guai;
}

void T::describe(engine::class_builder<T>& b) {
  story_walker_fields::describe(b);
  b.field("baio_jing_K", &T::baio_jing_K)
      .field("QI_CHE_DE_MO_XING", &T::QI_CHE_DE_MO_XING);
}

void T::setup() {
  shang_yi_ci_sheng_ming = sheng_ming;
  huo_zhe = true;
}

}  // namespace game
