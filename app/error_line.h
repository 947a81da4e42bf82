#pragma once
// The game's own error lines on standard error: "sniper: ...", always one line.
#include <string>

namespace app {

/// The text with its control characters written as escapes (\n, \x1b), so it prints as one line.
std::string one_line(const std::string& text);
/// Prints "sniper: MESSAGE" on standard error as one line and returns 2, the exit code of a bad start.
int fail(const std::string& message);

}  // namespace app
