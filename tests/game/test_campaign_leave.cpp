// The desktop scheme's S key in a campaign level: it asks "离开关卡？" before leaving for the menu,
// play is frozen while the question is up, no goes back to what was there, and Escape still pauses.
#include <gtest/gtest.h>

#include <string>

#include "campaign_fixture.h"
#include "game/player/UI_wan_jia.h"

using campaign_test::level;
using game::dan_li;
using game::GM_HB;
using game::GM_YS;

namespace {

const std::string dialog = "ren_wu_ui/li_kai_que_ren";

template <class Manager>
void key(level<Manager>& l, const char* name) {
  l.w->input.key_down(name);
  l.frames(1);
  l.w->input.key_up(name);
}

template <class Manager>
void asks_before_leaving(int code) {
  level<Manager> l(code, 1, [] { dan_li::shou_ji_dian_nao = false; });
  l.play();
  l.frames(2);
  key(l, "S");
  ASSERT_TRUE(l.shown(dialog));
  EXPECT_EQ(l.text(dialog + "/biao_ti"), "离开关卡？");
  EXPECT_EQ(dan_li::jin_du, nullptr) << "nothing is left before the answer";
  EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo) << "play is frozen while the question is up";
  EXPECT_FALSE(l.w->input.cursor_locked) << "the answer needs the pointer";
  // Frozen: the mouse turns nothing.
  auto* rig = l.scene().template find_component<game::UI_wan_jia>();
  ASSERT_NE(rig, nullptr);
  const engine::vec3 view = rig->camAng;
  l.w->input.add_mouse_motion(engine::vec2(5.0f, 3.0f));
  l.frames(1);
  EXPECT_EQ(rig->camAng, view);

  l.press(dialog + "/li_kai_fou_an_niu");
  EXPECT_FALSE(l.shown(dialog));
  EXPECT_FALSE(dan_li::kai_qi_jie_mian_cao_zuo) << "no goes back to play";
  l.frames(1);
  EXPECT_TRUE(l.w->input.cursor_locked);
  EXPECT_EQ(dan_li::jin_du, nullptr);

  key(l, "S");
  l.press(dialog + "/li_kai_shi_an_niu");
  ASSERT_NE(dan_li::jin_du, nullptr);
  EXPECT_EQ(dan_li::jin_du->scene_name(), "UI_jie_miao");
}

TEST(LeaveQuestion, SAsksBeforeLeavingInBothCampaigns) {
  {
    SCOPED_TRACE("he_bian");
    asks_before_leaving<GM_HB>(0);
  }
  {
    SCOPED_TRACE("yao_shai");
    asks_before_leaving<GM_YS>(20);
  }
}

TEST(LeaveQuestion, EscapeAnswersNoAndStillPausesInPlay) {
  level<GM_HB> l(0, 1, [] { dan_li::shou_ji_dian_nao = false; });
  l.play();
  l.frames(2);
  key(l, "S");
  ASSERT_TRUE(l.shown(dialog));
  key(l, "Escape");
  EXPECT_FALSE(l.shown(dialog));
  EXPECT_FALSE(l.shown("ren_wu_ui/ren_wu__mian_ban")) << "the Escape that answers does not pause too";
  EXPECT_FALSE(dan_li::kai_qi_jie_mian_cao_zuo);
  key(l, "Escape");
  EXPECT_TRUE(l.shown("ren_wu_ui/ren_wu__mian_ban"));
  EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo);
  EXPECT_EQ(dan_li::jin_du, nullptr);
}

// Over a panel that froze play, a no leaves play frozen under it; the shortcuts wait for the answer.
TEST(LeaveQuestion, ANoOverThePauseKeepsThePause) {
  level<GM_HB> l(0, 1, [] { dan_li::shou_ji_dian_nao = false; });
  l.play();
  l.frames(2);
  key(l, "Escape");
  ASSERT_TRUE(l.shown("ren_wu_ui/ren_wu__mian_ban"));
  key(l, "S");
  ASSERT_TRUE(l.shown(dialog));
  key(l, "D");  // continue, while the question is up
  EXPECT_TRUE(l.shown("ren_wu_ui/ren_wu__mian_ban"));
  l.press(dialog + "/li_kai_fou_an_niu");
  EXPECT_TRUE(l.shown("ren_wu_ui/ren_wu__mian_ban"));
  EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo);
  l.frames(1);
  EXPECT_FALSE(l.w->input.cursor_locked);
}

}  // namespace
