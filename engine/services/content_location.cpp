/*
 * Finds the content folder from the command-line choice or from the executable's place, accepting
 * only a folder that has scenes/ in it. Failures come back as an empty string with a message, and
 * the file checks take an error code instead of throwing.
 */
#include "engine/services/content_location.h"

#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

namespace {

// scenes/ is what every run needs first; a folder without it is some other folder.
bool is_content_dir(const fs::path& dir) {
  std::error_code ec;
  return fs::is_directory(dir / "scenes", ec);
}

}  // namespace

std::string executable_path() {
  std::error_code ec;
  // This link exists on Linux; where it cannot be read, the result is "".
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? "" : self.string();
}

std::string find_content_dir(const std::string& executable, const std::string& app_name, const std::string& given,
                             std::string& error) {
  std::error_code ec;
  // A folder the player names is final: if it is wrong the search fails rather than fall back to
  // another.
  if (!given.empty()) {
    const fs::path dir = fs::absolute(given, ec).lexically_normal();
    if (!fs::is_directory(dir, ec)) {
      error = "--content-dir " + given + ": no such folder";
      return "";
    }
    if (!is_content_dir(dir)) {
      error = "--content-dir " + given + ": not the game's content folder (it has no scenes/)";
      return "";
    }
    return dir.string();
  }
  if (executable.empty()) {
    error = "cannot tell where the game is installed; pass --content-dir DIR";
    return "";
  }
  // For /opt/g/bin/app and the name "x" the candidates are /opt/g/share/x/content, then
  // /opt/g/bin/content.
  const fs::path bin = fs::path(executable).parent_path();
  const fs::path candidates[] = {(bin / ".." / "share" / app_name / "content").lexically_normal(),
                                 (bin / "content").lexically_normal()};
  for (const auto& c : candidates)
    if (is_content_dir(c)) return c.string();
  error = "cannot find the game's content (looked in " + candidates[0].string() + " and " + candidates[1].string() +
          "); pass --content-dir DIR";
  return "";
}

}  // namespace engine
