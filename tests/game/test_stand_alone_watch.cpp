// The managers' watch over the living enemies, which share the tag "guai_wu" whatever they are: the
// river's corpse watch and heroine watch tell only the soldiers with a patrol's senses (the patrol
// and the armoured soldier) what they saw, and the airfield hands fire targets only to those that
// fire at one. The enemy sniper, the officer, the contact, the heroine's attackers and the generic
// enemy carry the tag too and are left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/characters/ji_chang_guai_wu.h"
#include "game/characters/patrol_fields.h"
#include "game/characters/xun_luo_guai_wu.h"
#include "game/characters/you_jun.h"
#include "game/characters/zhong_jia_bing.h"
#include "stand_alone_fixture.h"

using game::GM_he_bian;
using game::GM_ji_chang;
using stand_alone_test::json;
using stand_alone_test::mission;

namespace {

json placed(const std::string& name, const char* templ, float x, float z, json components = json::object()) {
  json o = {{"name", name}, {"template", templ}, {"position", {x, 0, z}}};
  if (!components.empty()) o["components"] = std::move(components);
  return o;
}

/// Every kind of character the stand-alone missions tag "guai_wu", side by side around x = 0.
json the_crowd() {
  return json::array({
      placed("patrol", "xun_luo_guai_wu", -3, 0),
      placed("armoured", "zhong_jia_bing", -1, 0),
      placed("sniper", "ju_ji_shou", 1, 0),
      placed("officer", "zhu_yao_mu_biao_guai", 3, 0),
      placed("contact", "zhong_dong_guai", -3, 2),
      placed("attacker", "P_T_guai_wu_1_9", -1, 2),
      placed("script", "guai_wu_JIAO_ben", 1, 2),
  });
}

game::patrol_fields& senses(mission<GM_he_bian>& l, const std::string& name) {
  engine::object& o = l.at(name);
  if (auto* p = o.get<game::xun_luo_guai_wu>()) return *p;
  return *o.get<game::zhong_jia_bing>();
}

struct watch_case {
  const char* why;
  json extra;          // beside the crowd
  int perceived;       // what the soldiers are told they saw
  engine::vec3 where;  // and where
};

TEST(StandAloneWatch, TheRiversWatchTellsOnlyTheSoldiersWhatTheySaw) {
  const watch_case cases[] = {
      {"a body the level placed beside them, the heroine far off",
       json::array({placed("body", "xun_luo_guai_wu", 0, 4, {{"xun_luo_guai_wu", {{"SI_WANG", true}}}}),
                    placed("nv_zhu_jue", "nv_zhu_jiao_1", 0, 80)}),
       2, {0, 0, 4}},
      {"the heroine among them", json::array({placed("nv_zhu_jue", "nv_zhu_jiao_1", 0, 5)}), 1, {0, 0, 5}},
  };
  for (const watch_case& c : cases) {
    SCOPED_TRACE(c.why);
    json extra = the_crowd();
    for (const json& o : c.extra) extra.push_back(o);
    mission<GM_he_bian> l(3, {}, extra);
    l.frames(2);
    for (const char* soldier : {"patrol", "armoured"}) {
      SCOPED_TRACE(soldier);
      const game::patrol_fields& p = senses(l, soldier);
      EXPECT_EQ(p.nv_jiao_shi_ti_mu_biao_K, c.perceived);
      EXPECT_NEAR(glm::distance(p.nv_jiao_mu_biao, c.where), 0.0f, 0.01f);
    }
    // The others took no write into fields they do not have, and still stand.
    for (const char* other : {"sniper", "officer", "contact", "attacker", "script"}) EXPECT_TRUE(l.at(other).active()) << other;
  }
}

TEST(StandAloneWatch, TheAirfieldArmsOnlyThoseThatFireAtATarget) {
  json extra = json::array({placed("ally", "you_jun", 0, 0), placed("enemy", "ji_chang_guai_wu", 20, 0),
                            placed("script", "guai_wu_JIAO_ben", 5, 0)});
  mission<GM_ji_chang> l(20, {}, extra);
  l.frames(2);
  // The generic enemy stands nearest the ally, so the ally aims at it; the airfield's enemy is
  // given the ally; the generic enemy, with no gun to aim, is given nothing and still stands.
  const engine::object* ally_target = l.at("ally").get<game::you_jun>()->kai_huo_mu_biao.get();
  ASSERT_NE(ally_target, nullptr);
  EXPECT_EQ(ally_target->name(), "script");
  const engine::object* enemy_target = l.at("enemy").get<game::ji_chang_guai_wu>()->kai_huo_mu_biao.get();
  ASSERT_NE(enemy_target, nullptr);
  EXPECT_EQ(enemy_target->name(), "ally");
  EXPECT_TRUE(l.at("script").active());
}

}  // namespace
