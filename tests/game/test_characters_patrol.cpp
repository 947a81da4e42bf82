// The patrol family of the stand-alone missions, the patrol enemy and the armoured soldier: post and
// route, what the manager says they saw (the heroine, a corpse), the alarm countdown, cover and the
// bursts fired from it, the hurt reaction, the fall and what it reports, a body the level placed, and
// standing still while play is frozen. Where the two differ a table holds both.
#include <vector>

#include "engine/core/messages.h"
#include "game/characters/guai_wu_JIAO_ben.h"
#include "game/characters/xun_luo_guai_wu.h"
#include "game/characters/zhong_jia_bing.h"
#include "game/mission/mission_events.h"
#include "test_characters_fixture.h"

using char_test::character;
using char_test::json;
using char_test::yard;
using engine::vec3;
using game::mission_event;
using game::mission_event_kind;
using game::mission_target;
using game::xun_luo_guai_wu;
using game::zhong_jia_bing;

namespace {

const char* const both[] = {"xun_luo_guai_wu", "zhong_jia_bing"};

/// The player's model the soldiers face from cover, and a cover point of type 1 and one of type 2.
json scenery() {
  return json::array({
      {{"name", "wan_jia_mo_xing"}, {"position", {0, 0, -30}}},
      {{"name", "duo_bi_1"}, {"position", {-6, 0, 0}}, {"components", {{"zhan_dou_dian_shu_xing", {{"_zhan_dou_dian_shu_xing", 1}}}}}},
      {{"name", "duo_bi_2"}, {"position", {5, 0, 0}}, {"components", {{"zhan_dou_dian_shu_xing", {{"_zhan_dou_dian_shu_xing", 2}}}}}},
  });
}

json cast(const char* who, json fields, vec3 at = {0, 0, 0}) {
  json c = scenery();
  c.push_back(character("s", who, at, std::move(fields)));
  return c;
}

/// The family's fields by name, whichever class it is.
game::patrol_fields& soldier(yard& y) {
  if (auto* p = y.at("s").get<xun_luo_guai_wu>()) return *p;
  return y.get<zhong_jia_bing>("s");
}

int state(yard& y) { return soldier(y).zhuang_tai; }

/// Remembers every reported event.
struct recorder final : game::mission_listener {
  std::vector<mission_event> heard;
  recorder() { game::mission_events::listen(*this); }
  recorder(const recorder&) = delete;
  recorder& operator=(const recorder&) = delete;
  virtual ~recorder() { game::mission_events::stop_listening(*this); }
  void hear(const mission_event& e) override { heard.push_back(e); }
  int deaths() const {
    int n = 0;
    for (const auto& e : heard) n += e.kind == mission_event_kind::death;
    return n;
  }
};

struct reset_alarm : ::testing::Test {
  void SetUp() override {
    game::dan_li::bao_jing_K = false;
    game::dan_li::kai_qi_jie_mian_cao_zuo = false;
  }
  void TearDown() override { SetUp(); }
};

using PatrolStates = reset_alarm;
using PatrolAlarm = reset_alarm;
using PatrolCover = reset_alarm;
using PatrolHurt = reset_alarm;
using PatrolDeath = reset_alarm;

// ---------------------------------------------------------------- post and route

TEST_F(PatrolStates, WithoutAPostItPatrolsFromItsFirstFrameAndWalksItsRoute) {
  for (const char* who : both) {
    SCOPED_TRACE(who);
    yard y(cast(who, {{"xun_luo_lu_xian", json::array({"lu_0", "lu_1"})}}, {-20, 0, -3}));
    EXPECT_EQ(state(y), 1);
    const int n = y.frames_until([&] { return soldier(y).dang_qian_xun_lu_dian == 1; }, 600);
    EXPECT_LE(n, 600) << "it reached its first route point";
    EXPECT_EQ(y.dong_hua("s"), 1);
  }
}

TEST_F(PatrolStates, AtItsPostItStandsTurnedToThePostsRotation) {
  json c = cast("xun_luo_guai_wu", {{"dai_ji_dian", "wache"}}, {0, 0, 0});
  c.push_back({{"name", "wache"}, {"position", {0, 0, 0}}, {"rotation", {0, 90, 0}}});
  yard y(c);
  y.seconds(2);
  EXPECT_EQ(state(y), 0);
  EXPECT_EQ(y.dong_hua("s"), 0);
  EXPECT_FLOAT_EQ(y.anim("s").get_float("dai_ji"), 2.0f);
  EXPECT_NEAR(y.at("s").euler_angles().y, 90.0f, 1.0f);
}

// ---------------------------------------------------------------- perception and the alarm

TEST_F(PatrolAlarm, TheHeroineInReachRaisesTheAlarmAfterThePauseAndTheCountdownThenItAdvancesFiring) {
  yard y(cast("xun_luo_guai_wu", {}));
  auto& s = soldier(y);
  s.nv_jiao_mu_biao = {0, 0, 4};
  s.nv_jiao_shi_ti_mu_biao_K = 1;
  y.frames(1);
  EXPECT_EQ(state(y), 2);
  EXPECT_TRUE(y.shown("s/gan_tan_hao"));
  // 1.5 s of staring, then 3 s of countdown.
  y.frames(88);
  EXPECT_FALSE(s.bao_jing_ji_shi_qi_K);
  y.frames(2);
  EXPECT_TRUE(s.bao_jing_ji_shi_qi_K);
  y.frames(178);
  EXPECT_FALSE(game::dan_li::bao_jing_K);
  y.frames(4);
  EXPECT_TRUE(game::dan_li::bao_jing_K);
  EXPECT_EQ(state(y), 6);
  // Closer than 3 it stands and fires: a second of rising, then a shot every 0.2 s.
  y.seconds(6);
  EXPECT_EQ(state(y), 6);
  EXPECT_EQ(y.dong_hua("s"), 4);
  EXPECT_TRUE(y.get<engine::audio_source>("s/qiang_sheng_0").playing ||
              y.get<engine::audio_source>("s/qiang_sheng_1").playing ||
              y.get<engine::audio_source>("s/qiang_sheng_2").playing);
}

struct corpse_row {
  const char* who;
  vec3 corpse;
  float no_alarm_yet;  // seconds
  float alarm_by;      // seconds, or 0: never while it stands there
};

TEST_F(PatrolAlarm, ACorpseRaisesTheAlarmTwoSecondsAfterReachingItOrAfterEightSecondsAnyway) {
  const corpse_row rows[] = {
      {"xun_luo_guai_wu", {0, 0, 1}, 3.4f, 3.6f},   // 1.5 s pause, then 2 s
      {"xun_luo_guai_wu", {0, 0, 60}, 10.9f, 11.1f}, // out of reach: 8 s, then 3 s
      {"zhong_jia_bing", {0, 0, 1}, 20.0f, 0.0f},   // held at its start while it stands by it
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.who << " corpse at z " << r.corpse.z);
    yard y(cast(r.who, {}));
    auto& s = soldier(y);
    s.nv_jiao_mu_biao = r.corpse;
    s.nv_jiao_shi_ti_mu_biao_K = 2;
    y.seconds(r.no_alarm_yet);
    EXPECT_FALSE(game::dan_li::bao_jing_K);
    if (r.alarm_by == 0.0f) {
      EXPECT_TRUE(s.bao_jing_ji_shi_qi_K);
      EXPECT_LT(s.bao_jing_ji_shi_qi, 1.1f);
      // Someone else's alarm still sends it to cover.
      game::dan_li::bao_jing_K = true;
      y.frames(1);
      EXPECT_EQ(state(y), 3);
      continue;
    }
    y.seconds(r.alarm_by - r.no_alarm_yet);
    EXPECT_TRUE(game::dan_li::bao_jing_K);
    EXPECT_EQ(state(y), 3);
  }
}

