// The shootable hazards: the fuel drum, the power box, the hanging crate and the rolling vehicle.
// Each is hit the way the rifle hits it (the argument-less ji_zhong) and its animation events come
// from its own clips as the frames run.
#include <vector>

#include "game/props/che.h"
#include "game/props/dian_xiang.h"
#include "game/props/xiang_zi.h"
#include "game/props/you_tong.h"
#include "test_props_fixture.h"

using engine::vec3;
using prop_test::prop_world;

namespace {

struct radius_row {
  float distance;
  bool dies;
  bool lured;
};

// ---------------------------------------------------------------- fuel drum

TEST(FuelDrum, BlastKillsWithinEightAndLuresWithinSixteen) {
  const radius_row rows[] = {{7.0f, true, true},    {8.0f, true, true},    {8.5f, false, true},
                             {16.0f, false, true},  {16.5f, false, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.distance);
    prop_world w("prop_hazards");
    w.place("g", "you_tong", {row.distance, 0, 0});
    w.place("t", "you_tong", {0, 0, -row.distance});
    w.hit("you_tong");
    EXPECT_GT(w.guard().sheng_ming, 0) << "the drum bursts in the frame after the hit";
    w.gw.frames(1);
    EXPECT_EQ(w.guard().sheng_ming <= 0, row.dies);
    EXPECT_EQ(w.target().sheng_ming <= 0, row.dies);
    EXPECT_EQ(w.guard().dian_xiang_ji_zhong_K, row.lured);
    EXPECT_EQ(w.target().dian_xiang_ji_zhong_K, row.lured);
    EXPECT_EQ(prop_world::accidents(), row.dies ? 2 : 0);
    EXPECT_EQ(game::GM_YS::yi_wai_ji_sha_shu_liang, row.dies ? 2 : 0);
    if (row.lured) {
      EXPECT_EQ(w.guard().dang_qian_mu_biao, w.at("you_tong").position());
    }
  }
}

TEST(FuelDrum, BurstsOnceAndShowsItsWreck) {
  prop_world w("prop_hazards");
  w.place("g", "you_tong", {3, 0, 0});
  EXPECT_FALSE(w.shown("you_tong/po_sui"));
  EXPECT_FALSE(w.shown("you_tong/bao_zha"));
  w.hit("you_tong");
  EXPECT_FALSE(w.collider_on("you_tong"));
  EXPECT_TRUE(w.get<engine::audio_source>("you_tong").playing);
  w.gw.frames(1);
  EXPECT_FALSE(w.shown("you_tong/wan_zheng"));
  EXPECT_TRUE(w.shown("you_tong/po_sui"));
  EXPECT_TRUE(w.shown("you_tong/bao_zha"));
  EXPECT_TRUE(w.get<engine::particle_emitter>("you_tong/bao_zha").playing);
  // A second hit on the spent drum and a guard walking into the old radius: nothing more.
  w.place("t", "you_tong", {1, 0, 0});
  w.hit("you_tong");
  w.gw.frames(2);
  EXPECT_GT(w.target().sheng_ming, 0);
  EXPECT_EQ(prop_world::accidents(), 1);
}

// ---------------------------------------------------------------- power box

TEST(PowerBox, SparksLureWithinNineForSixSecondsThenKillsThoseWithinEight) {
  prop_world w("prop_hazards");
  auto& box = w.get<game::dian_xiang>("dian_xiang");
  ASSERT_TRUE(box.sui_ji == 1 || box.sui_ji == 2);
  w.place("g", "dian_xiang", {9.0f, 0, 0});
  w.place("t", "dian_xiang", {0, 0, 9.5f});
  w.hit("dian_xiang");
  EXPECT_EQ(w.get<engine::animator>("dian_xiang").get_int("dong_hua"), box.sui_ji);
  EXPECT_TRUE(w.shown("dian_xiang/huo_hua"));
  EXPECT_FALSE(w.collider_on("dian_xiang"));
  w.gw.frames(1);
  EXPECT_TRUE(w.guard().dian_xiang_ji_zhong_K);
  EXPECT_FALSE(w.target().dian_xiang_ji_zhong_K);

  // The guard walks into the blast radius during the fuse; the target walks in and out again.
  w.gw.frames(100);
  w.place("g", "dian_xiang", {7.9f, 0, 0});
  w.place("t", "dian_xiang", {0, 0, 4.0f});
  w.gw.frames(100);
  w.place("t", "dian_xiang", {0, 0, 8.5f});
  w.gw.frames(157);  // 358 frames of fuse: still sparking
  EXPECT_TRUE(box.bao_zha_dao_ji_shi_K);
  EXPECT_GT(w.guard().sheng_ming, 0);
  w.gw.frames(2);  // six seconds are up
  EXPECT_FALSE(box.bao_zha_dao_ji_shi_K);
  EXPECT_FLOAT_EQ(box.bao_zha_dao_ji_shi, 6.0f);
  EXPECT_FALSE(w.shown("dian_xiang/huo_hua"));
  EXPECT_TRUE(w.shown("dian_xiang/bao_zha"));
  EXPECT_LE(w.guard().sheng_ming, 0);
  EXPECT_GT(w.target().sheng_ming, 0);
  EXPECT_EQ(prop_world::accidents(), 1);
}

// ---------------------------------------------------------------- crate

struct crate_row {
  float guard;   // the guard's distance from the landing point
  float target;  // the main target's
  int animation;
  bool guard_dies, target_dies;
};

TEST(Crate, FallsOntoWhoeverIsWithinTwoAndStrikesThoseWithinTwoAndAHalf) {
  const crate_row rows[] = {
      {1.9f, 50.0f, 1, true, false},  // under it
      {2.0f, 50.0f, 2, false, false},  // not closer than 2: the empty fall, which strikes nobody
      {1.0f, 2.4f, 1, true, true},    // someone under it: the strike reaches 2.4 too
      {1.0f, 2.5f, 1, true, false},   // ... but not 2.5
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.guard << " / " << row.target);
    prop_world w("prop_hazards");
    w.place("g", "xiang_zi/luo_di_dian", {row.guard, 0, 0});
    w.place("t", "xiang_zi/luo_di_dian", {0, 0, row.target});
    w.hit("xiang_zi");
    EXPECT_EQ(w.get<engine::animator>("xiang_zi").get_int("dong_hua"), row.animation);
    EXPECT_FALSE(w.collider_on("xiang_zi"));
    w.gw.frames(20);  // still falling
    EXPECT_GT(w.guard().sheng_ming, 0);
    w.gw.frames(70);
    EXPECT_EQ(w.guard().sheng_ming <= 0, row.guard_dies);
    EXPECT_EQ(w.target().sheng_ming <= 0, row.target_dies);
    EXPECT_NEAR(w.at("xiang_zi/xiang").local_position().y, 0.6f, 1e-3f) << "landed";
  }
}

