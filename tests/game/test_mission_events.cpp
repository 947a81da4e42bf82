// Mission events: what each event counts into which manager's counters, whoever fired it; the
// listener list that carries them; and who fired, as the rifle, the hit zones and the characters
// report it.
#include <string>
#include <vector>

#include "game/characters/jing_wei.h"
#include "game/mission/mission_events.h"
#include "test_hitzones_fixture.h"
#include "test_rifle_fixture.h"

using game::mission_event;
using game::mission_event_kind;
using game::mission_target;
using game::shooter;
using game::shot_mark;
namespace mission_events = game::mission_events;
using hitzone_test::sorted;

namespace {

/// Keeps every event it hears while it listens.
struct recorder final : game::mission_listener {
  // Copies, in the order in which the events were reported, so a test can still read them after
  // the call that reported them has returned.
  std::vector<mission_event> heard;
  // Registration passes this object by reference, and the destructor takes it off again, so a
  // recorder's scope is exactly the span in which it hears. Events reported before it is
  // constructed are not in `heard`, which is why the tests create it after the scene is set up and
  // before the first shot.
  recorder() { mission_events::listen(*this); }
  ~recorder() { mission_events::stop_listening(*this); }
  // An implicit copy would take over the heard events without running listen, so it would hear
  // nothing more, yet its destructor would still call stop_listening for itself.
  recorder(const recorder&) = delete;
  recorder& operator=(const recorder&) = delete;
  void hear(const mission_event& e) override { heard.push_back(e); }
  /// The events of one kind, in order.
  std::vector<mission_event> of(mission_event_kind kind) const {
    // The result is a snapshot: events that arrive later are not added to it, so call this again
    // after running more frames.
    std::vector<mission_event> out;
    for (const auto& e : heard)
      if (e.kind == kind) out.push_back(e);
    return out;
  }
};

/// "class.change" for each of `classes`.
std::string in(std::initializer_list<const char*> classes, const std::string& change) {
  // The separator goes in front of every entry but the first, so in({"GM_HB", "GM_YS"}, "x+1")
  // gives "GM_HB.x+1 GM_YS.x+1". The change is pasted in as it stands and is not parsed.
  std::string out;
  for (const char* c : classes) out += std::string(out.empty() ? "" : " ") + c + "." + change;
  return out;
}
// For changes that the two campaign managers count alike, whichever of them runs the level: every
// expected campaign change, except the reward for a video, is listed for both.
std::string campaign(const std::string& change) { return in({"GM_HB", "GM_YS"}, change); }
// Always puts a space between the two, so neither side may be empty. Calls nest to join three
// lists or more.
std::string both(const std::string& a, const std::string& b) { return a + " " + b; }

struct tally_case {
  // Used only as the trace label that names the row when a check fails.
  const char* why;
  // Leaves `by` unset, because the test fills it in with each shooter in turn.
  mission_event event;
  // The changes expected in the managers' static counters, as "class.field" followed by +n, -n or
  // =value and separated by spaces. Their order is free, since the test sorts them; an empty
  // string means that no counter may change.
  std::string counts;
};

using K = mission_event_kind;
using T = mission_target;

// Each row is one event reported alone, not a whole kill. In play a guard shot in the head gives a
// lethal hit, which counts the headshot, and later a death, which counts the kill; a high guard's
// ji_sha_jing_wei_shu_liang moves on the lethal hit instead. When a counter moves from one event
// to another, both rows have to change.
std::vector<tally_case> tally_cases() {
  // Expands to four changes: ji_sha_shu_liang+1 and huo_zhe_jing_wei-1, each for GM_HB and for
  // GM_YS.
  const std::string campaign_kill = both(campaign("ji_sha_shu_liang+1"), campaign("huo_zhe_jing_wei-1"));
  // The change here carries a second, fully written entry, which works only because the list has a
  // single class; with two classes that second entry would be repeated for each of them.
  const std::string river_head = in({"GM_he_bian"}, "bao_tou_shu+1 GM_he_bian.ji_zhong_shu+1");
  // A bare change without a class, unlike the two strings above: each row passes it to in() with
  // the managers that count that death.
  const std::string goal = "ji_sha_shu_liang+1";
  // Members a row leaves out keep their defaults, so a row without .marked, .moving or .on_corpse
  // tests the plain case. As the labels show, bone 1 is the head, 2 the chest, 3 the legs, and 5
  // stands for an explosion.
  return {
      {"a round fired", {.kind = K::shot_fired}, in({"GM_HB", "GM_YS", "GM_he_bian", "GM_gong_chang", "GM_ji_chang"}, "kai_qiang_shu+1")},
      // Hits: the stand-alone missions count them, each on its own enemies.
      {"a patrol's head", {.kind = K::hit, .target = T::patrol, .bone = 1},
       both(in({"GM_he_bian", "GM_gong_chang"}, "bao_tou_shu+1"), in({"GM_he_bian", "GM_gong_chang"}, "ji_zhong_shu+1"))},
      {"a patrol's legs", {.kind = K::hit, .target = T::patrol, .bone = 3}, in({"GM_he_bian", "GM_gong_chang"}, "ji_zhong_shu+1")},
      {"an airfield enemy's head", {.kind = K::hit, .target = T::airfield_enemy, .bone = 1},
       "GM_ji_chang.bao_tou_shu+1 GM_ji_chang.ji_zhong_shu+1"},
      {"an airfield enemy blown up", {.kind = K::hit, .target = T::airfield_enemy, .bone = 5}, "GM_ji_chang.ji_zhong_shu+1"},
      // The factory counts its snipers' hits too, but none on a sniper already down.
      {"the enemy sniper's head", {.kind = K::hit, .target = T::enemy_sniper, .bone = 1},
       both(in({"GM_he_bian", "GM_gong_chang"}, "bao_tou_shu+1"), in({"GM_he_bian", "GM_gong_chang"}, "ji_zhong_shu+1"))},
      {"the enemy sniper's chest", {.kind = K::hit, .target = T::enemy_sniper, .bone = 2},
       in({"GM_he_bian", "GM_gong_chang"}, "ji_zhong_shu+1")},
      {"the enemy sniper's corpse, head", {.kind = K::hit, .target = T::enemy_sniper, .bone = 1, .on_corpse = true},
       "GM_he_bian.ji_zhong_shu+1"},
      {"the enemy sniper's corpse, chest", {.kind = K::hit, .target = T::enemy_sniper, .bone = 2, .on_corpse = true},
       "GM_he_bian.ji_zhong_shu+1"},
      {"the officer's head", {.kind = K::hit, .target = T::officer, .bone = 1}, river_head},
      {"the heroine's head", {.kind = K::hit, .target = T::heroine, .bone = 1}, river_head},
      {"a street enemy's head", {.kind = K::hit, .target = T::street_enemy, .bone = 1}, river_head},
      {"an ally's head", {.kind = K::hit, .target = T::ally, .bone = 1}, river_head},
      {"the contact's head", {.kind = K::hit, .target = T::contact, .bone = 1}, river_head},
      {"the heavy soldier's chest", {.kind = K::hit, .target = T::heavy_soldier, .bone = 2}, "GM_he_bian.ji_zhong_shu+1"},
      {"a guard's head, not yet down", {.kind = K::hit, .target = T::guard, .bone = 1}, ""},
      // The bullets that bring the campaign's characters down.
      {"a guard's head", {.kind = K::lethal_hit, .target = T::guard, .bone = 1}, campaign("bao_tou_shu_liang+1")},
      {"a moving guard's head", {.kind = K::lethal_hit, .target = T::guard, .bone = 1, .moving = true},
       both(campaign("bao_tou_shu_liang+1"), campaign("yi_dong_bao_tou_shu_liang+1"))},
      {"a moving guard's chest", {.kind = K::lethal_hit, .target = T::guard, .bone = 2, .moving = true}, ""},
      {"the main target's head", {.kind = K::lethal_hit, .target = T::main_target, .bone = 1}, campaign("bao_tou_shu_liang+1")},
      {"a moving high-value target's head", {.kind = K::lethal_hit, .target = T::high_value_target, .bone = 1, .moving = true},
       both(campaign("bao_tou_shu_liang+1"), campaign("yi_dong_bao_tou_shu_liang+1"))},
      {"a high guard's head", {.kind = K::lethal_hit, .target = T::high_guard, .bone = 1},
       both(campaign("bao_tou_shu_liang+1"), campaign("ji_sha_jing_wei_shu_liang+1"))},
      {"a high guard's legs", {.kind = K::lethal_hit, .target = T::high_guard, .bone = 3}, campaign("ji_sha_jing_wei_shu_liang+1")},
      {"the enemy sniper blown up", {.kind = K::lethal_hit, .target = T::enemy_sniper, .bone = 5},
       "GM_he_bian.bao_zha_ji_sha_de_feng+1"},
      {"the enemy sniper's head", {.kind = K::lethal_hit, .target = T::enemy_sniper, .bone = 1}, ""},
      // Deaths.
      {"a guard", {.kind = K::death, .target = T::guard}, both(campaign_kill, campaign("ji_sha_jing_wei_shu_liang+1"))},
      {"a moving guard", {.kind = K::death, .target = T::guard, .moving = true},
       both(both(campaign_kill, campaign("ji_sha_jing_wei_shu_liang+1")), campaign("yi_dong_ji_sha_shu_liang+1"))},
      {"the main target", {.kind = K::death, .target = T::main_target}, both(campaign_kill, campaign("ji_sha_zhu_yao_mu_biao=true"))},
      {"a moving high-value target", {.kind = K::death, .target = T::high_value_target, .moving = true},
       both(both(campaign_kill, campaign("ji_sha_gao_jia_zi_mu_biao_shu_liang+1")), campaign("yi_dong_ji_sha_shu_liang+1"))},
      {"a high guard", {.kind = K::death, .target = T::high_guard}, campaign("huo_zhe_jing_wei-1")},
      {"a high guard's body lands", {.kind = K::landed, .target = T::high_guard}, campaign("huo_zhe_jing_wei-1")},
      {"the enemy sniper", {.kind = K::death, .target = T::enemy_sniper},
       both(in({"GM_he_bian", "GM_gong_chang"}, goal), in({"GM_he_bian", "GM_gong_chang"}, "ji_sha_jie_shu_shu_liang-1"))},
      {"the officer", {.kind = K::death, .target = T::officer},
       "GM_he_bian.ji_sha_shu_liang+1 GM_he_bian.ji_sha_jie_shu_shu_liang-1 GM_he_bian.zhu_yao_mu_biao+1 "
       "GM_he_bian.huo_zhe_guai_wu_shu-1"},
      {"a helicopter", {.kind = K::death, .target = T::helicopter},
       both(both(in({"GM_he_bian", "GM_ji_chang"}, goal), in({"GM_he_bian", "GM_ji_chang"}, "ji_sha_jie_shu_shu_liang-1")),
            "GM_ji_chang.zhi_sheng_ji_shu_liang-1")},
      {"a marked patrol", {.kind = K::death, .target = T::patrol, .marked = true},
       both(both(in({"GM_he_bian", "GM_gong_chang"}, goal), in({"GM_he_bian", "GM_gong_chang"}, "ji_sha_jie_shu_shu_liang-1")),
            in({"GM_he_bian", "GM_gong_chang"}, "huo_zhe_guai_wu_shu-1"))},
      {"a patrol the mission does not wait for", {.kind = K::death, .target = T::patrol},
       both(in({"GM_he_bian", "GM_gong_chang"}, goal), in({"GM_he_bian", "GM_gong_chang"}, "huo_zhe_guai_wu_shu-1"))},
      {"a marked armoured soldier", {.kind = K::death, .target = T::heavy_soldier, .marked = true},
       "GM_he_bian.ji_sha_shu_liang+1 GM_he_bian.ji_sha_jie_shu_shu_liang-1 GM_he_bian.huo_zhe_guai_wu_shu-1"},
      {"the contact", {.kind = K::death, .target = T::contact},
       "GM_he_bian.ji_sha_shu_liang+1 GM_he_bian.ji_sha_jie_shu_shu_liang-1 GM_he_bian.zhu_yao_mu_biao+1 "
       "GM_he_bian.huo_zhe_guai_wu_shu-1"},
      {"a heroine's attacker", {.kind = K::death, .target = T::street_enemy},
       "GM_he_bian.ji_sha_shu_liang+1 GM_he_bian.ji_sha_jie_shu_shu_liang-1 GM_he_bian.huo_zhe_guai_wu_shu-1"},
      {"a marked airfield enemy", {.kind = K::death, .target = T::airfield_enemy, .marked = true},
       "GM_ji_chang.ji_sha_shu_liang+1 GM_ji_chang.ji_sha_jie_shu_shu_liang-1 GM_ji_chang.huo_zhe_guai_wu_shu-1"},
      {"an airfield enemy the mission does not wait for", {.kind = K::death, .target = T::airfield_enemy},
       "GM_ji_chang.ji_sha_shu_liang+1 GM_ji_chang.huo_zhe_guai_wu_shu-1"},
      {"an ally", {.kind = K::death, .target = T::ally}, "GM_ji_chang.huo_zhe_you_jun-1"},
      {"the heroine", {.kind = K::death, .target = T::heroine}, "GM_he_bian.nv_zhu_jue_si_wang_K=true"},
      // Accidents, alerts, coins, the contact, the videos.
      {"a guard's accident", {.kind = K::accident, .target = T::guard}, campaign("yi_wai_ji_sha_shu_liang+1")},
      {"the main target's accident", {.kind = K::accident, .target = T::main_target}, campaign("yi_wai_ji_sha_shu_liang+1")},
      {"a high-value target's accident", {.kind = K::accident, .target = T::high_value_target}, campaign("yi_wai_ji_sha_shu_liang+1")},
      {"a guard in cover", {.kind = K::alerted, .target = T::guard}, campaign("you_ren_fa_xian_le=true")},
      {"a high guard that saw a corpse", {.kind = K::alerted, .target = T::high_guard}, campaign("you_ren_fa_xian_le=true")},
      {"a coin", {.kind = K::destroyed, .target = T::coin}, campaign("te_shu_po_huai+1")},
      {"the contact at the meeting point", {.kind = K::arrived, .target = T::contact}, "GM_he_bian.zhong_dong_dao_wei_K=true"},
      {"a video asked for in \"he_bian\"", {.kind = K::video_watched, .place = 1}, "GM_HB.kan_wan_guang_gao_huo_de_jiang_li=true"},
      {"a video asked for in \"yao_shai\"", {.kind = K::video_watched, .place = 2}, "GM_YS.kan_wan_guang_gao_huo_de_jiang_li=true"},
      {"a video asked for in the menu", {.kind = K::video_watched, .place = 0}, ""},
  };
}

// Every event counts into its managers' counters, except that a bullet from an ally's or an enemy's
// gun is no hit, headshot or explosion of the player's: it only changes health. A death counts
// whoever brought it about, so the allies help toward the kill goal.
TEST(MissionTallies, EachEventCountsIntoItsManagersCountersAndOnlyThePlayersBulletsCountAsHits) {
  for (const tally_case& c : tally_cases()) {
    // The same row runs for all four shooters, and `nobody` is expected to count in full, just
    // like the player. A patrol's head hit by `nobody` gives four changes, the same hit by an ally
    // gives none, and a guard's death by an ally still gives all its changes.
    for (shooter who : {shooter::nobody, shooter::player, shooter::ally, shooter::attacker}) {
      SCOPED_TRACE(std::string(c.why) + ", fired by shooter " + std::to_string(static_cast<int>(who)));
      // Must come before every single report, not once per test: an expected change such as
      // nv_zhu_jue_si_wang_K=true would not show up for the second shooter if the first had left
      // the flag set.
      game_test::registries().statics.reset_all();
      mission_event e = c.event;
      // Only the player's event gets a round number; 3 is arbitrary and must not affect what is
      // counted.
      e.by = {.who = who, .shot = who == shooter::player ? 3 : 0};
      // Only these two kinds depend on who fired. Deaths, accidents, alerts and the rest are
      // expected to count the same for every shooter.
      const bool strike = e.kind == K::hit || e.kind == K::lethal_hit;
      const bool someone_elses_gun = who == shooter::ally || who == shooter::attacker;
      // Taken after the reset and before the report, so the difference holds this one event's
      // effect and nothing else. It covers all the statics, so a change in a manager the row does
      // not name fails the test too.
      const auto before = hitzone_test::statics_now();
      mission_events::report(e);
      // Compared as text, hence the sorting: the table lists changes by meaning, not in the order
      // in which the comparison yields them.
      EXPECT_EQ(hitzone_test::changes(before, hitzone_test::statics_now()),
                strike && someone_elses_gun ? "" : sorted(c.counts));
    }
  }
}

TEST(MissionEvents, AListenerHearsEachEventOnceFromListenToStop) {
  game_test::registries();  // the managers' tallies listen too
  recorder r;
  EXPECT_TRUE(mission_events::listening(r));
  // The constructor has already registered r, so this second call must have no effect. If the list
  // held r twice, the one report below would leave two events in `heard`.
  mission_events::listen(r);
  mission_events::report({.kind = K::hit, .target = T::patrol, .bone = 2});
  ASSERT_EQ(r.heard.size(), 1u);
  EXPECT_EQ(r.heard[0].target, T::patrol);
  EXPECT_EQ(r.heard[0].bone, 2);
  // Stopped by hand here, and once more by the destructor when the test ends, so stopping an
  // absent listener has to be allowed.
  mission_events::stop_listening(r);
  EXPECT_FALSE(mission_events::listening(r));
  mission_events::report({.kind = K::shot_fired});
  EXPECT_EQ(r.heard.size(), 1u);
  mission_events::stop_listening(r);  // a second stop is harmless
}

TEST(MissionEvents, AShotInFlightIsTheCurrentOneUntilItsScopeEnds) {
  EXPECT_EQ(mission_events::current_shot(), shot_mark{});
  {
    // The object needs a name: an unnamed temporary would be destroyed at the semicolon, and the
    // shot would be over before the next line.
    const mission_events::firing rifle({.who = shooter::player, .shot = 2});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(mission_events::current_shot(), (shot_mark{shooter::player, 2}));
    {
      const mission_events::firing gun({.who = shooter::attacker});
      // The inner shot hides the outer one completely: the number is 0, the default, and not the 2
      // of the rifle around it.
      EXPECT_EQ(mission_events::current_shot(), (shot_mark{shooter::attacker, 0}));
    }
    // The end of the inner scope brings back the mark that was current before it, rather than
    // clearing it. A gun fired while another shot is being handled therefore does not lose that
    // shot.
    EXPECT_EQ(mission_events::current_shot(), (shot_mark{shooter::player, 2}));
  }
  EXPECT_EQ(mission_events::current_shot(), shot_mark{});
}

// A hit zone reports the shot that struck; the character remembers it and reports it with its fall,
// frames later, outside the shot.
TEST(MissionEvents, AGuardsFallCarriesTheShotThatBroughtItDown) {
  hitzone_test::one_character c("jing_wei", "jing_wei_GU_TOU", 1);
  // Low enough for the single hit below to be lethal; the test needs exactly one lethal hit and
  // one death.
  c.set_hp(50);
  recorder r;
  {
    // Ally and 7 differ from the default mark and from anything the player's rifle would give
    // here, so the checks below cannot pass by falling back to either.
    const mission_events::firing shot({.who = shooter::ally, .shot = 7});
    c.hit(99);
  }
  // Run after the firing scope has closed, when the current shot is the default again. The death
  // can carry the ally's mark only if the guard kept it from the hit.
  c.gw.frames(2);
  const auto lethal = r.of(K::lethal_hit);
  ASSERT_EQ(lethal.size(), 1u);
  EXPECT_EQ(lethal[0].target, T::guard);
  EXPECT_EQ(lethal[0].bone, 1);
  EXPECT_EQ(lethal[0].by, (shot_mark{shooter::ally, 7}));
  const auto deaths = r.of(K::death);
  ASSERT_EQ(deaths.size(), 1u);
  EXPECT_EQ(deaths[0].target, T::guard);
  EXPECT_EQ(deaths[0].by, (shot_mark{shooter::ally, 7}));
}

// The ally's own message on an airfield enemy is the ally's, whatever shot is in flight.
TEST(MissionEvents, TheAlliesMessageReportsTheAlly) {
  hitzone_test::one_character c("ji_chang_guai_wu", "ji_chang_guai_wu_GU_TOU", 2);
  // Far more than the two messages of 99 together, so the second one still meets a living enemy.
  c.set_hp(1000);
  recorder r;
  // No firing scope is open here, so the ally in the first event can come only from the message
  // itself. The plain message after it takes the current shot, which is nobody's.
  c.hit(99, "ji_zhong_YOU_JUN");
  c.hit(99, "ji_zhong");
  const auto hits = r.of(K::hit);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].by.who, shooter::ally);
  EXPECT_EQ(hits[1].by.who, shooter::nobody);
}

