// Values at the edges of their ranges, from the command line or a level code: nothing overflows,
// and what the game cannot play with is refused by name.
#include <gtest/gtest.h>

#include <climits>

#include <nlohmann/json.hpp>

#include "game/characters/health_by_level.h"
#include "game/state/dan_li.h"
#include "game_world_fixture.h"

using game::dan_li;
namespace health = game::health_by_level;

namespace {

// The table's calls run while it is built, so the loop just compares. At the ends of the int range
// the result must stop at INT_MAX or INT_MIN; a wrapped sum would come back with the wrong sign.
// The second argument, 7, is what soldier returns for a large code without a value of its own,
// while INT_MIN still goes down to INT_MIN.
TEST(RangeValues, HealthByLevelHoldsAtTheEndsOfTheIntRangeAndKeepsTheSpecialCodes) {
  const struct {
    const char* label;
    int got, expected;
  } cases[] = {
      {"guard, level 39", health::guard(39), 470},
      {"guard, largest code", health::guard(INT_MAX), INT_MAX},
      {"guard, smallest code", health::guard(INT_MIN), INT_MIN},
      {"soldier, code 100", health::soldier(100, 7), 200},
      {"soldier, code 101", health::soldier(101, 7), 365},
      {"soldier, other code", health::soldier(INT_MAX, 7), 7},
      {"soldier, very negative code", health::soldier(INT_MIN, 7), INT_MIN},
      {"airfield, code 103", health::airfield(103, 7), 545},
      {"attacker, largest code", health::attacker(INT_MAX), INT_MAX},
      {"generic, largest code", health::generic(INT_MAX), INT_MAX},
      {"helicopter-style, largest code", health::linear(30, INT_MAX, 150), INT_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.got, c.expected);
  }
}

// The rows run in order against one shared registry, so a value that one row gets accepted is
// still there for the next. The refused rows come first and the two accepted ones last.
TEST(RangeValues, CatalogueValuesTheGameCannotPlayWithAreRefusedAndTheOldValueKept) {
  auto& statics = game_test::registries().statics;
  statics.reset_all();
  const struct {
    const char* name;
    nlohmann::json value;
    // Otherwise a fragment to find in the error, so a row can pin the slot, the number or the
    // range without spelling out the whole sentence.
    const char* message;  // "" when the value is accepted
  } cases[] = {
      {"dan_li.ju_ji_qiang_shu_xing[3][3]", 1e30, "ju_ji_qiang_shu_xing[3][3] (magazine size) is 1e+30, outside 0 to 1000"},
      {"dan_li.ju_ji_qiang_shu_xing[0][0]", -5, "(damage) is -5, outside 0 to 100000"},
      {"dan_li.ju_ji_qiang_shu_xing[1][8]", 1e6, "(growth rate)"},
      {"dan_li.ju_ji_qiang_shu_xing[3][6]", 11, "(upgrade level) is 11, outside 0 to 10"},
      {"dan_li.shi_yong_qian_xie_deng_ji", 2147483647, "lent rifle's upgrade level"},
      {"dan_li.ju_ji_qiang_shu_xing[3][6]", 10, ""},
      {"dan_li.ju_ji_qiang_shu_xing[3][3]", 40, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Read afresh for each row, because a row may change this slot for good.
    const float magazine_before = dan_li::ju_ji_qiang_shu_xing[3][3];
    const std::string err = statics.set(c.name, c.value);
    if (*c.message == '\0') {
      EXPECT_EQ(err, "");
      continue;
    }
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_EQ(dan_li::catalogue_problem(), "") << "the refused value was taken back";
    // The 1e30 row aims at this very slot; the other refused rows must leave it alone too.
    EXPECT_EQ(dan_li::ju_ji_qiang_shu_xing[3][3], magazine_before);
  }
  // An empty error is not proof of a write, so the accepted 40 is read back from the static
  // itself.
  EXPECT_EQ(dan_li::ju_ji_qiang_shu_xing[3][3], 40.0f);
  // The statics outlive the test, and the 40 and the 10 accepted above would otherwise stay in the
  // catalogue.
  statics.reset_all();
}

// The asset load fills these slots after the command line is read, so a set value would vanish.
TEST(RangeValues, AssetSlotsCannotBeSet) {
  auto& statics = game_test::registries().statics;
  for (const char* name : {"dan_li.xiao_yin_kai_huo", "dan_li.ju_ji_qiang_MO_XING[3]"}) {
    SCOPED_TRACE(name);
    // The value is a plausible path, so the refusal has to come from the kind of slot.
    const std::string err = statics.set(name, "wu_qi/AWM");
    EXPECT_NE(err.find("is an asset slot"), std::string::npos) << err;
  }
}

}  // namespace
