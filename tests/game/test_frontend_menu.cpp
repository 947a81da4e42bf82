// The main menu: what it shows on opening, the level strip and its locks, the special codes, starting
// a level once, and the lent-rifle offer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/scene/ui_rect.h"
#include "engine/scene/world.h"
#include "game/frontend/jie_mian_guan_ka_dian_ji.h"
#include "game/mission/mission_table.h"
#include "menu_fixture.h"

using game::dan_li;
using game::jie_mian_UI;
using menu_test::menu;

namespace {

// Compared exactly, component by component, so it must match the colour the menu gives a locked
// level; an open one is plain white.
const engine::vec4 locked_tint{0.36f, 0.39f, 0.44f, 1.0f};

// The selection frame is hung under the button of the chosen level, so its parent's name tells
// which level the menu shows as selected.
std::string frame_parent(menu& m) { return m.at("guan_ka_xuan_zhe_kuang").parent()->name(); }


TEST(Menu, FirstLaunchSelectsLevelZeroWithNothingEarned) {
  menu m;
  EXPECT_EQ(dan_li::dang_qian_guan_ka, 0);
  EXPECT_EQ(frame_parent(m), "guan_ka_0");
  EXPECT_EQ(m.ui->zhong->anchored_position, engine::vec2(7085, 0));
  EXPECT_EQ(m.at("guan_ka_0").get<engine::ui_image>()->color, engine::vec4(1.0f));
  EXPECT_EQ(m.at("guan_ka_1").get<engine::ui_image>()->color, locked_tint);
  for (const char* counter : {"jiang_bei_shu", "jin_bi_shu", "zhuan_shi_shu"}) EXPECT_EQ(m.text(counter), "0") << counter;
  EXPECT_EQ(dan_li::_ju_ji_qiang_huo_de[0], 1);
  EXPECT_EQ(m.at("guan_ka_0_xun_zhang_0").get<engine::ui_image>()->picture, "medal_empty");
  EXPECT_FALSE(m.shown("qiang_xie_UI"));
  EXPECT_FALSE(m.shown("guang_gao_tu"));
  EXPECT_FALSE(m.shown("jia_zai_jin_du"));
  EXPECT_TRUE(m.ui->kai_shi_zhi_neng_dian_yi_ci);
  EXPECT_EQ(m.ui->_ParticleSystem->play_count, 0);  // nothing won yet, nothing to celebrate
}

TEST(Menu, TheGoldSparklePlaysOnlyOnTheReturnFromAWin) {
  menu m;
  EXPECT_EQ(m.ui->_ParticleSystem->play_count, 0);
  jie_mian_UI::sheng_li_fan_hui_K = true;  // as a won level's payout leaves it
  m.open();
  EXPECT_EQ(m.ui->_ParticleSystem->play_count, 1);
  EXPECT_FALSE(jie_mian_UI::sheng_li_fan_hui_K);
  m.open();  // back from a level left without a win
  EXPECT_EQ(m.ui->_ParticleSystem->play_count, 0);
}

TEST(Menu, TheDesktopSchemeGetsItsCursorBackInTheMenu) {
  menu m;
  // The lock and the scheme are set before open(), because opening the menu is what applies the
  // scheme. The second half repeats it with the touch scheme, where the lock has to survive.
  m.w->input.cursor_locked = true;  // as a level in the desktop scheme leaves it
  dan_li::shou_ji_dian_nao = false;
  m.open();
  EXPECT_FALSE(m.w->input.cursor_locked);
  EXPECT_EQ(m.w->time.target_frame_rate, 60);
  m.w->input.cursor_locked = true;  // the touch scheme has no cursor to free
  dan_li::shou_ji_dian_nao = true;
  m.open();
  EXPECT_TRUE(m.w->input.cursor_locked);
}

TEST(Menu, OpensOnTheHighestUnlockedLevelWithItsMedalsAndBalances) {
  // The strip rests at 7085 up to level 2 and then moves 400 for each further level: level 12
  // gives 7085 - 10 x 400 = 3085, level 39 gives 7085 - 37 x 400 = -7715.
  struct row {
    int unlocked;
    float strip_x;
    int selected;
  };
  // Level 40 is what winning the last level unlocks; the last level stays the choice.
  for (const row r : {row{2, 7085, 2}, row{3, 6685, 3}, row{12, 3085, 12}, row{39, -7715, 39}, row{40, -7715, 39}}) {
    SCOPED_TRACE("unlocked " + std::to_string(r.unlocked));
    // Medal keys run three to a level, so key 5 is level 1's medal 2 (5 = 1 x 3 + 2), key 119 is
    // level 39's medal 2, and key 7, with its invalid 2, is level 2's medal 1. The pictures
    // checked below follow from this.
    menu m({{"Tong_Guo_Guan_Ka", r.unlocked}, {"Jin_Bi", 2500}, {"Zhuan_Shi", 35}, {"You_Xi_Ci_Shu", 1},
            {"guan_ka_xun_zhang_shu_liang_huo_de0", 1}, {"guan_ka_xun_zhang_shu_liang_huo_de5", 1},
            {"guan_ka_xun_zhang_shu_liang_huo_de119", 1}, {"guan_ka_xun_zhang_shu_liang_huo_de7", 2}});
    EXPECT_EQ(dan_li::dang_qian_guan_ka, r.selected);
    EXPECT_EQ(m.ui->zhong->anchored_position.x, r.strip_x);
    EXPECT_EQ(frame_parent(m), "guan_ka_" + std::to_string(r.selected));
    EXPECT_EQ(m.at("guan_ka_" + std::to_string(r.selected)).get<engine::ui_image>()->color, engine::vec4(1.0f));
    // Level 39 is the last, so the rows for 39 and 40 have no next button to look at.
    if (r.unlocked < 39) {
      EXPECT_EQ(m.at("guan_ka_" + std::to_string(r.unlocked + 1)).get<engine::ui_image>()->color, locked_tint);
    }
    EXPECT_EQ(dan_li::xun_zhang, 3);  // a stored 2 is no medal
    EXPECT_EQ(m.text("jiang_bei_shu"), "3");
    EXPECT_EQ(m.text("jin_bi_shu"), "2500");
    EXPECT_EQ(m.text("zhuan_shi_shu"), "35");
    EXPECT_EQ(m.at("guan_ka_1_xun_zhang_2").get<engine::ui_image>()->picture, "medal");
    EXPECT_EQ(m.at("guan_ka_2_xun_zhang_1").get<engine::ui_image>()->picture, "medal_empty");
    EXPECT_EQ(m.at("guan_ka_39_xun_zhang_2").get<engine::ui_image>()->picture, "medal");
  }
}

bool noticed(menu& m, const std::string& text) {
  for (const auto& n : m.w->notices.shown())
    if (n.text == text) return true;
  return false;
}

TEST(Menu, LevelButtonsSelectOnlyUnlockedLevelsAndTheFrameFollows) {
  menu m({{"Tong_Guo_Guan_Ka", 4}});
  m.press("guan_ka_2");
  EXPECT_EQ(dan_li::dang_qian_guan_ka, 2);
  EXPECT_TRUE(m.w->notices.shown().empty());
  EXPECT_EQ(frame_parent(m), "guan_ka_4");  // the frame moves in the menu's next frame
  m.frames(1);
  EXPECT_EQ(frame_parent(m), "guan_ka_2");
  EXPECT_EQ(m.at("guan_ka_xuan_zhe_kuang").get<engine::ui_rect>()->canvas_position(),
            m.at("guan_ka_2").get<engine::ui_rect>()->canvas_position());
  // A locked level is not chosen, and the tap says why.
  m.press("guan_ka_5");
  m.frames(1);
  EXPECT_EQ(dan_li::dang_qian_guan_ka, 2);
  EXPECT_EQ(frame_parent(m), "guan_ka_2");
  EXPECT_TRUE(noticed(m, "关卡未解锁"));
}

TEST(Menu, LockedLevelsCarryAPadlock) {
  for (const int unlocked : {0, 4, 39}) {
    SCOPED_TRACE("unlocked " + std::to_string(unlocked));
    menu m({{"Tong_Guo_Guan_Ka", unlocked}});
    for (int level = 0; level < 40; ++level)
      EXPECT_EQ(m.at("guan_ka_" + std::to_string(level) + "_suo").active_self(), level > unlocked) << level;
  }
}

// Cards wholly between the arrows, or hidden: none is cut by an arrow or the screen's edge, the chosen
// level is always among them, and the arrows turn a page of them.
TEST(Menu, TheStripShowsWholeCardsBetweenItsArrows) {
  const auto check = [](menu& m, int first_shown, int last_shown) {
    const engine::vec4 left = engine::canvas_rect_of(m.at("zuo_jian_tou"));
    const engine::vec4 right = engine::canvas_rect_of(m.at("you_jian_tou"));
    for (int level = 0; level < 40; ++level) {
      const engine::object& card = m.at("guan_ka_" + std::to_string(level));
      EXPECT_EQ(card.active(), level >= first_shown && level <= last_shown) << level;
      if (!card.active()) continue;
      const engine::vec4 r = engine::canvas_rect_of(card);
      EXPECT_GE(r.x, left.x + left.z) << level << " runs under the left arrow";
      EXPECT_LE(r.x + r.z, right.x) << level << " runs under the right arrow";
    }
  };
  struct row {
    int unlocked, first_shown, last_shown;
  };
  for (const row r : {row{0, 0, 3}, row{3, 1, 4}, row{12, 10, 13}, row{39, 37, 39}}) {
    SCOPED_TRACE("unlocked " + std::to_string(r.unlocked));
    menu m({{"Tong_Guo_Guan_Ka", r.unlocked}});
    check(m, r.first_shown, r.last_shown);
  }
  menu m({{"Tong_Guo_Guan_Ka", 12}});
  m.press("you_jian_tou");
  check(m, 14, 17);
  m.press("zuo_jian_tou");
  m.press("zuo_jian_tou");
  check(m, 6, 9);
}

TEST(Menu, SpecialCodesOpenWithProgressAndAreOfferedOnlyWithTheirScene) {
  struct row {
    int unlocked, code, selected;
  };
  for (const row r : {row{8, 100, 3}, row{9, 100, 100}, row{9, 101, 3}, row{19, 101, 101}, row{19, 7, 3}}) {
    SCOPED_TRACE("unlocked " + std::to_string(r.unlocked) + " code " + std::to_string(r.code));
    menu m({{"Tong_Guo_Guan_Ka", r.unlocked}});
    dan_li::dang_qian_guan_ka = 3;
    m.at("te_shu_guan_ka_100").get<game::jie_mian_guan_ka_dian_ji>()->T_S_xuan_zhe_guan_ka(r.code);
    EXPECT_EQ(dan_li::dang_qian_guan_ka, r.selected);
  }
  {
    // Without the stand-alone missions' scenes the menu offers neither code, and a code without a
    // scene starts nothing rather than an empty campaign level.
    const std::filesystem::path content = menu_test::content_with_stand_alone_scene("");
    menu m({{"Tong_Guo_Guan_Ka", 25}}, {}, nullptr, content.string());
    EXPECT_FALSE(m.shown("te_shu_guan_ka_100"));
    EXPECT_FALSE(m.shown("te_shu_guan_ka_101"));
    dan_li::dang_qian_guan_ka = 101;
    m.ui->kai_shi_you_xi();
    EXPECT_EQ(dan_li::jin_du, nullptr);
    EXPECT_TRUE(m.ui->kai_shi_zhi_neng_dian_yi_ci);
    std::filesystem::remove_all(content);
  }
  {
    // The shipped content has both scenes, so both codes are offered.
    menu m({{"Tong_Guo_Guan_Ka", 25}});
    EXPECT_TRUE(m.shown("te_shu_guan_ka_100"));
    EXPECT_TRUE(m.shown("te_shu_guan_ka_101"));
  }
  // With only the scene the mission table names for 101, the menu offers 101 alone and starts it there.
  const game::mission_band* band = game::menu_band(101);
  ASSERT_NE(band, nullptr);
  ASSERT_EQ(band->kind, game::mission_kind::stand_alone);
  const std::filesystem::path content = menu_test::content_with_stand_alone_scene(band->scene);
  menu m({{"Tong_Guo_Guan_Ka", 25}}, {}, nullptr, content.string());
  EXPECT_FALSE(m.shown("te_shu_guan_ka_100"));
  EXPECT_TRUE(m.shown("te_shu_guan_ka_101"));
  dan_li::dang_qian_guan_ka = 101;
  m.ui->kai_shi_you_xi();
  ASSERT_NE(dan_li::jin_du, nullptr);
  EXPECT_EQ(dan_li::jin_du->scene_name(), band->scene);
  std::filesystem::remove_all(content);
}

TEST(Menu, StartSavesAndLoadsTheLevelsSceneBehindTheLoadingBar) {
  struct row {
    int level;
    const char* scene;
  };
  // The rows are the first and last level of each scene: 0 to 19 play in he_bian, 20 to 39 in
  // yao_shai.
  for (const row r : {row{0, "he_bian"}, row{19, "he_bian"}, row{20, "yao_shai"}, row{39, "yao_shai"}}) {
    SCOPED_TRACE(r.level);
    // Zi_ji_wu_qi and Wu_Qi are stored with different values, so that wu_qi reading 2 after the
    // start shows it was taken from the former, and the store shows it was saved too.
    menu m({{"Tong_Guo_Guan_Ka", 39}, {"Zi_ji_wu_qi", 2}, {"Wu_Qi", 0}, {"ju_ji_qiang_huo_de2", 1}});
    dan_li::dang_qian_guan_ka = r.level;
    dan_li::jin_bi = 777;  // a change not yet saved
    m.press("kai_shi_an_niu");
    EXPECT_TRUE(m.shown("jia_zai_jin_du"));
    ASSERT_NE(dan_li::jin_du, nullptr);
    EXPECT_EQ(dan_li::jin_du->scene_name(), r.scene);
    EXPECT_EQ(dan_li::wu_qi, 2);
    EXPECT_EQ(m.w->store().get("Wu_Qi", -1), 2);
    EXPECT_EQ(m.w->store().get("Jin_Bi", -1), 777);
    EXPECT_FALSE(m.ui->kai_shi_zhi_neng_dian_yi_ci);
  }
}

TEST(Menu, DoubleTapsOnStartStartOneLoad) {
  menu m({{"Tong_Guo_Guan_Ka", 5}});
  m.press("kai_shi_an_niu");
  const auto first = dan_li::jin_du;
  m.w->store().set("Jin_Bi", 42);  // a second save would overwrite this
  m.press("kai_shi_an_niu");
  EXPECT_EQ(dan_li::jin_du, first);
  // A tap on a level in between changes the choice but starts nothing either.
  m.press("guan_ka_4");
  m.press("kai_shi_an_niu");
  EXPECT_EQ(dan_li::jin_du, first);
  EXPECT_EQ(m.w->store().get("Jin_Bi", -1), 42);
  EXPECT_EQ(m.at("kai_shi_an_niu").get<engine::ui_button>()->press_count, 3);
}

TEST(Menu, TheLentRifleComesFromTheLevelsBandAtTheLevelsUpgrade) {
  struct row {
    int level, lowest, highest, upgrade;
  };
  // The rows sit on both sides of each change of band. The upgrade rises within a band and drops
  // on entering the next: 7 at level 7 but 2 at level 8, 8 at level 31 but 6 at level 32. Between
  // 23 and 24 the lowest rifle stays and the highest goes from 7 to 8.
  const row rows[] = {{0, 0, 2, 2}, {5, 0, 2, 5}, {7, 0, 2, 7}, {8, 4, 5, 2}, {15, 4, 5, 5},
                      {23, 6, 7, 6}, {24, 6, 8, 6}, {31, 6, 8, 8}, {32, 8, 9, 6}, {39, 8, 9, 9}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.level);
    menu m({{"Tong_Guo_Guan_Ka", 39}});
    // The rifle varies from press to press, so several draws are held against the limits; the test
    // does not ask that each rifle of the band turns up.
    for (int draw = 0; draw < 8; ++draw) {
      dan_li::dang_qian_guan_ka = r.level;
      m.press("shi_yong_an_niu");
      EXPECT_GE(dan_li::shi_yong_wu_qi, r.lowest);
      EXPECT_LE(dan_li::shi_yong_wu_qi, r.highest);
      EXPECT_EQ(dan_li::shi_yong_qian_xie_deng_ji, r.upgrade);
    }
    EXPECT_TRUE(m.shown("guang_gao_tu"));
  }
}

