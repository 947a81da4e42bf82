/*
 * Turns a JSON rule list into typed rules, then picks a pose name by testing them against an
 * animator's parameters. parse() fills rules_ and choose() walks it in list order, so the order in
 * the content is the priority: an entry without conditions holds for every animator and hides
 * whatever follows it.
 */
#include "engine/picture/pose_rules.h"

#include <nlohmann/json.hpp>

#include "engine/components/animator.h"

namespace engine {

std::string pose_rules::parse(const nlohmann::json& j) {
  rules_.clear();
  const auto list = j.find("choose");
  if (list == j.end() || !list->is_array()) return "choose: expected a list";
  // Rules gather in a local list that replaces rules_ only after the last entry passes, so an
  // error in the third entry does not leave the first two active.
  std::vector<rule> out;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const auto& r = (*list)[i];
    const std::string at = "choose[" + std::to_string(i) + "]: ";
    if (!r.is_object()) return at + "expected an object";
    rule parsed;
    const auto pose = r.find("pose");
    if (pose == r.end() || !pose->is_string() || pose->get<std::string>().empty()) return at + "pose: expected a name";
    parsed.pose = pose->get<std::string>();
    if (auto ints = r.find("int"); ints != r.end()) {
      if (!ints->is_object()) return at + "int: expected {\"PARAM\": VALUE}";
      for (const auto& [name, value] : ints->items()) {
        if (!value.is_number_integer()) return at + "int: \"" + name + "\" is not a whole number";
        parsed.equal.emplace_back(name, value.get<int>());
      }
    }
    if (auto floats = r.find("float_at_least"); floats != r.end()) {
      if (!floats->is_object()) return at + "float_at_least: expected {\"PARAM\": VALUE}";
      for (const auto& [name, value] : floats->items()) {
        if (!value.is_number()) return at + "float_at_least: \"" + name + "\" is not a number";
        parsed.at_least.emplace_back(name, value.get<float>());
      }
    }
    out.push_back(std::move(parsed));
  }
  rules_ = std::move(out);
  return "";
}

// The returned reference points into this object, at a rule's pose or at none_, so it must not be
// kept across a later parse(). With a null animator a condition such as "int" equal to 0 still
// holds.
const std::string& pose_rules::choose(const animator* a) const {
  for (const rule& r : rules_) {
    bool holds = true;
    for (const auto& [name, value] : r.equal) holds = holds && (a ? a->get_int(name) : 0) == value;
    for (const auto& [name, bound] : r.at_least) holds = holds && (a ? a->get_float(name) : 0.0f) >= bound;
    if (holds) return r.pose;
  }
  return none_;
}

}  // namespace engine
