// The guard: suspicion from noises, corpses, cover and the radio alarm, the hurt reaction, the route,
// its death and what it counts, and standing still while play is frozen. The main target shares the
// machine; where a rule differs between them a table holds both.
#include <vector>

#include "engine/core/messages.h"
#include "test_characters_fixture.h"

using char_test::character;
using char_test::json;
using char_test::noise;
using char_test::yard;
using engine::vec3;
using game::GM_HB;
using game::GM_YS;
using game::jing_wei;
using game::TU_guai_wu__zhu_yao_mu_biao;

namespace {

// Names of objects in the yard scene. Tests that end in state 3 pass these, or single names from
// the list, because a guard without cover points stays in state 3 and never radios.
const json cover_points = json::array({"yan_ti_zuo", "yan_ti_you", "yan_ti_hou"});

// ---------------------------------------------------------------- suspicion

struct noise_row {
  const char* who;
  // Must be ascending and not empty: the loop runs only the difference between neighbours, and the
  // trace message reads the last entry.
  std::vector<int> at;  // frames (from the first) at which a bullet lands near it
  int state;            // its state in the frame of the last noise
};

// The rows fit three seconds of suspicion a noise, drained in real time and judged after the frame
// that hears the last one. With {0, 60, 168} that is 9 - 169/60 = 6.18, above the guard's 6.1;
// with 174 it is 9 - 175/60 = 6.08, below it. The target's limit lies between the 6.03 and 5.93 of
// its own two rows, so a changed frame number can silently move a row to the other side.
TEST(GuardSuspicion, NoisesAddUpToCoverAtTheClassThreshold) {
  const noise_row rows[] = {
      {"jing_wei", {0, 60}, 2},             // about 5 seconds of suspicion
      {"jing_wei", {0, 60, 168}, 3},        // the third 1.8 s after the second: past 6.1
      {"jing_wei", {0, 60, 174}, 2},        // 1.9 s after: just short of it
      {"jing_wei", {0, 90, 177}, 2},        // 2.95 s from first to last: 6.03 left
      {"TU_guai_wu__zhu_yao_mu_biao", {0, 90, 177}, 3},  // ... enough for a main target
      {"TU_guai_wu__zhu_yao_mu_biao", {0, 90, 183}, 2},  // 3.05 s: 5.93, not enough
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.who << " last noise at frame " << r.at.back());
    yard y(json::array({character("who", r.who, {0, 0, 0})}));
    // Looked up by class name, this is only the component base, so one loop serves both classes.
    // The state is then read by field name at the end, and the noise needs the concrete type.
    auto* c = y.at("who").get(r.who);
    // The two classes have noise fields of their own, so each cast is tried and the one that fits
    // the row delivers the noise.
    const auto hear = [&] {
      if (auto* g = dynamic_cast<jing_wei*>(c)) noise(*g, {3, 0, 3});
      if (auto* t = dynamic_cast<TU_guai_wu__zhu_yao_mu_biao*>(c)) noise(*t, {3, 0, 3});
    };
    int frame = 0;
    for (int f : r.at) {
      // Runs zero frames for a first noise at 0, since the yard has already run its set-up frame.
      // A noise is only noticed in the frame after it is set, which is why one more frame follows
      // the loop.
      y.frames(f - frame);
      frame = f;
      hear();
    }
    y.frames(1);
    EXPECT_EQ(c->info().field("zhuang_tai")->read(c), r.state);
  }
}

