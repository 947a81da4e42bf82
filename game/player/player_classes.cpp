/*
 * Makes the player components known to the engine by name, publishes their shared static fields
 * and supplies the reset that puts those statics back. It also gives callers outside the rig a way
 * to aim it without holding a reference.
 */
#include "game/player/player_classes.h"

#include "engine/core/field.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/game_classes.h"
#include "game/player/UI_wan_jia.h"
#include "game/player/ju_ji_dong_hua_jie_shu.h"
#include "game/player/zi_dan.h"

namespace game {

void register_player(engine::class_registry& classes, engine::statics_registry& statics) {
  classes.add<UI_wan_jia>("UI_wan_jia");
  classes.add<zi_dan>("zi_dan");
  classes.add<ju_ji_dong_hua_jie_shu>("ju_ji_dong_hua_jie_shu");
  statics.add("UI_wan_jia", {engine::make_static_field("ji_sha_shi_ke_K", &UI_wan_jia::ji_sha_shi_ke_K),
                             engine::make_static_field("bao_jing_shu_liang", &UI_wan_jia::bao_jing_shu_liang)});
  statics.add("ju_ji_dong_hua_jie_shu",
              {engine::make_static_field("dong_hua_jie_shu", &ju_ji_dong_hua_jie_shu::dong_hua_jie_shu)});
  // Statics belong to no object, so no component's construction restores them; a new one needs its
  // line here too.
  statics.add_reset([] {
    UI_wan_jia::ji_sha_shi_ke_K = false;
    UI_wan_jia::kill_froze_play = false;
    UI_wan_jia::bao_jing_shu_liang = 0;
    ju_ji_dong_hua_jie_shu::dong_hua_jie_shu = false;
  });
}

bool look_at(engine::world& w, engine::vec3 target) {
  UI_wan_jia* rig = w.current_scene().find_component<UI_wan_jia>();
  // False when the scene has no rig; otherwise the rig's own answer.
  return rig && rig->aim_at(target);
}

}  // namespace game
