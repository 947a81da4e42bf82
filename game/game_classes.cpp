#include "game/game_classes.h"

#include "engine/core/world.h"
#include "game/ads/ad_classes.h"
#include "game/ads/ad_settings.h"
#include "game/characters/character_classes.h"
#include "game/frontend/frontend_classes.h"
#include "game/hitzones/hitzone_classes.h"
#include "game/player/player_classes.h"
#include "game/props/prop_classes.h"
#include "game/state/balance_seal.h"
#include "game/state/dan_li.h"
#include "game/state/game_world.h"
#include "game/state/state_classes.h"

namespace game {

void register_game(engine::class_registry& classes, engine::statics_registry& statics) {
  register_state(classes, statics);
  register_frontend(classes, statics);
  register_player(classes, statics);
  register_hitzones(classes, statics);
  register_characters(classes, statics);
  register_props(classes, statics);
  register_ads(classes, statics);
}

void define_settings(engine::settings_store& settings) {
  ad_settings::define(settings);
  balance_seal::define(settings);
}

void attach_world(engine::world* w) {
  set_game_world(w);
  if (!w) return;
  dan_li::load_assets(w->assets);
  // Several motions advance by a fixed step per frame and assume 60 frames a second, in every scene,
  // whether or not it carries a frame counter.
  w->time.target_frame_rate = 60;
}

}  // namespace game