TEST(GuardSuspicion, ASuspiciousGuardTurnsToTheNoiseAndGoesBackToItsPostWhenItFades) {
  yard y(json::array({character("g", "jing_wei", {0, 0, 0})}));
  auto& g = y.get<jing_wei>("g");
  // The height matters: turning straight at the noise would tilt the guard, and the check on fwd.y
  // below would see it.
  noise(g, {5, 3, 0});  // high up on a wall to its right
  y.frames(1);
  noise(g, {5, 3, 0});
  // One frame ran between the noises and 59 run here, so a full second has drained from two noises
  // of three seconds: 3 + 3 - 1 = 5 left.
  y.frames(59);
  EXPECT_EQ(g.zhuang_tai, 2);
  EXPECT_NEAR(g.zi_dan_da_dao_fu_jin_ji_shi, 5.0f, 0.05f);
  EXPECT_TRUE(y.shown("g/wen_hao"));
  EXPECT_FALSE(g.zi_dan_da_dao_fu_jin_K) << "the guard consumes the noise";
  // Faces the noise, upright.
  const vec3 fwd = y.at("g").forward();
  EXPECT_NEAR(fwd.x, 1.0f, 0.01f);
  EXPECT_NEAR(fwd.y, 0.0f, 1e-4f);
  // The question mark's sparkle quickens with the suspicion left: 5 whole seconds at the frame's
  // start, 6 a second.
  EXPECT_FLOAT_EQ(y.get<engine::particle_emitter>("g/wen_hao").emission_rate, 6.0f);
  // 306 frames, just over the five seconds left. The timer must stop at exactly zero and not run
  // below it, and state 0 and the hidden question mark come with that.
  y.seconds(5.1f);
  EXPECT_EQ(g.zhuang_tai, 0);
  EXPECT_FALSE(y.shown("g/wen_hao"));
  EXPECT_FLOAT_EQ(g.zi_dan_da_dao_fu_jin_ji_shi, 0.0f);
}

// ---------------------------------------------------------------- corpses

TEST(GuardCorpse, WalksOverLooksSixSecondsThenAlarmsItself) {
  yard y(json::array({character("g", "jing_wei", {0, 0, 0}, {{"duo_bi_dian_zhan", json::array({"yan_ti_hou"})}})}));
  auto& g = y.get<jing_wei>("g");
  g.fa_shi_ti_K = true;
  g.dang_qian_mu_biao = {-6, 0, 0};
  // From 6 units away to within 2 is 4 units, about 69 frames at 3.5 a second, so 120 leaves room
  // for getting under way. If the guard never arrives the helper returns 301, which fails the next
  // check instead of hanging.
  const int walked = y.frames_until([&] { return glm::length(y.at("g").position() - g.dang_qian_mu_biao) < 2.0f; }, 300);
  EXPECT_LT(walked, 120) << "runs there at 3.5";
  EXPECT_EQ(g.zhuang_tai, 5);
  y.frames(1);
  EXPECT_TRUE(y.shown("g/gan_tan_hao"));
  // A noise by a known corpse makes it no more suspicious; it only shortens the look by 2 seconds.
  noise(g, {-6, 0, 1});
  y.frames(1);
  EXPECT_EQ(g.zhuang_tai, 5);
  EXPECT_FLOAT_EQ(g.zi_dan_da_dao_fu_jin_ji_shi, 0.0f);
  const int looked = y.frames_until([&] { return g.zhuang_tai == 3; }, 600);
  // Six seconds at the corpse less the two the noise took off, less the frames already spent there.
  EXPECT_NEAR(looked, 4 * 60, 3);
  // Going to cover after the look leaves the self-alarm flag set and the look's countdown switched
  // off.
  EXPECT_TRUE(g.zi_sheng_bao_jing);
  EXPECT_FALSE(g.cha_kan_shi_ti_dao_ji_shi_K);
}

TEST(GuardCorpse, ASecondCorpseSendsItToCoverAtOnce) {
  yard y(json::array({character("g", "jing_wei", {0, 0, 0}, {{"duo_bi_dian_zhan", json::array({"yan_ti_hou"})}})}));
  auto& g = y.get<jing_wei>("g");
  g.fa_shi_ti_K = true;
  // The count is set by hand to stand for an earlier corpse. With it at 2 the six-second look is
  // skipped and a single frame is enough to reach state 3.
  g.fa_shi_ti_ci_shu = 2;
  g.dang_qian_mu_biao = {-6, 0, 0};
  y.frames(1);
  EXPECT_EQ(g.zhuang_tai, 3);
}

