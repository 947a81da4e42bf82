#include "game/frontend/frontend_classes.h"

#include "engine/core/class_info.h"
#include "game/frontend/jie_mian_UI.h"
#include "game/frontend/jie_mian_guan_ka_dian_ji.h"

namespace game {

void register_frontend(engine::class_registry& classes) {
  classes.add<jie_mian_UI>("jie_mian_UI");
  classes.add<jie_mian_guan_ka_dian_ji>("jie_mian_guan_ka_dian_ji");
}

}  // namespace game
