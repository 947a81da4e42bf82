#pragma once
// The game's own error lines on standard error: "sniper: ...", always one line.
#include <string>

namespace app {

/// Prints "sniper: MESSAGE" on standard error as one line and returns 2, the exit code of a bad start.
int fail(const std::string& message);

}  // namespace app
