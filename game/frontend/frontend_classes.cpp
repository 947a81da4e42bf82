/*
 * Makes the menu's component classes known to the engine by name, together with the two static
 * flags of jie_mian_UI and the way to reset them.
 */
#include "game/frontend/frontend_classes.h"

#include "engine/core/class_info.h"
#include "engine/services/statics_registry.h"
#include "game/frontend/jie_mian_UI.h"
#include "game/frontend/jie_mian_guan_ka_dian_ji.h"
#include "game/frontend/rifle_card.h"
#include "game/frontend/scheme_text.h"
#include "game/frontend/settings_panel.h"
#include "game/frontend/te_bie_xing_dong_UI.h"

namespace game {

void register_frontend(engine::class_registry& classes, engine::statics_registry& statics) {
  classes.add<jie_mian_UI>("jie_mian_UI");
  classes.add<jie_mian_guan_ka_dian_ji>("jie_mian_guan_ka_dian_ji");
  classes.add<settings_panel>("settings_panel");
  classes.add<scheme_text>("scheme_text");
  classes.add<rifle_card>("rifle_card");
  classes.add<te_bie_xing_dong_UI>("te_bie_xing_dong_UI");
  // These two belong to the class and not to an instance, so describe() does not list them and
  // they are registered here.
  statics.add("jie_mian_UI",
              {engine::make_static_field("kan_wan_guang_gao_huo_de_jiang_li", &jie_mian_UI::kan_wan_guang_gao_huo_de_jiang_li),
               engine::make_static_field("sheng_li_fan_hui_K", &jie_mian_UI::sheng_li_fan_hui_K)});
  // A static added above needs its starting value here too, or a reset would leave it as it was.
  statics.add_reset([] {
    jie_mian_UI::kan_wan_guang_gao_huo_de_jiang_li = false;
    jie_mian_UI::sheng_li_fan_hui_K = false;
  });
}

}  // namespace game
