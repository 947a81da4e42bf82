/*
 * Finds fields, operations and classes by linear search; the first match wins and no match gives
 * nullptr.
 */
#include "engine/core/class_info.h"

#include <algorithm>

namespace engine {

const field_info* class_info::field(std::string_view field_name) const {
  for (const auto& f : fields)
    if (f.name == field_name) return &f;
  return nullptr;
}

// Both name and argument kind must match, so one name can serve an int and a no-argument
// operation.
const operation_info* class_info::operation(std::string_view op_name, bool with_int) const {
  for (const auto& o : operations)
    if (o.name == op_name && o.takes_int == with_int) return &o;
  return nullptr;
}

const class_info* class_registry::find(std::string_view name) const {
  for (const auto* c : classes_)
    if (c->name == name) return c;
  return nullptr;
}

// Registering a class twice lists it once.
void class_registry::add_info(const class_info* info) {
  if (std::find(classes_.begin(), classes_.end(), info) == classes_.end()) classes_.push_back(info);
}

}  // namespace engine
