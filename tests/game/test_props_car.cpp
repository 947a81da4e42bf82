// The getaway car on walkable ground: in over points 3 and 4, out with its passenger over 3, 2
// and 1, gone at 1. Its set-up runs once, it takes the passenger back only while it waits, and a
// frozen moment holds it where it is.
#include "game/props/qi_che.h"
#include "test_props_fixture.h"

using game::qi_che;
using prop_test::prop_world;

namespace {

struct car_world : prop_world {
  car_world() : prop_world("prop_car") {
    gw.scene().build_navigation();
    gw.frames(1);
  }
  qi_che& car() { return get<qi_che>("qi_che/che"); }
  float to_point(int i) {
    return glm::distance(at("qi_che/che").position(), at("qi_che/lu_jing_" + std::to_string(i)).position());
  }
  /// Runs frames until the car reaches `step` (at most `limit` frames); false if it never does.
  bool run_until_step(int step, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (car().bu_zou_ID == step) return true;
      gw.frames(1);
    }
    return car().bu_zou_ID == step;
  }
};

TEST(Car, DrivesInLetsItsPassengerOutAndWaitsAtPoint4) {
  car_world w;
  EXPECT_EQ(w.car().bu_zou_ID, qi_che::step_driving_in);
  EXPECT_EQ(w.car().lu_jing_ID, 3);
  EXPECT_FALSE(w.shown("qi_che/che/che_xia"));
  EXPECT_FALSE(w.shown("qi_che/che/bao_zha"));
  w.gw.frames(60);
  EXPECT_GT(w.at("qi_che/che").position().z, w.at("qi_che/lu_jing_0").position().z + 5.0f) << "on its way";
  ASSERT_TRUE(w.run_until_step(qi_che::step_waiting, 600));
  EXPECT_LT(w.to_point(4), 0.5f);
  EXPECT_EQ(w.car().lu_jing_ID, 4);
  EXPECT_FALSE(w.shown("qi_che/che/che_shang"));
  EXPECT_TRUE(w.shown("qi_che/che/che_xia"));
  EXPECT_EQ(w.get<engine::animator>("qi_che/che").get_int("dong_hua"), 1);
  w.gw.frames(120);
  EXPECT_EQ(w.car().bu_zou_ID, qi_che::step_waiting);
  EXPECT_LT(w.to_point(4), 0.5f);
}

// The passenger asks to board every frame it stands by the car, from before the car has stopped
// until after it is gone: the car takes it once, while it waits, and otherwise goes its way.
TEST(Car, TakesItsPassengerBackOnlyWhileWaitingThenLeavesOverPoints3To1) {
  car_world w;
  for (int i = 0; i < 30; ++i) {
    w.car().bu_zou_ID = qi_che::step_boarding;
    w.gw.frames(1);
  }
  EXPECT_EQ(w.car().bu_zou_ID, qi_che::step_driving_in);
  EXPECT_TRUE(w.shown("qi_che/che/che_shang"));
  ASSERT_TRUE(w.run_until_step(qi_che::step_waiting, 600));

  w.car().bu_zou_ID = qi_che::step_boarding;
  w.gw.frames(1);
  EXPECT_EQ(w.car().bu_zou_ID, qi_che::step_driving_out);
  EXPECT_TRUE(w.shown("qi_che/che/che_shang"));
  EXPECT_FALSE(w.shown("qi_che/che/che_xia"));
  int lowest = w.car().lu_jing_ID;
  float nearest_0 = 1e9f;
  for (int i = 0; i < 900 && w.exists("qi_che/che"); ++i) {
    w.car().bu_zou_ID = qi_che::step_boarding;  // still asking
    w.gw.frames(1);
    if (!w.exists("qi_che/che")) break;
    EXPECT_EQ(w.car().bu_zou_ID, qi_che::step_driving_out);
    lowest = std::min(lowest, w.car().lu_jing_ID);
    nearest_0 = std::min(nearest_0, w.to_point(0));
  }
  EXPECT_FALSE(w.exists("qi_che/che")) << "gone on reaching point 1";
  EXPECT_EQ(lowest, 1);
  EXPECT_GT(nearest_0, 5.0f) << "point 0 is never driven to";
}

TEST(Car, AFrozenMomentHoldsItsStepRouteAndPlace) {
  car_world w;
  w.gw.frames(90);
  const auto where = w.at("qi_che/che").position();
  const int point = w.car().lu_jing_ID;
  game::dan_li::kai_qi_jie_mian_cao_zuo = true;
  w.gw.frames(120);
  EXPECT_LT(glm::distance(w.at("qi_che/che").position(), where), 1e-3f);
  EXPECT_EQ(w.car().lu_jing_ID, point);
  EXPECT_EQ(w.car().bu_zou_ID, qi_che::step_driving_in);
  game::dan_li::kai_qi_jie_mian_cao_zuo = false;
  ASSERT_TRUE(w.run_until_step(qi_che::step_waiting, 600));
}

TEST(Car, BurnsOutAndStopsAtHealth0) {
  car_world w;
  w.gw.frames(30);
  w.car().sheng_ming = 0;
  w.gw.frames(1);
  const auto where = w.at("qi_che/che").position();
  EXPECT_TRUE(w.shown("qi_che/che/bao_zha"));
  w.gw.frames(60);
  EXPECT_LT(glm::distance(w.at("qi_che/che").position(), where), 1e-3f);
  EXPECT_EQ(w.car().bu_zou_ID, qi_che::step_driving_in);
}

}  // namespace
