// The menu's special operations: the three stand-alone missions' codes, each opened by winning the
// one before it in its row, with their medals, and each started in its mission's scene.
#include <gtest/gtest.h>

#include "game/frontend/te_bie_xing_dong_UI.h"
#include "menu_fixture.h"

using game::dan_li;
using menu_test::menu;

namespace {

// The shipped content holds the three missions' scenes.
struct page_menu {
  menu m;
  explicit page_menu(std::initializer_list<std::pair<const char*, int>> saved) : m(saved) {}
};

TEST(SpecialOperations, OpensEachCodeByTheWinBeforeItAndShowsItsMedals) {
  // The river escort won up to code 2 (code 3 open), code 1 with two medals; the factory untouched;
  // the airfield won through its tenth mission, which opens its code 30.
  page_menu p({{"te_bie_xing_dong_tong_guo0", 3},
               {"te_bie_xing_dong_tong_guo2", 10},
               {"te_bie_xing_dong_xun_zhang_huo_de3", 1},
               {"te_bie_xing_dong_xun_zhang_huo_de4", 1},
               {"Tong_Guo_Guan_Ka", 0}});
  menu& m = p.m;
  m.press("te_bie_xing_dong_an_niu");
  EXPECT_TRUE(m.shown("te_bie_xing_dong_UI"));
  EXPECT_FALSE(m.shown("kai_shi_jie_mian_UI"));
  struct card {
    int index;
    bool locked;
  };
  for (const card c : {card{0, false}, card{3, false}, card{4, true}, card{10, true}, card{11, false}, card{12, true},
                       card{22 + 9, false}, card{22 + 10, false}}) {
    const std::string name = "ka_" + std::to_string(c.index);
    EXPECT_TRUE(m.shown(name)) << name;
    EXPECT_EQ(m.shown(name + "_suo"), c.locked) << name;
  }
  EXPECT_EQ(m.at("ka_1_xun_zhang_0").get<engine::ui_image>()->picture, "medal");
  EXPECT_EQ(m.at("ka_1_xun_zhang_1").get<engine::ui_image>()->picture, "medal");
  EXPECT_EQ(m.at("ka_1_xun_zhang_2").get<engine::ui_image>()->picture, "medal_empty");
  // The campaign's medals are the level strip's, not the page's.
  EXPECT_EQ(m.at("guan_ka_1_xun_zhang_0").get<engine::ui_image>()->picture, "medal_empty");

  // A locked code starts nothing; an open one starts its mission's scene with its code.
  m.press("ka_4");
  EXPECT_EQ(dan_li::jin_du, nullptr);
  m.press("ka_32");
  ASSERT_NE(dan_li::jin_du, nullptr);
  EXPECT_EQ(dan_li::jin_du->scene_name(), "ji_chang");
  EXPECT_EQ(dan_li::dang_qian_guan_ka, 30);
}

TEST(SpecialOperations, AnOpenRiverCodeStartsTheEscortNotTheCampaign) {
  page_menu p({{"te_bie_xing_dong_tong_guo0", 5}, {"Tong_Guo_Guan_Ka", 39}});
  p.m.press("te_bie_xing_dong_an_niu");
  p.m.press("ka_4");
  ASSERT_NE(dan_li::jin_du, nullptr);
  EXPECT_EQ(dan_li::jin_du->scene_name(), "he_bian_hu_song");
  EXPECT_EQ(dan_li::dang_qian_guan_ka, 4);
}

TEST(SpecialOperations, ClosesBackToTheMenu) {
  page_menu p({});
  p.m.press("te_bie_xing_dong_an_niu");
  p.m.press("te_bie_xing_dong_fan_hui");
  EXPECT_FALSE(p.m.shown("te_bie_xing_dong_UI"));
  EXPECT_TRUE(p.m.shown("kai_shi_jie_mian_UI"));
}

TEST(SpecialOperations, AMissionWithoutItsSceneIsNotOffered) {
  const std::filesystem::path content = menu_test::content_with_stand_alone_scene("gong_chang");
  {
    menu m({}, {}, nullptr, content.string());
    m.press("te_bie_xing_dong_an_niu");
    EXPECT_FALSE(m.shown("ka_0"));
    EXPECT_TRUE(m.shown("ka_11"));
    m.at("te_bie_xing_dong_UI").get<game::te_bie_xing_dong_UI>()->kai_shi(0);
    EXPECT_EQ(dan_li::jin_du, nullptr);
  }
  std::filesystem::remove_all(content);
}

}  // namespace
