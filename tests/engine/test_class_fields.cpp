// A family of component classes declares its shared fields once; each member lists its own among
// them, and the field list keeps the order scenes and state dumps show.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/component.h"

namespace {

struct walker_fields {
  int health = 10;
  float speed = 1.0f;
  bool alive = true;
  template <class T>
  static void describe(engine::class_builder<T>& b) {
    b.field("health", &T::health).field("speed", &T::speed).field("alive", &T::alive);
  }
};

// Its own fields go between the family's.
class scout : public engine::component_of<scout>, public walker_fields {
 public:
  static void describe(engine::class_builder<scout>& b) {
    b.field("first", &scout::first);
    walker_fields::describe(b);
    b.after("health").field("armour", &scout::armour).field("stamina", &scout::stamina).at_end().field("last", &scout::last);
  }
  int first = 0, armour = 3, stamina = 4, last = 0;
};

// A misspelt anchor is a programming error, said at registration.
class misspelt : public engine::component_of<misspelt>, public walker_fields {
 public:
  static void describe(engine::class_builder<misspelt>& b) {
    walker_fields::describe(b);
    b.after("helth").field("armour", &misspelt::armour);
  }
  int armour = 0;
};

std::vector<std::string> names(const engine::class_info& info) {
  std::vector<std::string> out;
  for (const auto& f : info.fields) out.push_back(f.name);
  return out;
}

TEST(ClassFields, AMemberListsItsOwnFieldsWhereItsDumpsHaveThem) {
  engine::class_registry classes;
  classes.add<scout>("scout");
  const engine::class_info* info = classes.find("scout");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(names(*info), (std::vector<std::string>{"first", "health", "armour", "stamina", "speed", "alive", "last"}));

  // The family's fields read and write the member's own values.
  scout s;
  s.health = 7;
  s.stamina = 9;
  EXPECT_EQ(info->field("health")->read(&s).get<int>(), 7);
  EXPECT_EQ(info->field("stamina")->read(&s).get<int>(), 9);
  EXPECT_EQ(info->field("speed")->write(&s, 2.5, {}), "");
  EXPECT_FLOAT_EQ(s.speed, 2.5f);
}

TEST(ClassFields, AnAnchorThatIsNotDeclaredIsRefused) {
  engine::class_registry classes;
  try {
    classes.add<misspelt>("misspelt");
    FAIL() << "registered with an unknown anchor";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("misspelt has no field helth"), std::string::npos) << e.what();
  }
}

}  // namespace
