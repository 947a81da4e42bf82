#pragma once
// The windowed game: flags, settings, the world and the real-time frame loop over the platform layer.
#include <string>
#include <vector>

namespace app {

struct runtime;

/// Runs the game in a window with the command-line arguments (without the program name); returns
/// the exit code. Errors go to standard error as one clear line.
int run_window(runtime& rt, const std::vector<std::string>& args);

}  // namespace app
