#pragma once
// The flags both runners share that set what the menu would before the first scene: the control
// scheme, the level code and any static by name.
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace engine {
class statics_registry;
}

namespace app {

struct start_flags {
  std::string controls;          // "touch", "desktop" or "" for none
  bool controls_given = true;    // false: a default from the settings, quietly skipped without a game
  std::optional<int> level;
  std::vector<std::string> sets;  // NAME=VALUE, VALUE in JSON
};

/// Applies the flags in order (applying them again gives the same statics); "" or one line naming
/// the flag and what is wrong.
std::string apply_start_flags(engine::statics_registry& statics, const start_flags& flags);

/// Parses the arguments (without the program name). Returns the exit code when the run ends here
/// (help printed: 0; a bad flag: its message on standard error and 2), else nothing.
std::optional<int> parse_command_line(CLI::App& cli, const std::vector<std::string>& args);

}  // namespace app
