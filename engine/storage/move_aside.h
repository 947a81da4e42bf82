#pragma once
// Moving an unusable store file out of the way without ever destroying it. Internal to the engine: the
// progress store and the settings file use it.

#include <filesystem>
#include <optional>
#include <system_error>

namespace engine::storage_detail {

/// Renames `path` and its SQLite side files to "<name>.corrupt-<UTC timestamp>" (plus "-2", "-3"... if taken),
/// never replacing anything; returns the new path, or nothing with `error` set.
std::optional<std::filesystem::path> move_aside(const std::filesystem::path& path, std::error_code& error);

}  // namespace engine::storage_detail
