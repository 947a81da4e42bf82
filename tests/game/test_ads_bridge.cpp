// The rewarded-video bridge over the scriptable service: what it asks the service for, how every kind
// of answer is logged and shown, and the reward: raised once per watched show, for the screen that
// asked, whatever thread the service answered on.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "ads_fixture.h"
#include "engine/services/settings_store.h"
#include "game/ads/ad_settings.h"
#include "game/game_classes.h"

using game::dan_li;
using game_test::ad_load_plan;
using game_test::ad_show_plan;
using game_test::ad_timing;
using game_test::ads_scene;
using game_test::reward_flags;

namespace {

using when = ad_timing::when;
using outcome = ad_show_plan::outcome;

ad_load_plan load(ad_timing t = {}) {
  ad_load_plan p;
  p.timing = t;
  return p;
}
// Passing nullopt for a stamp makes the video answer as if it had no such information.
ad_load_plan load_stamped(std::optional<std::string> expire, std::optional<std::string> preload, ad_timing t = {}) {
  ad_load_plan p = load(t);
  p.expire_timestamp = std::move(expire);
  p.from_preload = std::move(preload);
  return p;
}
ad_show_plan show(outcome o, ad_timing t = {}) {
  ad_show_plan p;
  p.watch = o;
  p.timing = t;
  return p;
}

/// Steps frames as the flags' owners do: each raised flag is counted and cleared the frame it shows.
std::array<int, 3> collect(ads_scene& s, int frames) {
  // The slots stand for the menu, he_bian and yao_shai flags, in that order, and start at zero.
  std::array<int, 3> paid{};
  for (int i = 0; i < frames; ++i) {
    // One frame at a time, so a flag raised in two different frames counts as 2. Stepping all
    // frames at once would hide a double payment, because a flag already up cannot show a second
    // raise.
    s.frames(1);
    const reward_flags f = reward_flags::now();
    paid[0] += f.menu;
    paid[1] += f.he_bian;
    paid[2] += f.yao_shai;
    reward_flags::clear();
  }
  return paid;
}

// The expected result of collect(). Place 1 gives {0, 1, 0}; a place outside 0 to 2, such as 5 or
// -1, gives all zeros, which the tests use for no payment.
std::array<int, 3> paid_to(int place) {
  std::array<int, 3> p{};
  if (place >= 0 && place <= 2) p[place] = 1;
  return p;
}

// Runs sixteen scenes, four places by four timings, with the load and the show sharing a timing.
// Place 5 belongs to none of the three flags, so its watch must end normally and raise nothing.
TEST(AdBridge, AWatchedVideoPaysOnceTheScreenThatAskedHoweverTheServiceAnswers) {
  const ad_timing timings[] = {
      {when::inside_call, 0, false}, {when::after_frames, 4, false},
      {when::inside_call, 0, true},  {when::after_frames, 2, true},
  };
  for (const int place : {0, 1, 2, 5})
    for (const ad_timing& t : timings) {
      SCOPED_TRACE("place " + std::to_string(place) + (t.at == when::inside_call ? " inside the call" : " later") +
                   (t.worker_thread ? " on a worker thread" : " on the main thread"));
      ads_scene s;
      s.service->load_plans = {load(t)};
      s.service->show_plans = {show(outcome::full_watch, t)};
      s.bridge->LoadRewardAd();
      s.frames(8);
      ASSERT_TRUE(s.bridge->rewardAd) << "the loaded video is stored";
      // Set after the load and before the show, since the bridge takes the place from this static
      // when the video is shown, not when it is requested.
      dan_li::zai_na_li_kan_guang_gao = place;
      s.bridge->ShowRewardAd();
      EXPECT_EQ(collect(s, 10), paid_to(place));
      EXPECT_FALSE(s.bridge->rewardAd);
      EXPECT_FALSE(s.bridge->showing());
      EXPECT_EQ(s.service->videos.at(0)->disposals, 1) << "a closed video is freed";
    }
}

// Loading must be harmless when a video is already stored, because the watch button loads and
// shows without checking. The show has to reach the stored video inside the call itself: shows is
// read before another frame is stepped.
TEST(AdBridge, TheSettlementsLoadThenShowPresentsTheVideoPreloadedAtTheCountdownsEnd) {
  ads_scene s;
  s.bridge->LoadRewardAd();  // the end countdown ran out
  s.frames(5);
  ASSERT_EQ(s.service->videos.size(), 1u);
  // The watch button: load, place, show in one call.
  s.bridge->LoadRewardAd();
  dan_li::zai_na_li_kan_guang_gao = 1;
  s.bridge->ShowRewardAd();
  EXPECT_EQ(s.service->count("load"), 1) << "the stored video is kept, not loaded again";
  EXPECT_EQ(s.service->videos[0]->shows, 1);
  EXPECT_EQ(collect(s, 10), paid_to(1));
}

TEST(AdBridge, AShowWithNothingLoadedLoadsAndShowsOnArrivalWithTheWatchButtonDisabledMeanwhile) {
  for (const bool load_first : {false, true}) {
    SCOPED_TRACE(load_first ? "a load on its way" : "nothing asked before");
    ads_scene s;
    // Twenty frames keep the load open across the checks made after ten. The 30 frames collected
    // later cover the rest of the load and the default show, which answers 3 frames after it is
    // asked.
    s.service->load_plans = {load({when::after_frames, 20, false})};
    if (load_first) s.bridge->LoadRewardAd();
    dan_li::zai_na_li_kan_guang_gao = 2;
    s.bridge->ShowRewardAd();
    EXPECT_TRUE(s.bridge->waiting_to_show());
    EXPECT_FALSE(s.watch->interactable);
    EXPECT_FALSE(s.watch->press()) << "a second tap does nothing";
    s.frames(10);
    // Holds in both rounds: a show that finds a load on its way waits for that one and does not
    // start another.
    EXPECT_EQ(s.service->count("load"), 1);
    // The service has already built its video object, but no listener has been set on it and it
    // has not been shown, as both would be recorded with this prefix.
    EXPECT_EQ(s.service->count("video"), 0);
    EXPECT_EQ(collect(s, 30), paid_to(2));
    EXPECT_TRUE(s.watch->interactable) << "the button is free again once the video is on";
    EXPECT_EQ(s.service->videos.at(0)->shows, 1);
  }
}

TEST(AdBridge, ShowsThatEndWithoutAWatchPayNothingAndLeaveNoVideo) {
  const outcome outcomes[] = {outcome::skip, outcome::closed_early, outcome::video_error};
  for (const outcome o : outcomes)
    for (const bool worker : {false, true}) {
      SCOPED_TRACE("outcome " + std::to_string(static_cast<int>(o)) + (worker ? " on a worker thread" : ""));
      ads_scene s;
      // One show plan is given, so the second show below falls back to the default full watch and
      // pays.
      s.service->show_plans = {show(o, {when::after_frames, 2, worker})};
      s.bridge->LoadRewardAd();
      s.frames(5);
      dan_li::zai_na_li_kan_guang_gao = 0;
      s.bridge->ShowRewardAd();
      EXPECT_EQ(collect(s, 10), paid_to(-1));
      EXPECT_FALSE(s.bridge->rewardAd);
      EXPECT_FALSE(s.bridge->showing());
      // The failed show must free its video even when no close follows, as with video_error, which
      // ends on the error callback alone.
      EXPECT_EQ(s.service->videos.at(0)->disposals, 1);
      // The screen stays as it was and can ask again: a new video is loaded and shown.
      s.bridge->ShowRewardAd();
      EXPECT_EQ(collect(s, 10), paid_to(0));
      EXPECT_EQ(s.service->videos.size(), 2u);
    }
}

TEST(AdBridge, ADuplicatedCompletionPaysNothingMore) {
  for (const bool worker : {false, true}) {
    ads_scene s;
    // The completions come 2 and 5 frames after the show. collect() clears the flag in between, so
    // a second payment would appear as a count of 2.
    s.service->show_plans = {show(outcome::duplicated_complete, {when::after_frames, 2, worker})};
    s.bridge->LoadRewardAd();
    s.frames(5);
    dan_li::zai_na_li_kan_guang_gao = 1;
    s.bridge->ShowRewardAd();
    EXPECT_EQ(collect(s, 15), paid_to(1));
    // Both completions must be in the log. This shows that the second one did reach the bridge and
    // was refused payment there, not that it was lost on the way.
    EXPECT_EQ(s.logged_count("rewardVideoAd complete  on main thread: " + std::string(worker ? "false" : "true")), 2);
  }
}

TEST(AdBridge, TheRewardGoesToTheScreenCapturedWhenTheVideoWasShown) {
  ads_scene s;
  // The watch is reported 6 frames after the show, which leaves room to change the place after 2.
  // A bridge that read the place on completion would pay slot 0 instead of slot 1.
  s.service->show_plans = {show(outcome::full_watch, {when::after_frames, 6, false})};
  s.bridge->LoadRewardAd();
  s.frames(5);
  dan_li::zai_na_li_kan_guang_gao = 1;
  s.bridge->ShowRewardAd();
  s.frames(2);
  dan_li::zai_na_li_kan_guang_gao = 0;  // the menu is reached while the video plays
  EXPECT_EQ(collect(s, 10), paid_to(1));
}

TEST(AdBridge, ARepeatVideoIsLoggedAndPaysNothingMore) {
  ads_scene s;
  // This outcome sends no verify or arrived call before completing, so the single payment has to
  // come from the completion.
  s.service->show_plans = {show(outcome::play_again)};
  s.bridge->LoadRewardAd();
  s.frames(5);
  dan_li::zai_na_li_kan_guang_gao = 0;
  s.bridge->ShowRewardAd();
  EXPECT_EQ(collect(s, 10), paid_to(0));
  EXPECT_TRUE(s.logged("Reward GetPlayAgainCondition"));
  // The script asks the controller about repeat 1; the bridge records it as the next repeat and
  // then as the one now playing, and the log line below carries the same number.
  EXPECT_EQ(game::Example::mNextPlayAgainCount, 1);
  EXPECT_EQ(game::Example::mNowPlayAgainCount, 1);
  EXPECT_TRUE(s.logged("Callback --> 第 1 次再看 rewardPlayAgain complete on main thread: true"));
}

TEST(AdBridge, LoadErrorsAndSilentServicesLeaveTheScreenAsItWas) {
  {
    ads_scene s;
    ad_load_plan error;
    // The other fields keep their defaults, so the error comes after 3 frames on the main thread
    // with the text "no fill".
    error.outcome = ad_load_plan::result::error;
    s.service->load_plans = {error};
    dan_li::zai_na_li_kan_guang_gao = 0;
    s.bridge->ShowRewardAd();
    EXPECT_EQ(collect(s, 6), paid_to(-1));
    EXPECT_TRUE(s.logged("OnRewardError: no fill  on main thread: true"));
    EXPECT_EQ(s.status(), "OnRewardError: no fill");
    EXPECT_FALSE(s.bridge->waiting_to_show());
    EXPECT_TRUE(s.watch->interactable);
    EXPECT_FALSE(s.bridge->rewardAd);
  }
  {
    ads_scene s;
    // The request is recorded but its answer is dropped, so nothing but the bridge's own time
    // limit can end the wait. The checks place that limit after 300 frames and by 700 at the
    // latest.
    s.service->load_plans = {load({when::never, 0, false})};
    s.bridge->ShowRewardAd();
    s.frames(300);
    EXPECT_FALSE(s.watch->interactable) << "still waiting";
    s.frames(400);
    EXPECT_TRUE(s.watch->interactable) << "a service that never answers does not hold the button for good";
    EXPECT_FALSE(s.bridge->waiting_to_show());
    // The next press asks the service again.
    s.bridge->ShowRewardAd();
    // The silent plan was used up by the first request, so this one gets the default load and
    // show, which fit into ten frames.
    EXPECT_EQ(collect(s, 10), paid_to(0));
    EXPECT_EQ(s.service->count("load"), 2);
  }
}

TEST(AdBridge, EveryReplacedVideoIsFreed) {
  ads_scene s;
  // A stored video past its expiry is replaced by a new load.
  s.service->load_plans = {load_stamped("1", std::nullopt), load_stamped("99999999999", std::nullopt)};
  s.bridge->LoadRewardAd();
  s.frames(5);
  s.bridge->LoadRewardAd();
  s.frames(5);
  ASSERT_EQ(s.service->videos.size(), 2u);
  // The old video is freed exactly once, and the new one must not be freed along with it.
  EXPECT_EQ(s.service->videos[0]->disposals, 1);
  EXPECT_EQ(s.service->videos[1]->disposals, 0);
  s.bridge->LoadRewardAd();  // a fresh stored video stays
  EXPECT_EQ(s.service->count("load"), 2);
  // A video still stored when the scene goes is freed with it.
  s.gw.scene().destroy(s.bridge->owner());
  s.frames(1);
  EXPECT_EQ(s.service->videos[1]->disposals, 1);
}

TEST(AdBridge, AnAnswerAfterTheBridgeHasGoneReachesNothing) {
  ads_scene s;
  // The answer is due 4 frames on and from a worker, so it finds the bridge already destroyed.
  s.service->load_plans = {load({when::after_frames, 4, true})};
  s.bridge->LoadRewardAd();
  s.gw.scene().destroy(s.bridge->owner());
  s.frames(8);
  // Without this wait the log check could pass just because the worker had not run yet.
  s.service->join_workers();
  // Proves that the request went out, so the line absent from the log means that the answer was
  // ignored.
  EXPECT_EQ(s.service->videos.size(), 1u);
  EXPECT_FALSE(s.logged("OnRewardVideoAdLoad on main thread: false"));
}

TEST(AdBridge, TheRequestCarriesTheSlotOfTheOrientationSetting) {
  struct row {
    const char* orientation;
    const char* slot;
  };
  // The setting has to be exactly "1": the "1x" row would pass as 1 if the text were parsed as a
  // number. A null row builds the scene without the input, and the default slot is used.
  const row rows[] = {{"1", "slot_one"}, {"0", "slot_other"}, {"2", "slot_other"}, {"1x", "slot_other"},
                      {nullptr, "slot_other"}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.orientation ? r.orientation : "no input");
    ads_scene s(r.orientation);
    // set() returns an empty text on success. The slots are set after the scene is built and still
    // reach the request, so they are read when loading.
    EXPECT_EQ(s.gw.w->settings().set("reward_slot_id_orientation_1", "slot_one"), "");
    EXPECT_EQ(s.gw.w->settings().set("reward_slot_id_default", "slot_other"), "");
    s.bridge->LoadRewardAd();
    const game::ad_request& q = s.service->last_request;
    EXPECT_EQ(q.slot_id, r.slot);
    // The same in every row: the setting chooses the slot and leaves the request's own orientation
    // at 1.
    EXPECT_EQ(q.orientation, 1);
    EXPECT_EQ(q.media_extra, "media_extra");
    EXPECT_EQ(q.image_width, 1080);
    EXPECT_EQ(q.image_height, 1920);
    EXPECT_TRUE(q.support_deep_link);
    EXPECT_EQ(s.bridge->screenOrientation.get() != nullptr, r.orientation != nullptr);
  }
  // Four calls make two requests: the first load asks, the second keeps the stored video, the
  // first show uses it up, and the second show has to ask again.
  ads_scene s;
  s.bridge->LoadRewardAd();
  s.frames(5);
  s.bridge->LoadRewardAd();
  s.frames(5);
  s.bridge->ShowRewardAd();
  s.frames(5);
  s.bridge->ShowRewardAd();
  EXPECT_EQ(s.service->count("create loader"), 1) << "the loader is made once and kept";
  EXPECT_EQ(s.service->count("permissions"), 2) << "every request asks for missing permissions";
}

