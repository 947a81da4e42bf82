// The content check over the shipped content: every scene, template and level builds headless and
// holds to what play needs (content_check.h says what that is). A fault in a file fails here, naming
// the file, the object and what is wrong, rather than in a player's evening; the planted faults show
// that each kind is caught.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content_check.h"

namespace {

namespace fs = std::filesystem;
using content_check::built_scene;
using content_check::level_input;

std::string joined(const std::vector<std::string>& faults) {
  std::string out;
  for (const std::string& f : faults) out += f + "\n";
  return out;
}

std::vector<std::string> scene_names() {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(fs::path(game_test::content_dir()) / "scenes"))
    if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Characters and props of the river bank's later levels (and two of the fortress's) that stand past
// the yaw the touch look may turn to: the crosshair cannot be laid on them from the post in the touch
// scheme (the desktop look is not limited, and the walkthroughs aim past the limits). Moving them
// changes how those levels play and are won; until they are moved they are known here, and one that
// is moved into the view must leave the list.
const std::set<std::string>& known_outside_the_view() {
  static const std::set<std::string> known = {
    "he_bian_04/hb04_gao_kong_jing_wei", "he_bian_04/hb04_jing_wei_b", "he_bian_06/hb06_jing_wei_a",
    "he_bian_06/hb06_jing_wei_b", "he_bian_06/hb06_you_tong_a", "he_bian_07/hb07_dian_xiang_a",
    "he_bian_10/hb10_jing_wei_a", "he_bian_10/hb10_jing_wei_d", "he_bian_10/hb10_you_tong",
    "he_bian_11/hb11_jing_wei_e", "he_bian_11/hb11_jing_wei_g", "he_bian_12/hb12_gao_jia_zhi_b",
    "he_bian_13/hb13_jing_wei_d", "he_bian_13/hb13_jing_wei_e", "he_bian_14/hb14_jin_bi_2",
    "he_bian_14/hb14_jin_bi_3", "he_bian_14/hb14_jing_wei_d", "he_bian_14/hb14_jing_wei_e",
    "he_bian_14/hb14_you_tong_b", "he_bian_15/hb15_gao_jia_zhi_a", "he_bian_15/hb15_gao_jia_zhi_b",
    "he_bian_16/hb16_jing_wei_c", "he_bian_16/hb16_jing_wei_d", "he_bian_16/hb16_jing_wei_e",
    "he_bian_16/hb16_jing_wei_f", "he_bian_16/hb16_you_tong_b", "he_bian_18/hb18_dian_xiang",
    "he_bian_18/hb18_jing_wei_a", "he_bian_18/hb18_jing_wei_c", "he_bian_18/hb18_jing_wei_e",
    "he_bian_18/hb18_mu_biao", "he_bian_19/hb19_jing_wei_a", "he_bian_19/hb19_jing_wei_d",
    "he_bian_19/hb19_jing_wei_e", "he_bian_19/hb19_jing_wei_f", "yao_shai_34/ys34_jin_bi_0",
    "yao_shai_34/ys34_jin_bi_1"};
  return known;
}

class ContentCheck : public ::testing::TestWithParam<std::string> {};

