#pragma once
// The advertising service's settings: its app id, the two rewarded-video slot ids and this install's
// own user id, which is made on first use and kept in the player's settings.
#include <string>

namespace engine {
class settings_store;
}

namespace game {

struct ad_settings {
  std::string app_id;
  std::string reward_slot_id_default;
  std::string reward_slot_id_orientation_1;
  std::string user_id;

  /// Defines the keys (before the settings file is read; defining again changes nothing).
  static void define(engine::settings_store& settings);
  /// The current values; makes and keeps the user id the first time.
  static ad_settings read(engine::settings_store& settings);
};

}  // namespace game
