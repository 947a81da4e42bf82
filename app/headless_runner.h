#pragma once
// The headless runner: the game without a window, driven by a script, observable through the dump.
#include <string>
#include <vector>

namespace app {

struct runtime;

/// Runs with the command-line arguments (without the program name); returns the exit code.
/// Errors go to standard error as one clear line.
int run_headless(runtime& rt, const std::vector<std::string>& args);

}  // namespace app