// ---------------------------------------------------------------- cover and alarm

TEST(GuardCover, TakesTheNearestPointTheFirstOfEquallyNearOnes) {
  struct row {
    json points;
    const char* chosen;
  } rows[] = {
      {json::array({"yan_ti_zuo", "yan_ti_you", "yan_ti_hou"}), "yan_ti_zuo"},  // 4 and 4: the first
      {json::array({"yan_ti_you", "yan_ti_zuo"}), "yan_ti_you"},
      {json::array({"yan_ti_hou", "yan_ti_you"}), "yan_ti_you"},  // 13 against 4
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.chosen);
    // The guard starts in state 3, so it picks its point in the one frame the yard runs while
    // being built; no further frame is needed before the check. The first two rows hold the same
    // two equally near points in opposite order, which shows that list order decides a tie.
    yard y(json::array({character("g", "jing_wei", {0, 0, 0}, {{"zhuang_tai", 3}, {"duo_bi_dian_zhan", r.points}})}));
    auto& g = y.get<jing_wei>("g");
    EXPECT_EQ(g.huo_de_dang_qian_yan_ti.get(), &y.at(r.chosen));
    EXPECT_TRUE(y.shown("g/gan_tan_hao"));
  }
}

TEST(GuardCover, RunsAroundTheWallCountsOnceAndRadiosTheAlarmEverySixSeconds) {
  yard y(json::array({character("g", "jing_wei", {0, 0, 0}, {{"zhuang_tai", 3}, {"duo_bi_dian_zhan", json::array({"yan_ti_hou"})}})}));
  auto& g = y.get<jing_wei>("g");
  bool through_wall = false;
  const int ran = y.frames_until([&] {
    const vec3 p = y.at("g").position();
    // Sampled every frame and kept once true, because a guard that cut through the wall would be
    // clear of it again by the time it reaches cover. The box is the wall's middle: x within 6 of
    // the centre, z within half a unit of 10.
    through_wall = through_wall || (std::abs(p.x) < 6.0f && std::abs(p.z - 10.0f) < 0.5f);
    return g.jin_ru_yan_ti;
  }, 1200);
  EXPECT_LT(ran, 1200);
  EXPECT_FALSE(through_wall) << "the wall stands between the guard and its cover";
  EXPECT_EQ(game::UI_wan_jia::bao_jing_shu_liang, 1);
  EXPECT_TRUE(GM_HB::you_ren_fa_xian_le);
  EXPECT_TRUE(GM_YS::you_ren_fa_xian_le);
  EXPECT_EQ(y.dong_hua("g"), 3);
  EXPECT_TRUE(y.shown("g/dui_jiang_ji"));
  // The agent is switched off on arrival, so a guard in cover no longer steers.
  EXPECT_FALSE(y.get<engine::nav_agent>("g").enabled);
  // Six seconds of radio, then the alarm; cleared, it comes again six seconds later.
  const int first = y.frames_until([] { return game::dan_li::bao_jing_K; }, 600);
  EXPECT_NEAR(first, 6 * 60, 2);
  // The alarm flag is shared by the whole game and stays set until someone clears it. Without this
  // line the second wait would end after one frame and prove nothing about the repeat.
  game::dan_li::bao_jing_K = false;
  const int second = y.frames_until([] { return game::dan_li::bao_jing_K; }, 600);
  EXPECT_NEAR(second, 6 * 60, 2);
  EXPECT_EQ(game::UI_wan_jia::bao_jing_shu_liang, 1) << "however long it stays";
  // The sign counts guards that are in cover and alive, so death must give back exactly the one
  // that entering cover added.
  g.sheng_ming = 0;
  y.frames(1);
  EXPECT_EQ(game::UI_wan_jia::bao_jing_shu_liang, 0) << "taken off again at its death";
}

