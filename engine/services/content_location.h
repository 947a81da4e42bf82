#pragma once
// Finding the game's content/ folder at run time, so the game runs wherever it is installed or unpacked.
#include <string>
#include <vector>

namespace engine {

/// The running program's own path ("" if the system will not say).
std::string executable_path();

/// The content folder: `given` (the player's --content-dir) if set, else the first of
/// <executable's folder>/../share/<app_name>/content (an installed or a built tree) and
/// <executable's folder>/content (an unpacked archive) that holds scenes/. "" when there is none,
/// with `error` set to one line saying where it looked.
std::string find_content_dir(const std::string& executable, const std::string& app_name, const std::string& given,
                             std::string& error);

}  // namespace engine
