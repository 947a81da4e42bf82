#include "game/characters/xun_luo_guai_wu.h"

#include "engine/core/object.h"  // the component references' constructor
#include "game/characters/health_by_level.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
using T = xun_luo_guai_wu;
}

void T::describe(engine::class_builder<T>& b) {
  patrol_fields::describe(b);
  b.after("mu_biao_K").field("SI_WANG", &T::SI_WANG);
}

void T::setup() {
  sheng_ming = health_by_level::soldier(dan_li::dang_qian_guan_ka, sheng_ming);
  shang_yi_ci_sheng_ming = sheng_ming;
  huo_zhe = true;
  // A pre-placed corpse dies in its first frame and counts as a kill.
  if (SI_WANG) sheng_ming = 0;
}

}  // namespace game
