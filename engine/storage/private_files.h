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

/// Writes `bytes` to `path`, replacing what was there; a file this creates gets exactly `mode`.
/// "" or one line on why it could not.
std::string write_file_with_mode(const std::string& path, std::string_view bytes, mode_t mode);

}  // namespace engine