// The rifle numbers its rounds: each round's hits, and the falls they cause frames later, are the
// player's, with that round's number.
TEST(MissionEvents, TheRiflesRoundsAreThePlayersNumberedShots) {
  rifle_test::rifle_world rw;
  ASSERT_EQ(rw.load_range(), "");
  rw.frames(15);
  recorder r;
  ASSERT_TRUE(rw.aim("range_guard_a"));  // through both guards
  rw.tap("kai_qiang_dian_wei_zi");
  rw.frames(110);
  engine::object* head = rw.obj("range_target").child("tou");
  ASSERT_NE(head, nullptr);
  // Aims at a point instead of a named object, to put the second round through the head in
  // particular.
  ASSERT_TRUE(rw.aim(engine::aim_point_of(*head)));
  rw.tap("kai_qiang_dian_wei_zi");
  rw.frames(200);  // past the bullet camera, to the fall
  const auto shots = r.of(K::shot_fired);
  // An assertion that stops the test, because the lines below index both elements.
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].by, (shot_mark{shooter::player, 1}));
  EXPECT_EQ(shots[1].by, (shot_mark{shooter::player, 2}));
  std::vector<std::string> falls;
  for (const auto& d : r.of(K::death)) {
    // Target and round go into one string, so that a single comparison checks the number of falls,
    // their order, who fell and by which round.
    falls.push_back(std::to_string(static_cast<int>(d.target)) + " by shot " + std::to_string(d.by.shot));
    EXPECT_EQ(d.by.who, shooter::player);
  }
  const std::string guard = std::to_string(static_cast<int>(T::guard));
  const std::string main_target = std::to_string(static_cast<int>(T::main_target));
  // The first round goes through both guards, so its number appears twice; the number belongs to
  // the round, not to the victim.
  EXPECT_EQ(falls, (std::vector<std::string>{guard + " by shot 1", guard + " by shot 1", main_target + " by shot 2"}));
  // The number of lethal hits is left open. Only the last one is checked, and back() needs the
  // list not to be empty.
  const auto lethal = r.of(K::lethal_hit);
  ASSERT_FALSE(lethal.empty());
  EXPECT_EQ(lethal.back().target, T::main_target);
  EXPECT_EQ(lethal.back().by, (shot_mark{shooter::player, 2}));
}