TEST(GuardCover, AGuardWithoutCoverPointsNeverRadios) {
  yard y(json::array({character("g", "jing_wei", {0, 0, 0}, {{"zhuang_tai", 3}})}));
  // Ten seconds is well past the six a guard in cover needs for its radio call, so the silence
  // means something. The exclamation mark comes with state 3 alone; the alarm count needs a guard
  // that really reached cover.
  y.seconds(10);
  EXPECT_FALSE(game::dan_li::bao_jing_K);
  EXPECT_TRUE(y.shown("g/gan_tan_hao"));
  EXPECT_EQ(game::UI_wan_jia::bao_jing_shu_liang, 0);
}

// In cover it stays, whatever it hears or is shown next: it goes on radioing until it dies.
TEST(GuardCover, NoStimulusTakesAnUnhurtGuardOutOfCover) {
  enum class stimulus { noise, power_box, corpse };
  for (const auto s : {stimulus::noise, stimulus::power_box, stimulus::corpse}) {
    SCOPED_TRACE(static_cast<int>(s));
    yard y(json::array({character("g", "jing_wei", {0, 0, 0}, {{"zhuang_tai", 3}, {"duo_bi_dian_zhan", json::array({"yan_ti_you"})}})}));
    auto& g = y.get<jing_wei>("g");
    y.frames_until([&] { return g.jin_ru_yan_ti; }, 300);
    ASSERT_TRUE(g.jin_ru_yan_ti);
    if (s == stimulus::noise) noise(g, {10, 0, -3});
    if (s == stimulus::power_box) g.dian_xiang_ji_zhong_K = true;
    if (s == stimulus::corpse) g.fa_shi_ti_K = true;
    // The noise helper sets the place along with its flag; the other two stimuli are bare flags
    // and need the place set here. It lies far from the cover point, so a guard lured out would
    // fail the distance check below.
    if (s != stimulus::noise) g.dang_qian_mu_biao = {10, 0, -3};
    // Longer than one six-second radio call, so the alarm also shows that the stimulus did not
    // stop the radio.
    y.seconds(7);
    EXPECT_EQ(g.zhuang_tai, 3);
    EXPECT_TRUE(game::dan_li::bao_jing_K);
    EXPECT_LT(glm::length(y.at("g").position() - y.at("yan_ti_you").position()), 1.0f);
  }
}

// ---------------------------------------------------------------- hurt

TEST(GuardHurt, AHitSendsItToCoverAfterTwoSecondsLimpingAtEighteenOrLess) {
  // At level 0 a guard has 80 health, so each row is a loss and is taken as a hit. 19 and 18 sit
  // on either side of the limping limit, where the speed drops from 3.5 to 2.8; 60 and 1 show that
  // the rule holds further out.
  struct row {
    int health;
    float speed;
  } rows[] = {{19, 3.5f}, {18, 2.8f}, {60, 3.5f}, {1, 2.8f}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.health);
    yard y(json::array({character("g", "jing_wei", {0, 0, 0}, {{"duo_bi_dian_zhan", cover_points}})}));
    auto& g = y.get<jing_wei>("g");
    g.sheng_ming = r.health;
    y.frames(1);
    EXPECT_EQ(g.zhuang_tai, 4);
    // The remembered health catches up in the same frame, so the next hit is measured from the new
    // value.
    EXPECT_EQ(g.shang_yi_ci_sheng_ming, r.health);
    EXPECT_FLOAT_EQ(g.pao_bu_shu_du, r.speed);
    EXPECT_EQ(y.dong_hua("g"), 2);
    EXPECT_FLOAT_EQ(y.anim("g").get_float("shou_shang"), 1.0f);
    // A hurt guard ignores noises.
    noise(g, {3, 0, 3});
    const int hurt = y.frames_until([&] { return g.zhuang_tai != 4; }, 300);
    EXPECT_NEAR(hurt, 2 * 60, 1);
    EXPECT_EQ(g.zhuang_tai, 3);
    // The flag is still up: a hurt guard leaves the noise unread, where a calm one clears it in
    // the frame it hears it.
    EXPECT_TRUE(g.zi_dan_da_dao_fu_jin_K);
    y.frames(2);
    EXPECT_FLOAT_EQ(y.get<engine::nav_agent>("g").speed, r.speed);
  }
}