// A scene as its file says, and every level played in it, each built into it.
TEST_P(ContentCheck, TheSceneAndItsLevelsHoldTogether) {
  const std::string name = GetParam();
  std::vector<std::string> faults;
  built_scene b(game_test::content_dir(), name);
  content_check::check_scene(b, name, faults);
  std::vector<std::string> unplaced;
  int levels = 0;
  for (const level_input& level : content_check::shipped_levels(game_test::content_dir(), unplaced)) {
    if (level.scene != name || !b.error.empty()) continue;
    ++levels;
    content_check::check_level(b, level, faults);
    content_check::check_manager_lists(b, level, faults);
  }
  std::set<std::string> seen;
  std::erase_if(faults, [&](const std::string& f) {
    if (f.find(" lies at pitch ") == std::string::npos) return false;
    const std::size_t open = f.find("object \"") + 8;
    const std::string path = f.substr(open, f.find('"', open) - open);
    if (!known_outside_the_view().count(path)) return false;
    seen.insert(path);
    return true;
  });
  for (const std::string& k : known_outside_the_view())
    if (!seen.count(k) && k.rfind(name + "_", 0) == 0 && std::isdigit(static_cast<unsigned char>(k[name.size() + 1])))
      faults.push_back(k + " is inside the view now: take it off the list of those outside");
  EXPECT_EQ(joined(faults), "") << levels << " levels checked";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ContentCheck, ::testing::ValuesIn(scene_names()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

TEST(ContentCheckShipped, EveryLevelFileIsPlayedSomewhere) {
  std::vector<std::string> faults;
  const auto levels = content_check::shipped_levels(game_test::content_dir(), faults);
  EXPECT_EQ(joined(faults), "");
  EXPECT_GE(levels.size(), 40u);
}

TEST(ContentCheckShipped, EveryTemplateBuildsAlone) {
  std::vector<std::string> faults;
  const int built = content_check::check_templates(game_test::content_dir(), faults);
  EXPECT_EQ(joined(faults), "");
  EXPECT_GE(built, 20);
}

// A small level of the river bank, played as level 3: a cover point, a walker with his route, the
// main target, a fuel drum. Each case plants one fault into it.
constexpr const char* fixture = R"({"name": "he_bian_03", "children": [
  {"name": "duo_bi_dian", "children": [
   {"name": "duo_bi_0", "position": [-26, 0, 36], "components": {"zhan_dou_dian_shu_xing": {"_zhan_dou_dian_shu_xing": 1}}}
  ]},
  {"name": "xun_luo", "children": [
   {"name": "lu_dian_0", "position": [-30, 0, 38]},
   {"name": "lu_dian_1", "position": [-12, 0, 37]}
  ]},
  {"name": "hb03_jing_wei_a", "template": "jing_wei", "position": [-30, 0, 38], "components": {"jing_wei": {"xun_luo_lu_xian": ["he_bian_03/xun_luo/lu_dian_0", "he_bian_03/xun_luo/lu_dian_1"]}}},
  {"name": "hb03_mu_biao", "template": "TU_guai_wu__zhu_yao_mu_biao", "position": [12, 0, 74.5], "components": {"TU_guai_wu__zhu_yao_mu_biao": {"mu_biao": true}}},
  {"name": "hb03_you_tong", "template": "you_tong", "position": [-10, 0, 40]}
 ]})";

TEST(ContentCheckFaults, EachPlantedFaultIsNamedAndNothingElse) {
  static built_scene river(game_test::content_dir(), "he_bian");
  ASSERT_EQ(river.error, "");
  const auto check = [&](const std::string& text) {
    std::vector<std::string> faults;
    content_check::check_level(river, {"fixture.json", "he_bian", 3, text}, faults);
    return faults;
  };
  ASSERT_EQ(joined(check(fixture)), "") << "the fixture itself is sound";
  struct planted {
    const char* label;
    const char* from;
    const char* to;
    const char* fault;
  };
  const planted cases[] = {
      {"a misspelt field", R"("mu_biao": true)", R"("mu_baio": true)",
       R"(fixture.json: object "he_bian_03/hb03_mu_biao": unknown field "TU_guai_wu__zhu_yao_mu_biao.mu_baio")"},
      {"a dangling path", R"(xun_luo/lu_dian_1"])", R"(xun_luo/lu_dian_9"])",
       R"(field "jing_wei.xun_luo_lu_xian": [1]: refers to nothing: "he_bian_03/xun_luo/lu_dian_9")"},
      {"a walker off the ground", "[12, 0, 74.5]", "[12, 5, 74.5]",
       R"(fixture.json: object "he_bian_03/hb03_mu_biao" at 12.0, 5.0, 74.5 is not on walkable ground)"},
      {"a route point off the ground", "[-12, 0, 37]", "[-12, 0, 55]",
       R"(fixture.json: object "he_bian_03/xun_luo/lu_dian_1" at -12.0, 0.0, 55.0 is not on walkable ground)"},
      {"a duplicate name", R"("name": "hb03_you_tong")", R"("name": "hb03_jing_wei_a")",
       R"(fixture.json: object "he_bian_03": children: two objects named "hb03_jing_wei_a")"},
      {"a name the scene has already", R"("name": "hb03_you_tong")", R"("name": "he_bian_world")",
       R"(fixture.json: object "he_bian_03/he_bian_world": its name is not the only one in scene "he_bian")"},
      {"a target outside the view", "[-10, 0, 40]", "[-60, 0, 20]",
       R"(fixture.json: object "he_bian_03/hb03_you_tong" lies at pitch)"},
  };
  for (const planted& c : cases) {
    SCOPED_TRACE(c.label);
    std::string text = fixture;
    ASSERT_NE(text.find(c.from), std::string::npos);
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    const std::vector<std::string> faults = check(text);
    ASSERT_EQ(faults.size(), 1u) << joined(faults);
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
  }
}

}  // namespace
