// The escorted heroine of the river escort: she walks to her route point and stands there, stands
// still while play is frozen, and the manager's watches turn the patrols toward her and toward their
// fallen comrades.
#include <string>

#include "engine/components/nav_agent.h"
#include "game/characters/nv_zhu_jiao_1.h"
#include "game/characters/xun_luo_guai_wu.h"
#include "stand_alone_fixture.h"
#include "test_characters_fixture.h"

using char_test::character;
using char_test::json;
using char_test::yard;
using engine::vec3;
using game::nv_zhu_jiao_1;
using game::xun_luo_guai_wu;

namespace {

struct Escort : ::testing::Test {
  void SetUp() override {
    game::dan_li::bao_jing_K = false;
    game::dan_li::kai_qi_jie_mian_cao_zuo = false;
  }
  void TearDown() override { SetUp(); }
};

json heroine(vec3 at, const std::string& point) {
  return character("nv_zhu_jue", "nv_zhu_jiao_1", at, {{"xun_luo_lu_xian", json::array({point})}});
}

TEST_F(Escort, TheHeroineWalksToHerRoutePointAndStaysThere) {
  yard y(json::array({heroine({20, 0, -20}, "chu_kou")}));
  auto& h = y.get<nv_zhu_jiao_1>("nv_zhu_jue");
  EXPECT_EQ(h.guan_ka_jing_du, 1);
  y.frames(10);
  EXPECT_EQ(y.dong_hua("nv_zhu_jue"), 2);
  EXPECT_FLOAT_EQ(y.get<engine::nav_agent>("nv_zhu_jue").speed, 3.0f);
  // Ten metres at three metres a second.
  const int n = y.frames_until([&] { return y.dong_hua("nv_zhu_jue") == 3; }, 8 * 60);
  EXPECT_GE(n, 2 * 60);
  EXPECT_LE(n, 5 * 60);
  EXPECT_LT(glm::distance(y.at("nv_zhu_jue").position(), y.at("chu_kou").position()), 0.5f);
  y.seconds(3);
  EXPECT_EQ(y.dong_hua("nv_zhu_jue"), 3);
  EXPECT_EQ(h.dang_qian_xun_lu_dian, 0);
}

TEST_F(Escort, SheStandsStillWhilePlayIsFrozen) {
  yard y(json::array({heroine({20, 0, -20}, "chu_kou")}));
  y.frames(20);
  const vec3 before = y.at("nv_zhu_jue").position();
  y.frozen(60);
  EXPECT_LT(glm::distance(y.at("nv_zhu_jue").position(), before), 0.05f);
  EXPECT_FALSE(y.get<engine::nav_agent>("nv_zhu_jue").enabled);
  // Unfrozen, she walks on.
  y.frames(30);
  EXPECT_GT(glm::distance(y.at("nv_zhu_jue").position(), before), 1.0f);
}

// A patrol closer to her than the danger radius turns to her, one farther off does not; a living
// patrol within 8 of a corpse goes to look at it.
TEST_F(Escort, TheManagerTurnsPatrolsToTheHeroineAndToCorpses) {
  const json cast = json::array({
      heroine({0, 0, 30}, "zhan"),
      {{"name", "zhan"}, {"position", {0, 0, 30}}},
      character("jin", "xun_luo_guai_wu", {11, 0, 30}),
      character("yuan", "xun_luo_guai_wu", {-13, 0, 30}),
      character("shi_ti", "xun_luo_guai_wu", {40, 0, 0}, {{"SI_WANG", true}}),
      character("pang", "xun_luo_guai_wu", {46, 0, 3}),
  });
  stand_alone_test::mission<game::GM_he_bian> l(2, {}, cast);
  l.play();
  l.frames(3);
  const auto& near = *l.at("jin").get<xun_luo_guai_wu>();
  const auto& far = *l.at("yuan").get<xun_luo_guai_wu>();
  const auto& by_corpse = *l.at("pang").get<xun_luo_guai_wu>();
  EXPECT_EQ(near.nv_jiao_shi_ti_mu_biao_K, 1);
  EXPECT_EQ(near.zhuang_tai, 2);
  EXPECT_LT(glm::distance(near.nv_jiao_mu_biao, l.at("nv_zhu_jue").position()), 0.01f);
  EXPECT_EQ(far.nv_jiao_shi_ti_mu_biao_K, 0);
  EXPECT_EQ(by_corpse.nv_jiao_shi_ti_mu_biao_K, 2);
  EXPECT_EQ(by_corpse.zhuang_tai, 2);
  EXPECT_LT(glm::distance(by_corpse.nv_jiao_mu_biao, vec3(40, 0, 0)), 0.01f);
}

}  // namespace
