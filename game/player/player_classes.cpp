#include "game/player/player_classes.h"

#include "engine/core/field.h"
#include "engine/core/world.h"
#include "game/game_classes.h"
#include "game/player/UI_wan_jia.h"

namespace game {

void register_player(engine::class_registry& classes, engine::statics_registry& statics) {
  classes.add<UI_wan_jia>("UI_wan_jia");
  statics.add("UI_wan_jia", {engine::make_static_field("ji_sha_shi_ke_K", &UI_wan_jia::ji_sha_shi_ke_K),
                             engine::make_static_field("bao_jing_shu_liang", &UI_wan_jia::bao_jing_shu_liang)});
  statics.add_reset([] {
    UI_wan_jia::ji_sha_shi_ke_K = false;
    UI_wan_jia::bao_jing_shu_liang = 0;
  });
}

bool look_at(engine::world& /*w*/, engine::vec3 /*target*/) { return false; }

}  // namespace game
