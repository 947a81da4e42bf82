#pragma once
// By-name messages: every component on the object with an operation of that name runs it, at once.
#include <string_view>

namespace engine {

class object;

/// Runs operation `name` (no argument) on every component of `target` that has it; returns how many ran.
int deliver(object& target, std::string_view name);
/// Runs operation `name` with an integer on every component of `target` that has it.
int deliver(object& target, std::string_view name, int argument);
/// Runs "CLASS.operation" on the first component of CLASS on `target`; false if there is none.
bool call_operation(object& target, std::string_view qualified_name);

}  // namespace engine
