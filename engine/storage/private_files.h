#pragma once
// Folders and files that hold the player's own data: folders only the player may enter, files with
// the permissions they are meant to have whatever the process's umask.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <sys/types.h>

namespace engine {

/// Creates `dir` and its missing parents as folders only their owner may use (0700); folders that
/// already exist keep their permissions.
std::error_code make_private_directories(const std::filesystem::path& dir);

/// Creates `dir` as make_private_directories() does and checks that it is a folder of the game's
/// own: a symbolic link in its place is refused, so nothing goes where it points. "" or why not.
std::string make_own_folder(const std::filesystem::path& dir);

/// Writes `bytes` to `path`, replacing what was there; a file this creates gets exactly `mode`.
/// "" or one line on why it could not.
std::string write_file_with_mode(const std::string& path, std::string_view bytes, mode_t mode);

/// Replaces the file at `path` whole or not at all: the bytes go to a new temporary file beside it,
/// which is synced and renamed over `path`. A symbolic link at `path` is itself replaced, never
/// written through. The file gets exactly `mode`. "" or one line on why it could not.
std::string replace_file(const std::string& path, std::string_view bytes, mode_t mode);

}  // namespace engine
