/*
 * Declares the advertising settings with their default texts and reads them from the settings
 * store into one plain struct.
 */
#include "game/ads/ad_settings.h"

#include "engine/services/settings_store.h"
#include "game/state/per_install_setting.h"

namespace game {

void ad_settings::define(engine::settings_store& s) {
  s.define_text("ad_app_id", "house");
  s.define_text("reward_slot_id_default", "house_reward_landscape");
  s.define_text("reward_slot_id_orientation_1", "house_reward_portrait");
  s.define_text("ad_user_id", "");
}

ad_settings ad_settings::read(engine::settings_store& s) {
  // Defining first means read() does not depend on define() having been called on this store
  // earlier.
  define(s);
  ad_settings out;
  out.app_id = s.text("ad_app_id");
  out.reward_slot_id_default = s.text("reward_slot_id_default");
  out.reward_slot_id_orientation_1 = s.text("reward_slot_id_orientation_1");
  out.user_id = per_install_setting(s, "ad_user_id", 16);
  return out;
}

}  // namespace game
