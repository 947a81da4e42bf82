/*
 * Runs component operations looked up by name while the game runs, synchronously inside the call.
 * A broadcast goes to every matching component of one object, while a qualified call is parsed
 * first and then goes to a single component picked by class. On both paths, whether a number was
 * given is part of the lookup.
 */
#include "engine/core/messages.h"

#include <charconv>

#include "engine/core/object.h"

namespace engine {

namespace {
int deliver_impl(object& target, std::string_view name, bool with_int, int argument) {
  int count = 0;
  // By index: a handler may add components to the object.
  for (std::size_t i = 0; i < target.components().size(); ++i) {
    // Refers to the component itself, not its slot: if a handler adds one and the vector
    // reallocates, this stays valid, and the newcomer gets its turn too.
    component& c = *target.components()[i];
    if (const operation_info* op = c.info().operation(name, with_int)) {
      op->call(c, argument);
      ++count;
    }
  }
  // A message nobody hears is most often a typo in content or code: say so, once.
  if (count == 0)
    target.host().warn_once("message \"" + std::string(name) + "\"" + (with_int ? " with a number" : "") + " to \"" +
                            target.path() + "\": no component there takes it");
  return count;
}
}  // namespace

int deliver(object& target, std::string_view name) { return deliver_impl(target, name, false, 0); }

int deliver(object& target, std::string_view name, int argument) { return deliver_impl(target, name, true, argument); }

bool split_operation(std::string_view qualified_name, std::string_view& class_name, std::string_view& op_name,
                     std::optional<int>& argument) {
  const auto dot = qualified_name.find('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  class_name = qualified_name.substr(0, dot);
  op_name = qualified_name.substr(dot + 1);
  argument.reset();
  const auto open = op_name.find('(');
  if (open == std::string_view::npos) return !op_name.empty();
  if (open == 0 || op_name.back() != ')') return false;
  // For "open(12)" the size is 8 and `open` is 4, so 8 - 4 - 2 = 2 characters remain: "12".
  const std::string_view digits = op_name.substr(open + 1, op_name.size() - open - 2);
  int value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text must be one int: "3x", "" and out-of-range numbers fail, with the output views
  // already written.
  if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) return false;
  op_name = op_name.substr(0, open);
  argument = value;
  return true;
}

bool call_operation(object& target, std::string_view qualified_name) {
  std::string_view class_name, op_name;
  std::optional<int> argument;
  if (!split_operation(qualified_name, class_name, op_name, argument)) return false;
  component* c = target.get(class_name);
  if (!c) return false;
  const operation_info* op = c->info().operation(op_name, argument.has_value());
  if (!op) return false;
  // The 0 only fills the parameter when no number was given; "(0)" looks up the with-number form.
  op->call(*c, argument.value_or(0));
  return true;
}

}  // namespace engine
