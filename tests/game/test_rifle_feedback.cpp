// What the rig tells the player about a shot: headshot and kill notices, the call to reload when the
// magazine is empty, the reload's progress on its button and the rifle lowered while reloading.
#include <string>

#include "engine/scene/ui_widgets.h"
#include "game/mission/GM_HB.h"
#include "game/state/dan_li.h"
#include "test_rifle_fixture.h"

using game::GM_HB;
using rifle_test::rifle_world;

namespace {

// The hit zones count a headshot at the shot and the character its death a frame later; each shows,
// and a headshot that kills shows as both, until the notice has been up 1.2 s.
TEST(RifleFeedback, HeadshotsAndKillsShowAShortNotice) {
  struct row {
    bool headshot, kill;
    const char* says;
  };
  const row rows[] = {{true, false, "爆头"}, {false, true, "击杀"}, {true, true, "爆头击杀"}};
  for (const row& r : rows) {
    rifle_world rw;
    ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
    rw.frames(5);
    engine::object& notice = rw.obj("ji_sha_ti_shi");
    EXPECT_FALSE(notice.active_self()) << "nothing to tell at the start";
    if (r.headshot) ++GM_HB::bao_tou_shu_liang;
    rw.frames(1);
    if (r.kill) ++GM_HB::ji_sha_shu_liang;
    rw.frames(1);
    EXPECT_TRUE(notice.active_self()) << r.says;
    EXPECT_EQ(notice.get<engine::ui_text>()->text, r.says);
    rw.frames(60);
    EXPECT_TRUE(notice.active_self()) << "still up after one second";
    rw.frames(20);
    EXPECT_FALSE(notice.active_self()) << "gone after 1.2 s";
  }
}

TEST(RifleFeedback, AnEmptyMagazineCallsForAReloadWhichShowsOnItsButtonAndTheRifle) {
  rifle_world rw;
  ASSERT_EQ(rw.build(rifle_test::rig_scene()), "");
  auto& rig = rw.rig();
  rw.frames(5);
  engine::object& call = rw.obj("huan_dan_ti_shi");
  engine::object& ring = rw.obj("huan_dan_jin_du");
  const engine::vec3 hip = rig.qiang->local_position();
  EXPECT_FALSE(call.active_self());
  EXPECT_FALSE(ring.active_self());
  rig.dang_qian_zi_dan_shu_liang = 0;
  rw.frames(1);
  EXPECT_TRUE(call.active_self()) << "the empty magazine says a reload is needed";
  // A panel over the level (pause, settlement) covers the call; it comes back when the panel goes.
  game::dan_li::kai_qi_jie_mian_cao_zuo = true;
  rw.frames(1);
  EXPECT_FALSE(call.active_self()) << "a panel is up";
  game::dan_li::kai_qi_jie_mian_cao_zuo = false;
  rw.frames(1);
  EXPECT_TRUE(call.active_self()) << "the panel has gone";

  rig.huan_dan_jia_K = true;
  rw.frames(110);  // half of the 3.65 s
  EXPECT_FALSE(call.active_self()) << "the reload is under way";
  EXPECT_TRUE(ring.active_self());
  EXPECT_NEAR(ring.get<engine::ui_image>()->fill_amount, 0.5f, 0.02f) << "the ring fills with the reload";
  EXPECT_GT(glm::length(rig.qiang->local_position() - hip), 0.1f) << "the rifle is lowered to be reloaded";
  rw.frames_until([&] { return !rig.huan_dan_jia_K; }, 400);
  rw.frames(1);
  EXPECT_EQ(rig.qiang->local_position(), hip) << "and back exactly at the hip";
  EXPECT_FALSE(ring.active_self());
  EXPECT_FALSE(call.active_self()) << "a full magazine again";
}

}  // namespace