TEST(AdBridge, EachInstallHasItsOwnUserIdKeptInItsSettingsFile) {
  const auto config = std::filesystem::temp_directory_path() / ("sniper-ads-settings-" + std::to_string(::getpid()));
  std::filesystem::remove_all(config);
  std::string first;
  for (int run = 0; run < 2; ++run) {
    // A new store in each round acts as a restart. The first round finds no file, so an id is made
    // and saved; the second reads it back through the same path.
    engine::settings_store settings;
    game::define_settings(settings);
    settings.load((config / "settings").string());
    ads_scene s;
    const std::string id = game::ad_settings::read(settings).user_id;
    EXPECT_EQ(id.size(), 32u);
    EXPECT_NE(id, "user123");
    if (run == 0) first = id;
    else EXPECT_EQ(id, first) << "the next run of the same install sends the same id";
  }
  // This store loads no file, so it has to come up with an id of its own.
  engine::settings_store other_install;
  game::define_settings(other_install);
  EXPECT_NE(game::ad_settings::read(other_install).user_id, first);
  // The bridge sends it.
  ads_scene s;
  s.bridge->LoadRewardAd();
  EXPECT_EQ(s.service->last_request.user_id, game::ad_settings::read(s.gw.w->settings()).user_id);
  EXPECT_FALSE(s.service->last_request.user_id.empty());
  std::filesystem::remove_all(config);
}