// ---------------------------------------------------------------- route

TEST(GuardRoute, WalksItsRouteBackAndForth) {
  yard y(json::array({character("g", "jing_wei", {-20, 0, -3},
                                {{"xun_luo_zhan_gang", true}, {"zhuang_tai", 1}, {"xun_luo_lu_xian", json::array({"lu_0", "lu_1", "lu_2"})}})}));
  auto& g = y.get<jing_wei>("g");
  std::vector<int> seen{g.dang_qian_xun_lu_dian};
  for (int i = 0; i < 60 * 40; ++i) {
    y.frames(1);
    // Only changes are recorded, so the list is the order in which the points were headed for,
    // however many frames each leg takes.
    if (g.dang_qian_xun_lu_dian != seen.back()) seen.push_back(g.dang_qian_xun_lu_dian);
  }
  // Must stop the test when the list is short, because the next line copies seven entries and
  // would read past the end.
  ASSERT_GE(seen.size(), 7u);
  EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 7), (std::vector<int>{0, 1, 2, 1, 0, 1, 2}));
  EXPECT_FLOAT_EQ(y.get<engine::nav_agent>("g").speed, 0.8f);
  EXPECT_EQ(y.dong_hua("g"), 1);
}

// ---------------------------------------------------------------- death

TEST(GuardDeath, CountsTheKillTakesTheCorpseTagAndHidesItsMarkers) {
  yard y(json::array({character("g", "jing_wei", {0, 0, 0})}));
  // Set after the yard is built, so the drop to 2 is measured from a known number whatever set-up
  // did to the counters.
  GM_HB::huo_zhe_jing_wei = GM_YS::huo_zhe_jing_wei = 3;
  auto& g = y.get<jing_wei>("g");
  // Without a noise the question mark would be hidden from the start, and its disappearance at
  // death would prove nothing.
  noise(g, {2, 0, 2});
  y.frames(2);
  ASSERT_TRUE(y.shown("g/wen_hao"));
  // Health may overshoot zero; a guard at -20 dies just as one at exactly 0 does.
  g.sheng_ming = -20;
  y.frames(1);
  EXPECT_FALSE(g.huo_zhe);
  EXPECT_EQ(y.at("g").tag(), "guai_wu_si_wang");
  EXPECT_EQ(GM_HB::ji_sha_shu_liang, 1);
  EXPECT_EQ(GM_YS::ji_sha_jing_wei_shu_liang, 1);
  EXPECT_EQ(GM_HB::ji_sha_jing_wei_shu_liang, 1);
  EXPECT_EQ(GM_YS::ji_sha_shu_liang, 1);
  EXPECT_EQ(GM_HB::huo_zhe_jing_wei, 2);
  EXPECT_EQ(GM_YS::huo_zhe_jing_wei, 2);
  EXPECT_FALSE(y.shown("g/wen_hao"));
  EXPECT_FALSE(y.shown("g/ying_zi"));
  EXPECT_EQ(y.get<engine::audio_source>("g").play_count, 1);
  EXPECT_EQ(y.dong_hua("g"), 10);
  // A corpse counts nothing more.
  y.frames(30);
  EXPECT_EQ(GM_HB::ji_sha_shu_liang, 1);
}

struct pose_row {
  const char* who;
  const char* how;  // "shot", "cover", "accident"
  float pose;
};