// ---------------------------------------------------------------- cover and bursts

TEST_F(PatrolCover, TheAlarmSendsItToTheNearestCoverWhereItFacesThePlayerAndFiresBursts) {
  for (const char* who : both) {
    SCOPED_TRACE(who);
    yard y(cast(who, {{"duo_bi_dian_zhan", json::array({"duo_bi_1", "duo_bi_2"})}}));
    auto& s = soldier(y);
    game::dan_li::bao_jing_K = true;
    y.frames(2);
    EXPECT_EQ(state(y), 3);
    EXPECT_EQ(s.huo_de_dang_qian_yan_ti.get(), &y.at("duo_bi_2"));
    EXPECT_EQ(s.dang_qian_duo_bi_dian_ID, 2);
    const int n = y.frames_until([&] { return state(y) == 5; }, 600);
    ASSERT_LE(n, 600);
    EXPECT_LT(glm::length(y.at("s").position() - y.at("duo_bi_2").position()), 0.5f);
    // Facing the player's model, to the south.
    EXPECT_LT(y.at("s").forward().z, -0.9f);
    // Rising for a second, then a shot every 0.2 s from the three sources in turn.
    y.frames(55);
    EXPECT_EQ(s._AudioSource_ID, 0);
    y.frames(20);
    EXPECT_EQ(s._AudioSource_ID, 1);
    y.frames(13);
    EXPECT_EQ(s._AudioSource_ID, 2);
    y.frames(13);
    EXPECT_EQ(s._AudioSource_ID, 0);
    EXPECT_EQ(y.dong_hua("s"), 4);
    EXPECT_FLOAT_EQ(y.anim("s").get_float("zhan_dou_duo_bi"), 2.0f);
    // After the burst, two seconds of reloading.
    const int burst = s.sui_ji_kai_huo_shi_jian;
    EXPECT_GE(burst, 2);
    EXPECT_LE(burst, 5);
    y.frames_until([&] { return y.dong_hua("s") == 5; }, 400);
    EXPECT_EQ(y.dong_hua("s"), 5);
    EXPECT_EQ(y.frames_until([&] { return y.dong_hua("s") == 4; }, 200), 121);
  }
}