TEST(AdBridge, LogsAndStatusTexts) {
  {
    ads_scene s;
    // The load answers on a worker and the show, with the default plan, on the main thread, so the
    // log lines must say false for the first and true for the second.
    s.service->load_plans = {load_stamped("99999999999", "true", {when::after_frames, 2, true})};
    s.frames(2);
    EXPECT_TRUE(s.logged("`````````````````初始化``````true-----ready"));
    s.bridge->LoadRewardAd();
    s.frames(4);
    EXPECT_TRUE(s.logged("OnRewardVideoAdLoad info:  expireTimestamp=99999999999,materialMetaIsFromPreload=true"));
    EXPECT_TRUE(s.logged("OnRewardVideoAdLoad on main thread: false"));
    EXPECT_TRUE(s.logged("OnRewardVideoCached RewardVideoAd ad on main thread: false"));
    EXPECT_TRUE(s.logged("OnRewardVideoCached  on main thread: false"));
    EXPECT_EQ(s.status(), "OnRewardVideoCached") << "the status follows every answer, whatever its thread";
    s.bridge->ShowRewardAd();
    s.frames(6);
    EXPECT_TRUE(s.logged("rewardVideoAd show  on main thread: true"));
    EXPECT_TRUE(s.logged("rewardVideoAd verify:true amount:10 name:coins on main thread: true"));
    EXPECT_TRUE(s.logged("OnRewardArrived verify:true rewardType:1 extraInfo:extra on main thread: true"));
    EXPECT_EQ(s.status(), "rewardVideoAd close");
  }
  {
    // Initialisation fails here, yet the load below still goes out and its video is stored: the
    // bridge does not make loading depend on the initialise answer.
    ads_scene s("0", false);
    ad_load_plan uncached;
    // Neither cached callback comes, so the status stays at the loaded text, and the unset stamps
    // are logged as empty values.
    uncached.cached = false;
    s.service->load_plans = {uncached};
    s.frames(5);
    EXPECT_TRUE(s.logged("`````````````````初始化``````false-----app id unknown"));
    s.bridge->LoadRewardAd();
    s.frames(5);
    EXPECT_TRUE(s.logged("OnRewardVideoAdLoad info:  expireTimestamp=,materialMetaIsFromPreload="));
    EXPECT_TRUE(s.bridge->rewardAd) << "a video without extra information is still kept";
    EXPECT_EQ(s.status(), "OnRewardVideoAdLoad");
  }
}

}  // namespace