TEST(GuardDeath, ThePoseTellsCoverAccidentAndOpenGroundApart) {
  const pose_row rows[] = {
      {"jing_wei", "shot", 2.0f},
      {"jing_wei", "cover", 1.0f},
      {"jing_wei", "accident", 4.0f},
      {"TU_guai_wu__zhu_yao_mu_biao", "shot", 2.0f},
      {"TU_guai_wu__zhu_yao_mu_biao", "cover", 1.0f},
      {"TU_guai_wu__zhu_yao_mu_biao", "accident", 2.0f},  // the target has no accident pose
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.who << " " << r.how);
    const bool cover = std::string(r.how) == "cover";
    // Every case gets the cover point, but only the cover case starts in state 3. The pose must
    // therefore follow from being in cover, not from having a point to go to.
    json fields = {{"duo_bi_dian_zhan", json::array({"yan_ti_you"})}};
    if (cover) fields["zhuang_tai"] = 3;
    yard y(json::array({character("c", r.who, {0, 0, 0}, fields)}));
    engine::component* c = y.at("c").get(r.who);
    const auto read = [&](const char* f) { return c->info().field(f)->read(c); };
    if (cover) {
      y.frames_until([&] { return read("jin_ru_yan_ti") == true; }, 300);
      ASSERT_EQ(read("jin_ru_yan_ti"), true);
    }
    // Writing by field name works for both classes; an empty string back means the write was
    // accepted.
    ASSERT_EQ(c->info().field("sheng_ming")->write(c, 0, nullptr), "");
    // An accident is health at zero plus this call, both before the frame in which the character
    // falls, since that frame picks the pose. Called later it would find a corpse, which is no
    // longer a victim.
    if (std::string(r.how) == "accident") {
      if (auto* g = y.at("c").get<jing_wei>()) g->za_si_ren();
      if (auto* t = y.at("c").get<TU_guai_wu__zhu_yao_mu_biao>()) t->za_si_ren();
    }
    y.frames(1);
    EXPECT_EQ(y.dong_hua("c"), 10);
    EXPECT_FLOAT_EQ(y.anim("c").get_float("si_wang"), r.pose);
  }
}

// ---------------------------------------------------------------- moving kills

struct moving_row {
  const char* who;
  int state;
  bool moving;
};

TEST(GuardDeath, AKillIsAMovingKillWheneverTheAgentWasOnEvenAtSpeedZero) {
  const moving_row rows[] = {
      {"jing_wei", 0, false},                    // standing at its post, agent off
      {"jing_wei", 2, true},                     // suspicious: agent on at speed 0
      {"TU_guai_wu__zhu_yao_mu_biao", 0, true},  // a standing target keeps its agent on
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.who << " in state " << r.state);
    yard y(json::array({character("c", r.who, {0, 0, 0}, {{"zhuang_tai", r.state}})}));
    engine::component* c = y.at("c").get(r.who);
    // State 2 lasts only while suspicion is left. The noise supplies three seconds of it, so the
    // guard is still in that state after the three frames below.
    if (auto* g = y.at("c").get<jing_wei>(); g && r.state == 2) noise(*g, {3, 0, 3});
    y.frames(3);
    EXPECT_EQ(c->info().field("zhuang_tai")->read(c), r.state);
    // Zero in every row, even those that count as moving, so the kill cannot be judged by this
    // field.
    EXPECT_FLOAT_EQ(c->info().field("yi_dong_zhong")->read(c).get<float>(), 0.0f) << "the speed setting";
    ASSERT_EQ(c->info().field("sheng_ming")->write(c, 0, nullptr), "");
    y.frames(1);
    EXPECT_EQ(GM_HB::yi_dong_ji_sha_shu_liang, r.moving ? 1 : 0);
    EXPECT_EQ(GM_YS::yi_dong_ji_sha_shu_liang, r.moving ? 1 : 0);
  }
}