// ---------------------------------------------------------------- hurt

TEST_F(PatrolHurt, AHitOnAnUnalarmedSoldierKeepsItHurtAndRaisesTheAlarmThreeSecondsLater) {
  yard y(cast("xun_luo_guai_wu", {}));
  auto& s = soldier(y);
  s.sheng_ming -= 10;
  y.frames(1);
  EXPECT_EQ(state(y), 4);
  EXPECT_EQ(y.dong_hua("s"), 2);
  y.frames(178);
  EXPECT_FALSE(game::dan_li::bao_jing_K);
  EXPECT_EQ(state(y), 4);
  y.frames(4);
  EXPECT_TRUE(game::dan_li::bao_jing_K);
  EXPECT_EQ(state(y), 3);
}

struct hurt_row {
  const char* who;
  int last_hit;  // da_zhong_wei_zi for the soldier
  int frames;    // in the hurt pose before it runs on to cover
};

TEST_F(PatrolHurt, OnceTheAlarmIsUpAHitOnTheWayToCoverHoldsItForTheClasssHurtTime) {
  const hurt_row rows[] = {
      {"xun_luo_guai_wu", 1, 240},
      {"zhong_jia_bing", 1, 228},  // 3.8 s after a head hit
      {"zhong_jia_bing", 3, 120},  // 2 s after a body hit
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.who << " last hit " << r.last_hit);
    yard y(cast(r.who, {{"duo_bi_dian_zhan", json::array({"duo_bi_1"})}}));
    game::dan_li::bao_jing_K = true;
    y.frames(5);
    ASSERT_EQ(state(y), 3);
    auto& s = soldier(y);
    s.sheng_ming -= 10;
    if (auto* h = y.at("s").get<zhong_jia_bing>()) h->da_zhong_wei_zi = r.last_hit;
    y.frames(1);
    EXPECT_EQ(state(y), 4);
    EXPECT_EQ(y.dong_hua("s"), 2);
    EXPECT_NEAR(y.frames_until([&] { return state(y) != 4; }, 400) + 1, r.frames, 1);
    EXPECT_EQ(state(y), 3);
  }
}

TEST_F(PatrolHurt, AHitWhileFiringFromCoverSendsItStraightBackToReloading) {
  yard y(cast("xun_luo_guai_wu", {{"duo_bi_dian_zhan", json::array({"duo_bi_2"})}}));
  game::dan_li::bao_jing_K = true;
  ASSERT_LE(y.frames_until([&] { return state(y) == 5; }, 600), 600);
  y.frames(70);
  auto& s = soldier(y);
  s.sheng_ming -= 10;
  y.frames(2);
  EXPECT_EQ(state(y), 5);
  EXPECT_EQ(y.dong_hua("s"), 5);
}

// ---------------------------------------------------------------- death

struct death_row {
  const char* who;
  int hp_left;         // health after the blow
  int ji_zhong_bu_wei; // as a zone left it
  const char* cover;   // a cover point it took, or ""
  float variant;       // "yi_dong" of the fall
  bool target = true;  // one of the kills the mission waits for
};

