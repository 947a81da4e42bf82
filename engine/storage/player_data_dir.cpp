#include "engine/storage/player_data_dir.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// HOME can be unset for games started by some launchers or services; the account entry still knows it.
// A relative HOME would put the progress wherever the game happened to be started, so it counts as unset.
std::string home_dir() {
  if (std::string home = env("HOME"); std::filesystem::path(home).is_absolute()) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      std::filesystem::path(found->pw_dir).is_absolute()) {
    return found->pw_dir;
  }
  return "";
}

}  // namespace

std::string player_data_dir(const std::string& app_name, const std::string& override_dir) {
  namespace fs = std::filesystem;
  if (!override_dir.empty()) return override_dir;
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  if (const fs::path xdg = env("XDG_DATA_HOME"); xdg.is_absolute()) return (xdg / app_name).string();
  if (const std::string home = home_dir(); !home.empty()) {
    return (fs::path(home) / ".local" / "share" / app_name).string();
  }
  // No home at all: the working directory is the only place left where progress can still be kept.
  return app_name;
}

std::string player_settings_file(const std::string& app_name) {
  namespace fs = std::filesystem;
  // The XDG rules say a relative XDG_CONFIG_HOME is invalid and must be ignored.
  if (const fs::path xdg = env("XDG_CONFIG_HOME"); xdg.is_absolute()) return (xdg / app_name / "settings").string();
  if (const std::string home = home_dir(); !home.empty()) {
    return (fs::path(home) / ".config" / app_name / "settings").string();
  }
  return app_name + "-settings";
}

}  // namespace engine