TEST(Crate, LandingMakesThoseWithinNineSuspiciousOnce) {
  prop_world w("prop_hazards");
  w.place("g", "xiang_zi/luo_di_dian", {9.0f, 0, 0});
  w.place("t", "xiang_zi/luo_di_dian", {0, 0, 9.5f});
  w.hit("xiang_zi");
  w.gw.frames(90);
  EXPECT_TRUE(w.guard().zi_dan_da_dao_fu_jin_K);
  EXPECT_EQ(w.guard().dang_qian_mu_biao, w.at("xiang_zi").position());
  EXPECT_FALSE(w.target().zi_dan_da_dao_fu_jin_K);
  EXPECT_FALSE(w.get<game::xiang_zi>("xiang_zi").fu_jin_mu_biao_K);
  w.guard().zi_dan_da_dao_fu_jin_K = false;
  engine::deliver(w.at("xiang_zi"), "luo_di");
  EXPECT_FALSE(w.guard().zi_dan_da_dao_fu_jin_K);
}

// A character the crate listed when its rope was shot, and that died before the crate came down,
// is not killed a second time: no accident is counted for it, and the thud does not stir it.
TEST(Crate, SkipsListedCharactersThatDiedBeforeItCameDown) {
  enum class death { shot, retagged };
  for (const death how : {death::shot, death::retagged}) {
    SCOPED_TRACE(static_cast<int>(how));
    prop_world w("prop_hazards");
    w.place("g", "xiang_zi/luo_di_dian", {1.0f, 0, 0});
    w.hit("xiang_zi");
    if (how == death::shot) w.guard().sheng_ming = 0;
    else w.at("g").set_tag("guai_wu_si_wang");
    w.gw.frames(90);
    EXPECT_EQ(prop_world::accidents(), 0);
    EXPECT_FALSE(w.guard().zi_dan_da_dao_fu_jin_K);
  }
}

