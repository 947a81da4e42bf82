#pragma once
// By-name messages: every component on the object with an operation of that name runs it, at once.
#include <optional>
#include <string_view>

namespace engine {

class object;

/// Runs operation `name` (no argument) on every component of `target` that has it; returns how many ran.
int deliver(object& target, std::string_view name);
/// Runs operation `name` with an integer on every component of `target` that has it.
int deliver(object& target, std::string_view name, int argument);
/// Splits "CLASS.operation" or "CLASS.operation(N)" (N a whole number, passed as the argument);
/// false if the text is neither.
bool split_operation(std::string_view qualified_name, std::string_view& class_name, std::string_view& op_name,
                     std::optional<int>& argument);
/// Runs "CLASS.operation" (or "CLASS.operation(N)" with the argument N) on the first component of
/// CLASS on `target`; false if there is none.
bool call_operation(object& target, std::string_view qualified_name);

}  // namespace engine
