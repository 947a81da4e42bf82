/*
 * Maps "class.field" names to field_info entries so that statics can be read and written as JSON.
 * Registration fills classes_ and resets_ in call order, and dump() and reset_all() follow that
 * order. set() reads a field's whole value, changes the addressed part in a copy, writes the copy
 * back, then runs the class's checks and restores the earlier value if one objects.
 */
#include "engine/services/statics_registry.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace engine {

// Several calls may name the same class; later fields join the existing entry, so a class has one
// entry and one list of checks.
void statics_registry::add(std::string class_name, std::vector<field_info> fields) {
  for (auto& c : classes_)
    if (c.name == class_name) {
      for (auto& f : fields) c.fields.push_back(std::move(f));
      return;
    }
  classes_.push_back({std::move(class_name), std::move(fields), {}});
}

void statics_registry::add_check(const std::string& class_name, std::function<std::string()> check) {
  // Adding no fields creates the class entry if it is not there yet, so a check can be registered
  // before the fields it guards.
  add(class_name, {});
  for (auto& c : classes_)
    if (c.name == class_name) c.checks.push_back(std::move(check));
}

void statics_registry::reset_all() const {
  for (const auto& r : resets_) r();
}

nlohmann::ordered_json statics_registry::dump() const {
  // ordered_json keeps insertion order, where plain json would sort the names.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& c : classes_) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const auto& f : c.fields) fields[f.name] = f.read(nullptr);
    out[c.name] = std::move(fields);
  }
  return out;
}

// "a.b[1][2]" splits at the first dot into class "a" and the rest, then at the first bracket into
// field "b" and the indices 1 and 2. The path is parsed in full before any field is touched, so a
// malformed name changes nothing.
std::string statics_registry::set(std::string_view name, const json& value) {
  const auto dot = name.find('.');
  if (dot == std::string_view::npos) return "expected CLASS.FIELD, got \"" + std::string(name) + "\"";
  const std::string_view cls = name.substr(0, dot);
  std::string_view rest = name.substr(dot + 1);
  const auto bracket = rest.find('[');
  const std::string_view field_name = rest.substr(0, bracket);
  std::vector<std::size_t> indices;
  if (bracket != std::string_view::npos) {
    std::string_view idx = rest.substr(bracket);
    while (!idx.empty()) {
      const auto close = idx.find(']');
      // `close == 1` is the empty "[]"; the test for '[' catches stray text between or after
      // brackets, as in "[1]x[2]".
      if (idx.front() != '[' || close == std::string_view::npos || close == 1)
        return "bad index in \"" + std::string(name) + "\"";
      std::size_t i = 0;
      const auto digits = idx.substr(1, close - 1);
      auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
      // Digits must fill the brackets: from_chars stops early at "1a", fails on "-1", and reports
      // an index too large for size_t.
      if (ec != std::errc() || p != digits.data() + digits.size()) return "bad index in \"" + std::string(name) + "\"";
      indices.push_back(i);
      idx = idx.substr(close + 1);
    }
  }
  for (auto& c : classes_) {
    if (c.name != cls) continue;
    for (auto& f : c.fields) {
      if (f.name != field_name) continue;
      const json before = f.read(nullptr);
      // Fields are written whole, so one element is changed inside a full copy while `before`
      // stays intact for the way back.
      json whole = before;
      json* slot = &whole;
      for (std::size_t i : indices) {
        // Tested at each level, so an index can replace an existing element but never lengthen an
        // array or reach into a value that is not one.
        if (!slot->is_array() || i >= slot->size())
          return "index " + std::to_string(i) + " is out of range for " + std::string(name);
        slot = &(*slot)[i];
      }
      *slot = value;
      const std::string err = f.write(nullptr, whole, [](const std::string&) { return nullptr; });
      if (!err.empty()) return std::string(name) + ": " + err;
      // Checks take no arguments and so can only look at the statics themselves, which is why they
      // run after the write; the first one to object puts `before` back and ends the call.
      for (const auto& check : c.checks) {
        const std::string problem = check();
        if (problem.empty()) continue;
        f.write(nullptr, before, [](const std::string&) { return nullptr; });
        return std::string(name) + ": " + problem;
      }
      return "";
    }
    return "unknown static \"" + std::string(name) + "\"";
  }
  return "unknown class \"" + std::string(cls) + "\" in \"" + std::string(name) + "\"";
}

}  // namespace engine
