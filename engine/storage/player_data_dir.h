#pragma once
// Where the player's saved data lives on this machine.

#include <string>

namespace engine {

/// The player's data directory: `override_dir` if given, else $XDG_DATA_HOME/<app_name>, else
/// ~/.local/share/<app_name>. It is not created; kv_store::open() creates what it needs.
std::string player_data_dir(const std::string& app_name, const std::string& override_dir = "");

}  // namespace engine
