#include "game/characters/zhong_jia_bing.h"

// The component references' constructor lives with the object.
#include "engine/core/object.h"


namespace game {

namespace {
using T = zhong_jia_bing;
}

void T::describe(engine::class_builder<T>& b) {
  patrol_fields::describe(b);
  b.after("ji_zhong_bu_wei").field("da_zhong_wei_zi", &T::da_zhong_wei_zi);
}

void T::setup() {
  shang_yi_ci_sheng_ming = sheng_ming;
  huo_zhe = true;
  da_zhong_wei_zi = 1;
}

}  // namespace game
