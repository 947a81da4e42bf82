#pragma once
// The process-wide statics of the game, by class and field name, so the runner can set them from the
// command line and dump them, and so tests can bring them all back to their start-of-process values.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field.h"

namespace engine {

struct static_class {
  std::string name;
  std::vector<field_info> fields;
  /// Tests the class's statics must pass after a set(); each gives "" or what is wrong.
  std::vector<std::function<std::string()>> checks;
};

class statics_registry {
 public:
  /// Adds (or extends) the statics of one class.
  void add(std::string class_name, std::vector<field_info> fields);
  /// Adds a test that every set() of this class's statics must pass; a value that fails it is
  /// refused and the old one kept. The test gives "" or one line on what is wrong.
  void add_check(const std::string& class_name, std::function<std::string()> check);
  /// Adds a function that puts statics back to their start-of-process values.
  void add_reset(std::function<void()> reset) { resets_.push_back(std::move(reset)); }
  /// Runs every reset function.
  void reset_all() const;
  /// Every static as {"class": {"field": value}} in registration order.
  nlohmann::ordered_json dump() const;
  /// Sets "class.field" or "class.field[i][j]" to a JSON value; "" on success, else the reason.
  std::string set(std::string_view name, const json& value);
  const std::vector<static_class>& classes() const { return classes_; }

 private:
  std::vector<static_class> classes_;
  std::vector<std::function<void()>> resets_;
};

}  // namespace engine