TEST_F(PatrolDeath, ItFallsAtOneOrLessReportsItsDeathOnceAndBecomesACorpse) {
  const death_row rows[] = {
      {"xun_luo_guai_wu", 1, 2, "", 2.0f},  // left at 1 by a hit, it still falls
      {"xun_luo_guai_wu", -30, 3, "", 3.0f},
      {"xun_luo_guai_wu", 0, 2, "duo_bi_1", 1.0f},  // in type-1 cover: variant 1
      {"zhong_jia_bing", 1, 0, "", 0.0f},
      {"xun_luo_guai_wu", 0, 2, "", 2.0f, false},
      {"zhong_jia_bing", 0, 0, "", 0.0f, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.who << " at " << r.hp_left << " cover " << r.cover << " target " << r.target);
    json fields = {{"mu_biao_K", r.target}, {"ji_zhong_bu_wei", r.ji_zhong_bu_wei}};
    if (*r.cover) fields["duo_bi_dian_zhan"] = json::array({r.cover});
    yard y(cast(r.who, fields));
    game::dan_li::bao_jing_K = *r.cover != '\0';
    y.frames(3);
    EXPECT_EQ(y.shown("s/miao_zhun_te_xiao"), r.target);
    recorder rec;
    auto& s = soldier(y);
    s.sheng_ming = r.hp_left;
    y.frames(2);
    EXPECT_FALSE(s.huo_zhe);
    EXPECT_EQ(y.at("s").tag(), "guai_wu_si_wang");
    EXPECT_EQ(y.dong_hua("s"), 10);
    EXPECT_FLOAT_EQ(y.anim("s").get_float("yi_dong"), r.variant);
    EXPECT_FALSE(y.shown("s/miao_zhun_te_xiao"));
    EXPECT_FALSE(y.shown("s/ying_zi"));
    EXPECT_EQ(rec.deaths(), 1);
    ASSERT_FALSE(rec.heard.empty());
    EXPECT_EQ(rec.heard.back().target,
              std::string(r.who) == "xun_luo_guai_wu" ? mission_target::patrol : mission_target::heavy_soldier);
    // A target's fall is what lowers the kill goal.
    EXPECT_EQ(rec.heard.back().marked, r.target);
  }
}

TEST_F(PatrolDeath, ABodyTheLevelPlacedLiesDeadFromTheStartAndCountsNothing) {
  recorder rec;
  yard y(cast("xun_luo_guai_wu", {{"SI_WANG", true}}));
  auto& s = soldier(y);
  EXPECT_FALSE(s.huo_zhe);
  EXPECT_EQ(y.at("s").tag(), "guai_wu_si_wang");
  EXPECT_EQ(y.dong_hua("s"), 10);
  y.seconds(1);
  EXPECT_EQ(rec.deaths(), 0);
  EXPECT_TRUE(y.gw.scene().find_by_tag("guai_wu").empty());
}

TEST_F(PatrolDeath, PlayFrozenHoldsItWhereItIs) {
  yard y(cast("zhong_jia_bing", {{"xun_luo_lu_xian", json::array({"lu_0", "lu_2"})}}, {-20, 0, -6}));
  y.seconds(1);
  const vec3 before = y.at("s").position();
  y.frozen(120);
  EXPECT_LT(glm::length(y.at("s").position() - before), 0.05f);
  EXPECT_FALSE(y.get<engine::nav_agent>("s").enabled);
  y.seconds(1);
  EXPECT_GT(glm::length(y.at("s").position() - before), 0.3f);
}

}  // namespace

namespace {

// The generic enemy script: alive from the start, shot through the patrol's zones, down once.
TEST_F(PatrolDeath, TheEnemyScriptLivesCanBeShotAndFallsOnce) {
  recorder rec;
  json c = scenery();
  c.push_back(character("j", "guai_wu_JIAO_ben", {0, 0, 0}));
  yard y(c);
  auto& j = y.get<game::guai_wu_JIAO_ben>("j");
  EXPECT_TRUE(j.huo_zhe);
  EXPECT_EQ(y.at("j").tag(), "guai_wu");
  const int full = j.sheng_ming;
  engine::deliver(y.at("j/tou"), "ji_zhong", full - 1);
  EXPECT_EQ(j.sheng_ming, 1);
  EXPECT_EQ(j.ji_zhong_bu_wei, 2);
  y.frames(1);
  EXPECT_FALSE(j.huo_zhe);
  EXPECT_EQ(y.at("j").tag(), "guai_wu_si_wang");
  EXPECT_EQ(y.dong_hua("j"), 10);
  engine::deliver(y.at("j/tou"), "ji_zhong", 50);
  EXPECT_EQ(j.sheng_ming, 1);
  EXPECT_EQ(rec.deaths(), 0);
}

}  // namespace
