#include "game/game_classes.h"

#include "engine/scene/world.h"
#include "game/ads/ad_classes.h"
#include "game/ads/ad_settings.h"
#include "game/characters/character_classes.h"
#include "game/frontend/frontend_classes.h"
#include "game/hitzones/hitzone_classes.h"
#include "game/mission/mission_table.h"
#include "game/mission/mission_tallies.h"
#include "game/player/player_classes.h"
#include "game/props/prop_classes.h"
#include "game/state/dan_li.h"
#include "game/state/game_world.h"
#include "game/state/progress_load.h"
#include "game/state/state_classes.h"

namespace game {

void register_game(engine::class_registry& classes, engine::statics_registry& statics) {
  // The tags the game looks objects up by: characters living and dead, body parts, props, the ground.
  for (const char* tag : {"jin_wei", "te_shu_ren", "ren_G", "guai_wu", "you_jun", "fei_ji", "guai_wu_si_wang", "ren",
                          "ren_T", "di_mian", "yi_wai_wu"})
    classes.declare_tag(tag);
  // The animator parameters every character's animator takes, whatever its content lists.
  for (const char* name : {"dong_hua", "dai_ji", "yi_dong", "shou_shang", "zhan_dou_duo_bi", "si_wang"})
    classes.declare_parameter(name);
  register_state(classes, statics);
  register_frontend(classes, statics);
  register_player(classes, statics);
  register_hitzones(classes, statics);
  register_characters(classes, statics);
  register_props(classes, statics);
  register_ads(classes, statics);
  // What the characters, hit zones, props and the rifle report reaches the managers' counters.
  install_mission_tallies();
}

void define_settings(engine::settings_store& settings) {
  ad_settings::define(settings);
  // The seal's key lives in the data folder now; an older settings file's copy is dropped.
  settings.retire("progress_seal_key");
}

void attach_world(engine::world* w) {
  set_game_world(w);
  forget_progress_loaded_ahead();
  if (!w) return;
  dan_li::load_assets(w->assets, w->log);
  // Several motions advance by a fixed step per frame and assume 60 frames a second, in every scene,
  // whether or not it carries a frame counter.
  w->time.target_frame_rate = 60;
}

std::string level_code_problem(const std::string& scene) {
  const int code = dan_li::dang_qian_guan_ka;
  for (const mission_band& b : mission_bands) {
    if (b.kind != mission_kind::campaign || scene != b.scene || band_holds(b, code)) continue;
    return "level " + std::to_string(code) + " is not a level of \"" + scene + "\" (it holds levels " +
           std::to_string(b.codes.first) + " to " + std::to_string(b.codes.last) + ")";
  }
  return "";
}

}  // namespace game