// Props kill frames after the shot that set them off, and a helicopter falls long after the missile
// struck: the kills are still that shot's.
TEST(MissionEvents, WhatAPropKillsIsTheKillOfTheShotThatSetItOff) {
  rifle_test::rifle_world rw;
  ASSERT_EQ(rw.load_range(), "");
  rw.frames(15);
  recorder r;
  ASSERT_TRUE(rw.aim("play_fuel_drum"));
  rw.tap("kai_qiang_dian_wei_zi");
  rw.frames(30);
  const auto accidents = r.of(K::accident);
  // One shot at the drum has to give two accidents and two deaths, all with number 1, although
  // nothing but the drum was aimed at.
  ASSERT_EQ(accidents.size(), 2u);
  for (const auto& a : accidents) EXPECT_EQ(a.by, (shot_mark{shooter::player, 1}));
  const auto deaths = r.of(K::death);
  ASSERT_EQ(deaths.size(), 2u);
  for (const auto& d : deaths) EXPECT_EQ(d.by, (shot_mark{shooter::player, 1}));

  rw.frames(300);  // the helicopter has flown in
  engine::object* missile = rw.obj("fei_ji").child("Z_dao_dan");
  ASSERT_NE(missile, nullptr);
  // The aim point is read only now, after the flight, since the missile moves with its helicopter.
  ASSERT_TRUE(rw.aim(engine::aim_point_of(*missile)));
  rw.tap("kai_qiang_dian_wei_zi");
  // Calls of() afresh on every check, because a list fetched once before the wait would never gain
  // the new death.
  const auto helicopter_down = [&] {
    for (const auto& d : r.of(K::death))
      if (d.target == T::helicopter) return true;
    return false;
  };
  // Has to stop the test on failure: without a helicopter's death the loop below would skip every
  // event and pass without checking anything.
  ASSERT_LE(rw.frames_until(helicopter_down, 1500), 1500);
  for (const auto& d : r.of(K::death)) {
    // The recorder still holds the two deaths from the drum, which belong to shot 1 and would fail
    // the check for shot 2.
    if (d.target != T::helicopter) continue;
    EXPECT_EQ(d.by, (shot_mark{shooter::player, 2}));
  }
}

}  // namespace