TEST(Menu, TheOfferShowsTheLentRifleAndKeepsTheLastChoiceOutsideTheCampaign) {
  menu m({{"Tong_Guo_Guan_Ka", 39}});
  dan_li::dang_qian_guan_ka = 7;
  m.press("shi_yong_an_niu");
  // The rifle is drawn, so what the offer should show is worked out from the one that came up.
  const int rifle = dan_li::shi_yong_wu_qi;
  EXPECT_EQ(m.at("guang_gao_wu_qi_UI").get<engine::ui_image>()->picture, m.ui->wu_qi_tu[static_cast<std::size_t>(rifle)]);
  EXPECT_EQ(m.text("guang_gao_shu_xing_zhi_5"), "7");
  // Row 5 shows the upgrade itself out of ten: level 7 lends at upgrade 7, which fills 0.7 of the
  // bar.
  EXPECT_NEAR(m.at("guang_gao_shu_xing_tiao_5").get<engine::ui_image>()->fill_amount, 0.7f, 1e-6);
  EXPECT_EQ(m.text("guang_gao_shu_xing_zhi_0"), std::to_string(static_cast<int>(dan_li::upgraded_attribute(rifle, 0, 7))));
  m.press("guan_bi_guang_gao_an_niu");
  EXPECT_FALSE(m.shown("guang_gao_tu"));

  // Level 7 could have lent neither rifle 9 nor upgrade 4, so finding both after the press proves
  // that code 100 made no new draw.
  dan_li::shi_yong_wu_qi = 9;
  dan_li::shi_yong_qian_xie_deng_ji = 4;
  dan_li::dang_qian_guan_ka = 100;
  m.press("shi_yong_an_niu");
  EXPECT_EQ(dan_li::shi_yong_wu_qi, 9);
  EXPECT_EQ(dan_li::shi_yong_qian_xie_deng_ji, 4);
  EXPECT_EQ(m.text("guang_gao_shu_xing_zhi_0"), "420");  // 300 + 300 x 0.1 x 4
}

