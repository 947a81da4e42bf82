// Coin targets, slung missiles and helicopters: what a shot on each does, the helicopter's health by
// level, its smoke, its fall, its gun, and two helicopters flying into each other.
#include <cmath>

#include "engine/components/audio_source.h"
#include "engine/components/rigid_body.h"
#include "game/mission/GM_he_bian.h"
#include "game/mission/GM_ji_chang.h"
#include "game/props/jin_bi.h"
#include "game/props/zhi_sheng_ji.h"
#include "test_props_fixture.h"

using engine::vec3;
using game::zhi_sheng_ji;
using prop_test::prop_world;

namespace {

// Parts of the aircraft are reached by appending to this path. Its blast, blast sound, gun effects
// and route points sit beside it under "heli", so they can still be looked up once the aircraft
// itself is gone.
const char* heli = "heli/fei_ji";

// ---------------------------------------------------------------- coin

TEST(Coin, SpinsFiveDegreesAFrameUntilItsSpinOutEnds) {
  prop_world w("prop_air");
  auto& coin = w.get<game::jin_bi>("jin_bi");
  EXPECT_FALSE(w.get<engine::animator>("jin_bi").enabled) << "its animation waits for the shot";
  const float before = w.at("jin_bi").euler_angles().y;
  // Ten frames at 5 degrees make 50. Taking the difference with delta_angle keeps the check valid
  // if the yaw wraps past 360 on the way.
  w.gw.frames(10);
  EXPECT_NEAR(engine::delta_angle(before, w.at("jin_bi").euler_angles().y), 50.0f, 1e-3f);

  w.hit("jin_bi");
  EXPECT_TRUE(w.get<engine::animator>("jin_bi").enabled);
  EXPECT_FALSE(w.collider_on("jin_bi"));
  // At 60 frames a second the spin-out lasts 36 frames: 30 frames fall short of its end, and the
  // 10 after them pass it.
  w.gw.frames(30);  // the spin-out takes 0.6 s
  EXPECT_TRUE(coin.guan_bi);
  EXPECT_TRUE(w.get<engine::visual>("jin_bi/mo_xing").enabled);
  w.gw.frames(10);
  EXPECT_FALSE(coin.guan_bi);
  EXPECT_FALSE(w.get<engine::visual>("jin_bi/mo_xing").enabled);
  const float stopped = w.at("jin_bi").euler_angles().y;
  w.gw.frames(5);
  EXPECT_FLOAT_EQ(w.at("jin_bi").euler_angles().y, stopped);
}

TEST(Coin, AShotCountsOneSpecialDestructionForBothCampaignsOnce) {
  prop_world w("prop_air");
  w.hit("jin_bi");
  EXPECT_EQ(game::GM_HB::te_shu_po_huai, 1);
  EXPECT_EQ(game::GM_YS::te_shu_po_huai, 1);
  // The helper delivers the message straight to the object without a ray, so the disabled collider
  // cannot stop it here: the coin itself has to ignore the repeat, both during the spin-out and
  // after it.
  w.hit("jin_bi");  // the collider is off: a second shot would pass through
  w.gw.frames(60);
  w.hit("jin_bi");
  EXPECT_EQ(game::GM_HB::te_shu_po_huai, 1);
  EXPECT_EQ(game::GM_YS::te_shu_po_huai, 1);
}

// ---------------------------------------------------------------- helicopter health and missiles

TEST(Helicopter, HealthByLevel) {
  // The rows follow 150 + 30 per level: level 6 gives 150 + 180 = 330, level 39 gives 150 + 1170 =
  // 1320.
  const std::pair<int, int> rows[] = {{0, 150}, {6, 330}, {9, 420}, {39, 1320}};
  for (const auto& [level, health] : rows) {
    prop_world w("prop_air", level);
    EXPECT_EQ(w.get<zhi_sheng_ji>(heli).sheng_ming, health) << level;
  }
}

TEST(Helicopter, AMissileBringsALevel0HelicopterDownAtOnce) {
  prop_world w("prop_air", 0);
  // Read before the hit, because the aircraft no longer exists when the blast's place is compared
  // with it.
  const vec3 where = w.at(heli).position();
  w.hit(std::string(heli) + "/Z_dao_dan");
  EXPECT_FALSE(w.collider_on(std::string(heli) + "/Z_dao_dan"));
  EXPECT_TRUE(w.shown(std::string(heli) + "/Z_dao_dan/bao_zha"));
  EXPECT_TRUE(w.shown(std::string(heli) + "/Z_dao_dan/yan_wu"));
  // This reference is good only until the next frame runs, which removes the helicopter; every
  // check through it has to come before that.
  auto& h = w.get<zhi_sheng_ji>(heli);
  // A missile takes 600, which leaves -450 at level 0. The helicopter therefore skips the fall and
  // is gone one frame later.
  EXPECT_EQ(h.sheng_ming, 150 - 600);
  EXPECT_EQ(h.you_xi_bu_zhou, zhi_sheng_ji::step_struck);
  EXPECT_TRUE(h.Z_Y_dao_dan);
  w.gw.frames(1);
  EXPECT_FALSE(w.exists(heli));
  EXPECT_EQ(game::GM_he_bian::ji_sha_shu_liang, 1);
  EXPECT_EQ(game::GM_he_bian::ji_sha_jie_shu_shu_liang, -1);
  EXPECT_EQ(game::GM_ji_chang::ji_sha_shu_liang, 1);
  EXPECT_EQ(game::GM_ji_chang::ji_sha_jie_shu_shu_liang, -1);
  EXPECT_EQ(game::GM_ji_chang::zhi_sheng_ji_shu_liang, -1);
  ASSERT_TRUE(w.exists("heli/bao_zha"));
  EXPECT_TRUE(w.shown("heli/bao_zha"));
  EXPECT_LT(glm::distance(w.at("heli/bao_zha").position(), where), 1.0f);
  EXPECT_TRUE(w.get<engine::audio_source>("heli/bao_zha_sheng_ying").playing);
  // Further frames would show a death that was counted again on each update.
  w.gw.frames(3);
  EXPECT_EQ(game::GM_ji_chang::ji_sha_shu_liang, 1) << "a helicopter dies once";
}

TEST(Helicopter, AMissileSendsALevel39HelicopterIntoASpinningFallThatEndsInOneSecond) {
  for (const bool left : {true, false}) {
    SCOPED_TRACE(left);
    prop_world w("prop_air", 39);
    auto& h = w.get<zhi_sheng_ji>(heli);
    w.hit(std::string(heli) + (left ? "/Z_dao_dan" : "/Y_dao_dan"));
    // 1320 - 600 = 720: health is left over, yet the missile still dooms the helicopter, by way of
    // the fall.
    EXPECT_EQ(h.sheng_ming, 720);
    const float yaw = w.at(heli).euler_angles().y;
    const float height = w.at(heli).position().y;
    w.gw.frames(2);
    EXPECT_EQ(h.you_xi_bu_zhou, zhi_sheng_ji::step_falling);
    EXPECT_TRUE(w.get<engine::rigid_body>(heli).use_gravity);
    w.gw.frames(20);
    EXPECT_LT(w.at(heli).position().y, height);
    // The left missile turns it towards positive yaw and the right one towards negative; the
    // factor flips the sign so that one comparison serves both.
    EXPECT_GT(engine::delta_angle(yaw, w.at(heli).euler_angles().y) * (left ? 1.0f : -1.0f), 0.0f);
    EXPECT_EQ(h.sheng_ming, 720);
    // With the 2 and 20 frames before, this makes 67, just past the 60 frames of the one-second
    // fall. The reference h must not be used from here on.
    w.gw.frames(45);
    EXPECT_FALSE(w.exists(heli));
    EXPECT_EQ(game::GM_ji_chang::zhi_sheng_ji_shu_liang, -1);
  }
}

TEST(Helicopter, ShotsLowerHealthWhileAboveOneAndItSmokesFrom329) {
  // Level 6 starts at 330, one point above the smoke threshold, so a single point of damage
  // crosses it.
  prop_world w("prop_air", 6);
  auto& h = w.get<zhi_sheng_ji>(heli);
  const std::string cabin = std::string(heli) + "/ji_shen";
  w.gw.frames(1);
  EXPECT_FALSE(w.shown(std::string(heli) + "/yan_wu")) << "330 does not smoke";
  // The hit goes to the cabin, a child object, while the health that drops belongs to the
  // helicopter above it. This form of the message carries the damage as its argument.
  engine::deliver(w.at(cabin), "ji_zhong", 1);
  EXPECT_EQ(h.sheng_ming, 329);
  w.gw.frames(1);
  EXPECT_TRUE(w.shown(std::string(heli) + "/yan_wu"));
  EXPECT_TRUE(w.exists(heli));
  h.sheng_ming = 1;
  engine::deliver(w.at(cabin), "ji_zhong", 500);
  EXPECT_EQ(h.sheng_ming, 1) << "a helicopter at 1 or below takes no more damage";
}

// ---------------------------------------------------------------- flight and gun

TEST(Helicopter, FliesInOverBothRoutePointsThenAttacks) {
  prop_world w("prop_air");
  auto& h = w.get<zhi_sheng_ji>(heli);
  EXPECT_EQ(h.you_xi_bu_zhou, zhi_sheng_ji::step_flying_in);
  w.gw.frames(180);  // 60 to point 0 at 20 a second
  EXPECT_EQ(h.dian_wei_qian_ID, 1);
  // At 20 a second these frames cover only 20 of the 21, so the attack has to begin slightly short
  // of the point; the distance check leaves 2 for that.
  w.gw.frames(60);  // and 21 on to point 1
  EXPECT_EQ(h.you_xi_bu_zhou, zhi_sheng_ji::step_attacking);
  EXPECT_LT(glm::distance(w.at(heli).position(), w.at("heli/dian_wei_1").position()), 2.0f);
}

TEST(Helicopter, GunHitsMetalAndBodiesAndLevel9FailsTheMissionEveryThreeSeconds) {
  prop_world w("prop_air", 9);
  auto& h = w.get<zhi_sheng_ji>(heli);
  // Setting the step by hand skips the flight in, so the frame counts below measure attack time
  // alone.
  h.you_xi_bu_zhou = zhi_sheng_ji::step_attacking;
  w.at(heli).set_position(w.at("qiang").position() + vec3(0, 0, -30));
  h.kai_huo_mu_biao = engine::obj_ref(&w.at("qiang"));
  // 0.15 s is 9 frames, so ten frames hold the first burst and end well before a second one.
  w.gw.frames(10);  // one burst after 0.15 s
  EXPECT_EQ(h.TX_tie_ID, 1);
  // The helicopter fires from the -z side, and the effect is expected 0.5 in front of the target
  // on that side.
  EXPECT_NEAR(w.at("heli/TX_tie_0").position().z, w.at("qiang").position().z - 0.5f, 1e-2f);
  EXPECT_TRUE(w.get<engine::particle_emitter>("heli/TX_tie_0").playing);

  w.at(heli).set_position(w.at("g").position() + vec3(0, 8, -20));
  h.kai_huo_mu_biao = engine::obj_ref(&w.at("g"));
  const int health = w.guard().sheng_ming;
  w.gw.frames(120);
  EXPECT_LT(w.guard().sheng_ming, health);
  EXPECT_GT(w.get<engine::particle_emitter>("heli/TX_bao_xue_0").play_count, 0) << "a body hit shows blood";

  EXPECT_FALSE(game::dan_li::you_xi_shi_bai) << "130 frames of attack";
  // 130 + 52 = 182 frames, just over the 180 of three seconds.
  w.gw.frames(52);
  EXPECT_TRUE(game::dan_li::you_xi_shi_bai);
  game::dan_li::you_xi_shi_bai = false;
  // The flag was cleared by hand, so only a new failure can set it. Frame 352 is still short of
  // the second one, due near 360, and the last 15 frames go past it.
  w.gw.frames(170);
  EXPECT_FALSE(game::dan_li::you_xi_shi_bai);
  w.gw.frames(15);
  EXPECT_TRUE(game::dan_li::you_xi_shi_bai);
}

TEST(Helicopter, StandsStillWhileFrozenButItsRotorTurns) {
  prop_world w("prop_air");
  const vec3 where = w.at(heli).position();
  const float rotor = w.at(std::string(heli) + "/luo_xuan_jiang").local_euler_angles().y;
  game::dan_li::kai_qi_jie_mian_cao_zuo = true;
  // No frame runs between the readings and the freeze, so all the rotor's turn happens while
  // frozen: 3 frames at 20 degrees make 60.
  w.gw.frames(3);
  EXPECT_EQ(w.at(heli).position(), where);
  EXPECT_NEAR(engine::delta_angle(rotor, w.at(std::string(heli) + "/luo_xuan_jiang").local_euler_angles().y), 60.0f,
              1e-3f);
}

// ---------------------------------------------------------------- collisions

TEST(Helicopter, AnAircraftFlyingIntoTheCrashVolumeDies) {
  // The second helicopter loads 300 away, so the two cannot meet before the case puts them in
  // place.
  const std::string two = R"({"objects": [{"name": "heli_2", "template": "zhi_sheng_ji", "position": [300, 0, 0]}]})";
  for (const bool both : {false, true}) {
    SCOPED_TRACE(both);
    prop_world w("prop_air");
    ASSERT_EQ(w.gw.add(two), "");
    w.gw.frames(1);
    auto& a = w.get<zhi_sheng_ji>(heli);
    auto& b = w.get<zhi_sheng_ji>("heli_2/fei_ji");
    // Idle keeps both from flying their routes, which would carry them out of the arrangement set
    // below.
    a.you_xi_bu_zhou = b.you_xi_bu_zhou = zhi_sheng_ji::step_idle;
    const vec3 spot(0, 40, 0);
    w.at("heli_2/fei_ji").set_position(spot);
    // Above the other's cabin so the bodies do not touch; its tail boom in the other's crash volume
    // (radius 6) and, facing the other way, the other's in its own.
    w.at(heli).set_position(spot + vec3(0, 3, both ? -8.0f : 8.0f));
    // Without the turn only the first one's tail reaches into the other's volume, so it dies
    // alone. Turned round on the opposite side, each tail reaches the other and both die.
    if (both) w.at(heli).set_euler_angles({0, 180, 0});
    w.gw.frames(3);
    EXPECT_FALSE(w.exists(heli));
    EXPECT_EQ(w.exists("heli_2/fei_ji"), !both);
    EXPECT_EQ(game::GM_ji_chang::zhi_sheng_ji_shu_liang, both ? -2 : -1);
  }
}

TEST(Helicopter, ASceneWithFewerThanTwoRoutePointsDoesNotLoad) {
  // The bare world is used because prop_world expects its fixture to load without an error.
  game_test::game_world gw;
  // The one listed point does exist in the scene, so the number of points is what the load has to
  // object to.
  const std::string text = R"({"objects": [{"name": "h", "template": "zhi_sheng_ji",
      "child_overrides": {"fei_ji": {"components": {"zhi_sheng_ji": {"dian_wei_qian": ["heli_points/a"]}}}}},
      {"name": "heli_points", "children": [{"name": "a"}]}]})";
  const std::string err = gw.add(text);
  // The message has to name the field at fault. A load that succeeded would return an empty string
  // and fail here too.
  EXPECT_NE(err.find("dian_wei_qian"), std::string::npos) << err;
}

}  // namespace
