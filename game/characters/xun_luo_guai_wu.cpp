#include "game/characters/xun_luo_guai_wu.h"

#include "engine/core/object.h"  // the component references' constructor
#include "game/characters/health_by_level.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
using T = xun_luo_guai_wu;
}

const patrol_rules T::rules_{
    .corpse_holds_countdown = false,
    .hurt_time_head = 4.0f,
    .hurt_time_body = 4.0f,
};

void T::describe(engine::class_builder<T>& b) {
  patrol_fields::describe(b);
  b.after("mu_biao_K").field("SI_WANG", &T::SI_WANG);
}

void T::setup() {
  sheng_ming = health_by_level::soldier(dan_li::dang_qian_guan_ka, sheng_ming);
  patrol_family::setup(*this);
  if (!SI_WANG) return;
  // A body placed by the level is scenery: it was never one of the living, so nothing counts its
  // fall, and the manager's search for the living already finds it among the corpses.
  sheng_ming = shang_yi_ci_sheng_ming = 0;
  huo_zhe = false;
  character_motion::agent_on(agent_, false);
  patrol_family::lie_down(*this);
}

void T::step() { patrol_family::step(*this); }

}  // namespace game
