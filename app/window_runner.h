#pragma once
// The windowed game: settings, the platform's window, input and sound around the one run loop.

namespace app {

struct runtime;
struct run_flags;

/// Runs the game in a window with the flags read from the command line; returns the exit code.
/// Errors go to standard error as one clear line.
int run_window(runtime& rt, const run_flags& flags);

}  // namespace app