// A walking guard shot dead by the kill's own bullet falls only after the kill sequence has frozen
// play; it was walking all the same. And a frozen stretch earlier on changes nothing for later kills.
TEST(GuardDeath, AKillBehindOrAfterAFrozenStretchIsJudgedByWhatTheCharacterWasDoing) {
  struct row {
    const char* who;
    json fields;
    bool dies_in_freeze;
  } rows[] = {
      {"jing_wei", {{"xun_luo_zhan_gang", true}, {"zhuang_tai", 1}, {"xun_luo_lu_xian", json::array({"lu_0", "lu_1", "lu_2"})}}, true},
      {"jing_wei", {{"xun_luo_zhan_gang", true}, {"zhuang_tai", 1}, {"xun_luo_lu_xian", json::array({"lu_0", "lu_1", "lu_2"})}}, false},
      {"TU_guai_wu__zhu_yao_mu_biao", json::object(), true},  // standing, agent on
      {"TU_guai_wu__zhu_yao_mu_biao", json::object(), false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.who << (r.dies_in_freeze ? " shot before the freeze" : " shot after it"));
    yard y(json::array({character("c", r.who, {-20, 0, -3}, r.fields)}));
    engine::component* c = y.at("c").get(r.who);
    // An ASSERT inside a lambda leaves only the lambda, so a failed write is reported but the test
    // runs on.
    const auto set_dead = [&] { ASSERT_EQ(c->info().field("sheng_ming")->write(c, 0, nullptr), ""); };
    y.frames(30);
    // Both kinds of row must count as moving before the freeze, or the single moving kill expected
    // at the end would have nothing to rest on.
    ASSERT_EQ(c->info().field("shi_fou_yi_dong")->read(c), true);
    // Two orders are tried. Shot first, the character stays alive through 90 frozen frames and
    // falls in the first live one. Shot later, it gets 30 live frames after the freeze, time for
    // its moving state to be taken up again.
    if (r.dies_in_freeze) set_dead();
    y.frozen(90);
    EXPECT_EQ(c->info().field("huo_zhe")->read(c), true) << "nothing dies while play is frozen";
    if (!r.dies_in_freeze) {
      y.frames(30);
      set_dead();
    }
    y.frames(1);
    EXPECT_EQ(c->info().field("huo_zhe")->read(c), false);
    EXPECT_EQ(GM_HB::yi_dong_ji_sha_shu_liang, 1);
    EXPECT_EQ(GM_YS::yi_dong_ji_sha_shu_liang, 1);
  }
}

// ---------------------------------------------------------------- accidents

TEST(GuardAccident, CountsOnceForALivingGuardAndNeverWhilePlayIsFrozen) {
  yard y(json::array({character("g", "jing_wei", {0, 0, 0}), character("t", "TU_guai_wu__zhu_yao_mu_biao", {3, 0, 0})}));
  auto& g = y.get<jing_wei>("g");
  auto& t = y.get<TU_guai_wu__zhu_yao_mu_biao>("t");
  // Two props reach the same guard in one frame.
  g.sheng_ming = 0;
  g.za_si_ren();
  g.za_si_ren();
  EXPECT_EQ(GM_HB::yi_wai_ji_sha_shu_liang, 1);
  y.frames(1);
  ASSERT_FALSE(g.huo_zhe);
  // A corpse is no victim.
  g.za_si_ren();
  EXPECT_EQ(GM_HB::yi_wai_ji_sha_shu_liang, 1);
  // Behind a frozen stretch: counted when the target falls, once play resumes.
  game::dan_li::kai_qi_jie_mian_cao_zuo = true;
  t.sheng_ming = 0;
  t.za_si_ren();
  y.frames(10);
  EXPECT_EQ(GM_HB::yi_wai_ji_sha_shu_liang, 1);
  EXPECT_EQ(GM_YS::yi_wai_ji_sha_shu_liang, 1);
  game::dan_li::kai_qi_jie_mian_cao_zuo = false;
  y.frames(1);
  EXPECT_FALSE(t.huo_zhe);
  EXPECT_EQ(GM_HB::yi_wai_ji_sha_shu_liang, 2);
  EXPECT_EQ(GM_YS::yi_wai_ji_sha_shu_liang, 2);
  // The accident is used up in the frame of the fall, so later frames of the corpse add nothing to
  // the 2.
  y.frames(10);
  EXPECT_EQ(GM_HB::yi_wai_ji_sha_shu_liang, 2);
}

