#include "engine/storage/move_aside.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <vector>

namespace engine::storage_detail {
namespace {

namespace fs = std::filesystem;

// A leftover journal or write-ahead log next to a fresh file would be replayed into it, so the side
// files must travel with the main file; they also hold the newest part of the old data.
constexpr std::array<std::string_view, 3> side_suffixes = {"-journal", "-wal", "-shm"};

std::string utc_timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
  return text.data();
}

fs::path with_suffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += std::string(suffix);
  return result;
}

bool taken(const fs::path& candidate) {
  std::error_code ignored;
  if (fs::exists(fs::symlink_status(candidate, ignored))) return true;
  for (const auto suffix : side_suffixes) {
    if (fs::exists(fs::symlink_status(with_suffix(candidate, suffix), ignored))) return true;
  }
  return false;
}

// Plain rename() silently replaces an existing target, which could destroy an earlier moved-aside
// file created between our check and the rename.
bool rename_no_replace(const fs::path& from, const fs::path& to, std::error_code& error) {
#ifndef RENAME_NOREPLACE
  // A C library without renameat2 (a browser's): the caller has just checked the name is free.
  fs::rename(from, to, error);
  return !error;
#else
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EINVAL || errno == ENOSYS) {
    // The file system cannot promise no-replace; the caller has just checked the name is free.
    fs::rename(from, to, error);
    return !error;
  }
  error.assign(errno, std::generic_category());
  return false;
#endif
}

struct move {
  fs::path from, to;
};

void undo(const std::vector<move>& done) {
  std::error_code ignored;
  for (const auto& step : done) rename_no_replace(step.to, step.from, ignored);
}

}  // namespace

std::optional<fs::path> move_aside(const fs::path& path, std::error_code& error) {
  const std::string base = fmt::format("{}.corrupt-{}", path.string(), utc_timestamp());
  constexpr int max_attempts = 1000;
  for (int attempt = 1; attempt <= max_attempts; ++attempt) {
    const fs::path target = attempt == 1 ? fs::path(base) : fs::path(fmt::format("{}-{}", base, attempt));
    if (taken(target)) continue;

    std::vector<move> done;
    error.clear();
    for (const auto suffix : side_suffixes) {
      const fs::path side = with_suffix(path, suffix);
      std::error_code ignored;
      if (!fs::exists(fs::symlink_status(side, ignored))) continue;
      if (!rename_no_replace(side, with_suffix(target, suffix), error)) break;
      done.push_back({side, with_suffix(target, suffix)});
    }
    if (!error && rename_no_replace(path, target, error)) return target;

    undo(done);
    // Someone took the name between the check and the rename: try the next one.
    if (error == std::errc::file_exists) continue;
    return std::nullopt;
  }
  error = std::make_error_code(std::errc::file_exists);
  return std::nullopt;
}

}  // namespace engine::storage_detail