TEST(Crate, AStrikeWhilePlayIsFrozenLandsWhenPlayResumes) {
  prop_world w("prop_hazards");
  w.place("g", "xiang_zi/luo_di_dian", {1.0f, 0, 0});
  w.hit("xiang_zi");
  game::dan_li::kai_qi_jie_mian_cao_zuo = true;
  w.gw.frames(90);
  EXPECT_GT(w.guard().sheng_ming, 0);
  EXPECT_EQ(prop_world::accidents(), 0);
  game::dan_li::kai_qi_jie_mian_cao_zuo = false;
  w.gw.frames(1);
  EXPECT_LE(w.guard().sheng_ming, 0);
  EXPECT_EQ(prop_world::accidents(), 1);
}

// ---------------------------------------------------------------- vehicle

TEST(Vehicle, CrushesWhoeverComesCloserThanFiveWhileRollingAndStopsAtItsArrival) {
  prop_world w("prop_hazards");
  // Clip 1 rolls the truck 25.5 straight ahead (+z): the guard stands on its path, 15 ahead, the
  // target beside it, never closer than 5.
  w.place("g", "che/che_ti", {0, 0, 15.0f});
  w.place("t", "che/che_ti", {5.0f, 0, 12.0f});
  w.hit("che/che_ti");
  auto& truck = w.get<game::che>("che/che_ti");
  EXPECT_TRUE(truck.yi_dong_K);
  EXPECT_FALSE(w.collider_on("che/che_ti"));
  w.gw.frames(1);
  EXPECT_GT(w.guard().sheng_ming, 0) << "not at the start, when it is 15 away";
  EXPECT_TRUE(w.guard().zi_dan_da_dao_fu_jin_K) << "the start is heard within 15";
  w.gw.frames(300);
  EXPECT_LE(w.guard().sheng_ming, 0);
  EXPECT_GT(w.target().sheng_ming, 0);
  EXPECT_FALSE(truck.yi_dong_K) << "the roll's end reports the arrival";
  EXPECT_NEAR(w.at("che/che_ti").local_position().z, 25.5f, 1e-3f);
  EXPECT_EQ(prop_world::accidents(), 1);
  // Stopped, it kills nobody.
  w.place("t", "che/che_ti", {0, 0, 1.0f});
  w.gw.frames(2);
  EXPECT_GT(w.target().sheng_ming, 0);
}

TEST(Vehicle, StartNoiseReachesFifteenOnce) {
  prop_world w("prop_hazards");
  w.place("g", "che/che_ti", {-15.0f, 0, 0});
  w.place("t", "che/che_ti", {-15.5f, 0, 0});
  w.hit("che/che_ti");
  w.gw.frames(1);
  EXPECT_TRUE(w.guard().zi_dan_da_dao_fu_jin_K);
  EXPECT_FALSE(w.target().zi_dan_da_dao_fu_jin_K);
  w.guard().zi_dan_da_dao_fu_jin_K = false;
  w.gw.frames(5);
  EXPECT_FALSE(w.guard().zi_dan_da_dao_fu_jin_K);
}

// A victim counts once, when it dies. While play is frozen the truck holds its roll, so a guard on
// its path is neither crushed uncounted nor passed by for good: the roll goes on when play does.
TEST(Vehicle, CountsEachVictimOnceAndHoldsItsRollWhilePlayIsFrozen) {
  prop_world w("prop_hazards");
  w.place("g", "che/che_ti", {0, 0, 2.0f});
  w.place("t", "che/che_ti", {0, 0, 15.0f});
  w.hit("che/che_ti");
  w.gw.frames(30);
  EXPECT_LE(w.guard().sheng_ming, 0);
  EXPECT_EQ(prop_world::accidents(), 1);

  // A panel opens before the truck reaches the target, and stays open longer than the whole roll.
  game::dan_li::kai_qi_jie_mian_cao_zuo = true;
  const float z_at_freeze = w.at("che/che_ti").local_position().z;
  w.gw.frames(400);
  EXPECT_FLOAT_EQ(w.at("che/che_ti").local_position().z, z_at_freeze) << "the roll waits for play";
  EXPECT_GT(w.target().sheng_ming, 0);
  EXPECT_EQ(prop_world::accidents(), 1);
  game::dan_li::kai_qi_jie_mian_cao_zuo = false;
  w.gw.frames(300);
  EXPECT_LE(w.target().sheng_ming, 0) << "the truck rolled on over the target";
  EXPECT_EQ(prop_world::accidents(), 2);
  EXPECT_FALSE(w.get<game::che>("che/che_ti").yi_dong_K);
}

}  // namespace