// ---------------------------------------------------------------- frozen play

TEST(GuardFrozen, NoGuardMovesDiesOrCountsWhileAPanelIsOpen) {
  yard y(json::array({character("walker", "jing_wei", {-20, 0, 0},
                                {{"xun_luo_zhan_gang", true}, {"zhuang_tai", 1}, {"xun_luo_lu_xian", json::array({"lu_0", "lu_1", "lu_2"})}}),
                      character("doomed", "jing_wei", {0, 0, 0}),
                      character("radio", "jing_wei", {4.2f, 0, 0}, {{"zhuang_tai", 3}, {"duo_bi_dian_zhan", json::array({"yan_ti_you"})}})}));
  // The radio guard starts close to its cover point and is in place within these 20 frames, a
  // third of a second. That is far too short for a call, so the alarm is still down when play
  // freezes.
  y.frames(20);
  ASSERT_TRUE(y.get<jing_wei>("radio").jin_ru_yan_ti);
  game::dan_li::kai_qi_jie_mian_cao_zuo = true;
  const vec3 at = y.at("walker").position();
  y.get<jing_wei>("doomed").sheng_ming = 0;
  noise(y.get<jing_wei>("walker"), {-18, 0, 2});
  // Ten seconds would be enough for the walker to move on, the doomed guard to fall and the radio
  // to raise the alarm, so each check below covers something that would otherwise have happened.
  y.seconds(10);
  EXPECT_NEAR(glm::length(y.at("walker").position() - at), 0.0f, 1e-4f);
  EXPECT_TRUE(y.get<jing_wei>("walker").zi_dan_da_dao_fu_jin_K);
  EXPECT_TRUE(y.get<jing_wei>("doomed").huo_zhe);
  EXPECT_EQ(GM_HB::ji_sha_shu_liang, 0);
  EXPECT_FALSE(game::dan_li::bao_jing_K) << "the radio call waits too";
  game::dan_li::kai_qi_jie_mian_cao_zuo = false;
  y.frames(1);
  EXPECT_FALSE(y.get<jing_wei>("doomed").huo_zhe) << "dies in the first frame after the panel closes";
  EXPECT_EQ(GM_HB::ji_sha_shu_liang, 1);
  // The noise made during the freeze is not lost: its flag waited and is answered in the first
  // live frame.
  EXPECT_EQ(y.get<jing_wei>("walker").zhuang_tai, 2);
}

TEST(GuardSetup, HealthGrowsTenALevelFromEighty) {
  // Health is 80 + 10 * level: 80 + 70 = 150 at level 7, 80 + 390 = 470 at level 39. The yard sets
  // the level before it adds the cast, because health is worked out at set-up. The remembered
  // health has to match too, or the first frame would look like a hit.
  for (const auto& [level, health] : {std::pair{0, 80}, {7, 150}, {39, 470}}) {
    yard y(json::array({character("g", "jing_wei", {0, 0, 0})}), level);
    const auto& g = y.get<jing_wei>("g");
    EXPECT_EQ(g.sheng_ming, health);
    EXPECT_EQ(g.zui_da_sheng_ming, health);
    EXPECT_EQ(g.shang_yi_ci_sheng_ming, health);
    EXPECT_FALSE(y.shown("g/wen_hao"));
    EXPECT_FALSE(y.shown("g/gan_tan_hao"));
    EXPECT_FALSE(y.shown("g/dui_jiang_ji"));
  }
}

}  // namespace
