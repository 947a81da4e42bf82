#pragma once
// Where the player's saved data and settings live on this machine.

#include <string>

namespace engine {

/// The player's data directory: `override_dir` if given, else $XDG_DATA_HOME/<app_name>, else
/// ~/.local/share/<app_name>. It is not created; kv_store::open() creates what it needs.
std::string player_data_dir(const std::string& app_name, const std::string& override_dir = "");

/// The player's settings file: $XDG_CONFIG_HOME/<app_name>/settings, else
/// ~/.config/<app_name>/settings. Neither is created here.
std::string player_settings_file(const std::string& app_name);

}  // namespace engine