TEST(Menu, AWatchedVideoStartsTheLevelWithTheLentRifleOnceAndTheMenuForgetsIt) {
  menu m({{"Tong_Guo_Guan_Ka", 3}});
  // Set to something other than 0 first, so that the 0 below must come from the presses.
  dan_li::zai_na_li_kan_guang_gao = 2;
  m.press("shi_yong_an_niu");
  m.press("kan_guang_gao_an_niu");
  EXPECT_EQ(dan_li::zai_na_li_kan_guang_gao, 0);
  EXPECT_EQ(dan_li::jin_du, nullptr);  // nothing starts before the video has been watched
  // Raising this flag stands for the end of the video. The menu acts on it in its next frame and
  // lowers it again, which keeps the reward from being paid a second time.
  jie_mian_UI::kan_wan_guang_gao_huo_de_jiang_li = true;
  m.frames(1);
  EXPECT_FALSE(jie_mian_UI::kan_wan_guang_gao_huo_de_jiang_li);
  EXPECT_EQ(dan_li::shi_fou_shi_yong_wu_qi, 1);
  ASSERT_NE(dan_li::jin_du, nullptr);
  EXPECT_EQ(dan_li::jin_du->scene_name(), "he_bian");
  m.frames(1);
  EXPECT_EQ(m.scene().name(), "he_bian");
  // The loan has to outlast the change of scene, since the level needs it; it ends when the menu
  // next opens.
  EXPECT_EQ(dan_li::shi_fou_shi_yong_wu_qi, 1);
  m.open();  // back from the level
  EXPECT_EQ(dan_li::shi_fou_shi_yong_wu_qi, 0);
}

