#pragma once
// The headless runner: the game without a window, driven by a script, observable through the dump.
#include <string>
#include <vector>

namespace app {

struct runtime;
struct run_flags;

/// Runs the game headless with the flags read from the command line; returns the exit code.
/// Errors go to standard error as one clear line.
int run_headless(runtime& rt, const run_flags& flags);
/// The same, reading the arguments (without the program name) first.
int run_headless(runtime& rt, const std::vector<std::string>& args);

}  // namespace app
