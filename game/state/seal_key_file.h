#pragma once
// The balance seal's key: a random secret in a file of its own beside the progress store, made once
// for the data folder and read by every run, window and headless alike. Only the player may read it
// (0600); a local game has no secret place, so it keeps out edits with a database tool, not a player
// who reads it.
#include <string>

namespace game {

/// The key's file name in the player's data folder, beside "progress.db".
inline constexpr const char* seal_key_file = "progress.key";

/// A fresh random key; "" when the system gives no random bytes.
std::string new_seal_key();

/// The key kept in `data_dir`; "" when there is none, or what lies there is not a key of the game's
/// (another kind of file, a symbolic link, damaged text).
std::string read_seal_key(const std::string& data_dir);

/// Keeps `key` in `data_dir`, replacing whatever is at the key's name (a link itself, never its
/// target); "" or one line on why it could not.
std::string write_seal_key(const std::string& data_dir, const std::string& key);

}  // namespace game