TEST(Menu, TheStripScrollsByWholeLevelsWithinTheCampaign) {
  menu m({{"Tong_Guo_Guan_Ka", 12}});
  m.press("you_jian_tou");
  EXPECT_EQ(m.ui->zhong->anchored_position.x, 3085 - 1600);  // a page of four cards
  for (int i = 0; i < 20; ++i) m.press("you_jian_tou");
  EXPECT_EQ(m.ui->zhong->anchored_position.x, jie_mian_UI::strip_x_for(39));
  for (int i = 0; i < 20; ++i) m.press("zuo_jian_tou");
  EXPECT_EQ(m.ui->zhong->anchored_position.x, 7085);
  EXPECT_EQ(dan_li::dang_qian_guan_ka, 12);  // scrolling chooses nothing
}

TEST(Menu, DiamondsThatNoSaveAccountsForAreTakenBeforeTheyShow) {
  struct row {
    // Both conditions are needed for the loss: 40 diamonds go with no plays but stay after one,
    // and 39 stay even with none.
    int diamonds, plays, shown;
  };
  // A store from before balances were sealed: 40 diamonds before the first play cannot have been won.
  for (const row r : {row{40, 0, 0}, row{40, 1, 40}, row{39, 0, 39}}) {
    SCOPED_TRACE(std::to_string(r.diamonds) + " diamonds, " + std::to_string(r.plays) + " plays");
    menu m({{"Zhuan_Shi", r.diamonds}, {"You_Xi_Ci_Shu", r.plays}});
    EXPECT_EQ(dan_li::zhuan_shi, r.shown);
    EXPECT_EQ(m.text("zhuan_shi_shu"), std::to_string(r.shown));
  }
  // Diamonds the game saved itself keep their seal and are never taken, whatever the play counter.
  menu sealed({{"Zhuan_Shi", 40}, {"You_Xi_Ci_Shu", 1}});
  // Saved with no plays, this is the same pair of 40 and 0 that lost its diamonds above; the seal
  // written by the save makes the difference. The counter must therefore be changed before the
  // save.
  dan_li::you_xi_ci_shu = 0;
  dan_li::bao_cun_shu_ju();
  sealed.open();
  EXPECT_EQ(dan_li::you_xi_ci_shu, 0);
  EXPECT_EQ(dan_li::zhuan_shi, 40);
  // Written straight into the store, the new balance no longer agrees with the seal made for 40.
  // It drops to 0 and does not return to the last sealed amount.
  sealed.w->store().set("Zhuan_Shi", 900);  // edited by hand
  sealed.open();
  EXPECT_EQ(dan_li::zhuan_shi, 0);
  EXPECT_EQ(sealed.text("zhuan_shi_shu"), "0");
}

TEST(Menu, TheTurntableTurnsAFixedStepEachFrame) {
  menu m;
  const engine::quat before = m.at("wu_qi_xuan_zhuan").local_rotation();
  m.frames(450);  // 90 degrees at 0.2 a frame
  // Undoing the earlier rotation leaves just the turn made since, whatever angle the turntable
  // started at.
  const engine::quat turn = glm::inverse(before) * m.at("wu_qi_xuan_zhuan").local_rotation();
  EXPECT_NEAR(glm::degrees(glm::angle(turn)), 90.0f, 0.05f);
  // The angle has no sign, so the axis is checked as well: pointing down the y axis, it gives the
  // direction of the turn.
  EXPECT_LT(glm::axis(turn).y, -0.99f);
}

}  // namespace
