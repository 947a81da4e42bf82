#pragma once
// A setting whose default is made once per install: a random identifier or key, generated the first
// time it is wanted and written to the player's settings so every later run finds the same one.
#include <string>

namespace engine {
class settings_store;
}

namespace game {

struct per_install_value {
  std::string value;
  /// Made by this call: nothing written before it can have used it.
  bool generated = false;
};

/// The text of setting `name` (a text setting defined beforehand); when it is empty, `bytes` random
/// bytes in hex are set and the settings saved.
per_install_value per_install_setting(engine::settings_store& settings, const std::string& name, int bytes);

}  // namespace game
