#include "game/frontend/frontend_classes.h"

#include "engine/core/class_info.h"
#include "game/frontend/jie_mian_UI.h"
#include "game/frontend/jie_mian_guan_ka_dian_ji.h"
#include "game/frontend/settings_panel.h"

namespace game {

void register_frontend(engine::class_registry& classes) {
  classes.add<jie_mian_UI>("jie_mian_UI");
  classes.add<jie_mian_guan_ka_dian_ji>("jie_mian_guan_ka_dian_ji");
  classes.add<settings_panel>("settings_panel");
}

}  // namespace game
