#include "engine/core/messages.h"

#include "engine/core/object.h"

namespace engine {

namespace {
int deliver_impl(object& target, std::string_view name, bool with_int, int argument) {
  int count = 0;
  // By index: a handler may add components to the object.
  for (std::size_t i = 0; i < target.components().size(); ++i) {
    component& c = *target.components()[i];
    if (const operation_info* op = c.info().operation(name, with_int)) {
      op->call(c, argument);
      ++count;
    }
  }
  return count;
}
}  // namespace

int deliver(object& target, std::string_view name) { return deliver_impl(target, name, false, 0); }

int deliver(object& target, std::string_view name, int argument) { return deliver_impl(target, name, true, argument); }

bool call_operation(object& target, std::string_view qualified_name) {
  const auto dot = qualified_name.find('.');
  if (dot == std::string_view::npos) return false;
  component* c = target.get(qualified_name.substr(0, dot));
  if (!c) return false;
  const operation_info* op = c->info().operation(qualified_name.substr(dot + 1), false);
  if (!op) return false;
  op->call(*c, 0);
  return true;
}

}  // namespace engine
