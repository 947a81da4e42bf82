// A level's group of objects as the game makes it: what a level file leaves unsaid is filled in (a
// guard runs for the level's own cover points, a guard with a route walks it), what it says stands.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "game/characters/jing_wei.h"
#include "game/mission/level_group.h"
#include "game_world_fixture.h"

namespace {

using ojson = nlohmann::ordered_json;

// A level as its template expands: two cover points in two groups, and one character.
ojson level_with(const ojson& character) {
  ojson level = ojson::parse(R"({"name": "lv", "children": [
    {"name": "duo_bi_dian", "children": [
      {"name": "duo_bi_0", "position": [1, 0, 1], "components": {"zhan_dou_dian_shu_xing": {"_zhan_dou_dian_shu_xing": 1}}}]},
    {"name": "pang", "children": [{"name": "an", "children": [
      {"name": "duo_bi_9", "components": {"zhan_dou_dian_shu_xing": {"_zhan_dou_dian_shu_xing": 2}}}]}]},
    {"name": "xun_luo", "children": [{"name": "lu_dian_0"}]}]})");
  level["children"].push_back(character);
  return level;
}

TEST(LevelGroup, FillsInWhatTheFileLeavesUnsaid) {
  struct fill_case {
    const char* label;
    const char* components;  // the character's components as the file gives them
    const char* cls;
    const char* expected;    // that class's fields once the defaults are in
  };
  const fill_case cases[] = {
      {"a guard who names no cover runs for the level's", R"({"jing_wei": {"wen_hao": "./w"}})", "jing_wei",
       R"({"wen_hao": "./w", "duo_bi_dian_zhan": ["lv/duo_bi_dian/duo_bi_0", "lv/pang/an/duo_bi_9"]})"},
      {"so does a main target", R"({"TU_guai_wu__zhu_yao_mu_biao": {"mu_biao": true}})", "TU_guai_wu__zhu_yao_mu_biao",
       R"({"mu_biao": true, "duo_bi_dian_zhan": ["lv/duo_bi_dian/duo_bi_0", "lv/pang/an/duo_bi_9"]})"},
      {"cover named stays", R"({"jing_wei": {"duo_bi_dian_zhan": ["w/duo_bi/duo_bi_0"]}})", "jing_wei",
       R"({"duo_bi_dian_zhan": ["w/duo_bi/duo_bi_0"]})"},
      {"no cover stays none", R"({"jing_wei": {"duo_bi_dian_zhan": []}})", "jing_wei", R"({"duo_bi_dian_zhan": []})"},
      {"a guard with a route walks it", R"({"jing_wei": {"duo_bi_dian_zhan": [], "xun_luo_lu_xian": ["lv/xun_luo/lu_dian_0"]}})",
       "jing_wei",
       R"({"duo_bi_dian_zhan": [], "xun_luo_lu_xian": ["lv/xun_luo/lu_dian_0"], "xun_luo_zhan_gang": true, "zhuang_tai": 1})"},
      {"unless he says otherwise",
       R"({"jing_wei": {"duo_bi_dian_zhan": [], "xun_luo_lu_xian": ["lv/xun_luo/lu_dian_0"], "xun_luo_zhan_gang": false, "zhuang_tai": 0}})",
       "jing_wei",
       R"({"duo_bi_dian_zhan": [], "xun_luo_lu_xian": ["lv/xun_luo/lu_dian_0"], "xun_luo_zhan_gang": false, "zhuang_tai": 0})"},
      {"an empty route is no walk", R"({"jing_wei": {"duo_bi_dian_zhan": [], "xun_luo_lu_xian": []}})", "jing_wei",
       R"({"duo_bi_dian_zhan": [], "xun_luo_lu_xian": []})"},
      {"other classes are left alone", R"({"you_tong": {}})", "you_tong", R"({})"},
  };
  for (const fill_case& c : cases) {
    SCOPED_TRACE(c.label);
    ojson level = level_with({{"name", "guard"}, {"components", ojson::parse(c.components)}});
    game::apply_level_defaults(level);
    EXPECT_EQ(level["children"].back()["components"][c.cls], ojson::parse(c.expected));
  }
  // A level without cover points gives those who name none nowhere to run.
  ojson bare = ojson::parse(R"({"name": "lv", "children": [{"name": "g", "components": {"jing_wei": {}}}]})");
  game::apply_level_defaults(bare);
  EXPECT_EQ(bare["children"][0]["components"]["jing_wei"]["duo_bi_dian_zhan"], ojson::array());
}

// A shipped level as the set-up makes it: the guards that name no cover run for the level's three
// points, the walker walks.
TEST(LevelGroup, AShippedLevelIsMadeWithItsDefaults) {
  game_test::game_world w;
  std::string error;
  engine::object* level = game::make_level_group(*w.w, "levels/he_bian_03", error);
  ASSERT_EQ(error, "");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->name(), "he_bian_03");
  const auto* standing = w.scene().find_path("he_bian_03/hb03_jing_wei_b")->get<game::jing_wei>();
  ASSERT_NE(standing, nullptr);
  ASSERT_EQ(standing->duo_bi_dian_zhan.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k)
    EXPECT_EQ(standing->duo_bi_dian_zhan[k].get(), w.scene().find_path("he_bian_03/duo_bi_dian/duo_bi_" + std::to_string(k)));
  EXPECT_FALSE(standing->xun_luo_zhan_gang);
  const auto* walker = w.scene().find_path("he_bian_03/hb03_jing_wei_a")->get<game::jing_wei>();
  ASSERT_NE(walker, nullptr);
  EXPECT_TRUE(walker->xun_luo_zhan_gang);
  EXPECT_EQ(walker->zhuang_tai, 1);
  EXPECT_EQ(walker->xun_luo_lu_xian.size(), 2u);
}

}  // namespace
