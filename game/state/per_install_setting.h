#pragma once
// A setting whose default is made once per install: a random identifier, generated the first time it
// is wanted and written to the player's settings so every later run finds the same one.
#include <string>

namespace engine {
class settings_store;
}

namespace game {

/// `bytes` bytes from the system's random source, in hex; "" when it gives none.
std::string random_hex(int bytes);

/// The text of setting `name` (a text setting defined beforehand); when it is empty, `bytes` random
/// bytes in hex are set and the settings saved.
std::string per_install_setting(engine::settings_store& settings, const std::string& name, int bytes);

}  // namespace game
