// The local house-ad service, the game's default: it answers over frames in a real service's order,
// shows its clip as an overlay with a countdown, a skip button after the first seconds and a close
// button at the end, and the bridge pays the screen that asked once the clip has run to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/ui_rect.h"
#include "engine/scene/ui_widgets.h"
#include "game/ads/Example.h"
#include "game/ads/house_ad_overlay.h"
#include "game/frontend/jie_mian_UI.h"
#include "game/mission/GM_HB.h"
#include "game/state/dan_li.h"
#include "game_world_fixture.h"
#include "runner_fixture.h"

using game::dan_li;
using game_test::game_world;

namespace {

// One world holding a full-screen button named under and the ad bridge, plus helpers that read the
// overlay the bridge puts up. Tests load a clip through the bridge, step frames at 60 per second
// and then look at the overlay, the log and the static reward flags.
struct house_scene {
  game_world gw;
  game::Example* bridge = nullptr;
  house_scene() {
    const std::string err = gw.add(R"({"objects": [
      {"name": "under", "components": {"ui_rect": {"anchor_min": [0, 0], "anchor_max": [1, 1], "size": [0, 0]},
                                       "ui_button": {"operation": "Example.LoadRewardAd"}}},
      {"name": "ad_bridge", "components": {"Example": {}}}]})");
    // A constructor cannot use ASSERT, which returns from its function, so a failed build throws
    // and ends the test before bridge is looked up.
    if (!err.empty()) throw std::runtime_error(err);
    bridge = gw.scene().find("ad_bridge")->get<game::Example>();
    gw.frames(1);
  }
  // Looked up afresh on each call, because the overlay comes and goes with the clip. One already
  // marked destroyed counts as gone.
  engine::object* overlay() {
    engine::object* o = gw.scene().find("house_ad");
    return o && !o->destroyed() ? o : nullptr;
  }
  // False as well when there is no overlay or no such child, so a false answer alone does not
  // prove that the overlay is up with the button hidden.
  bool shown(const char* child) {
    engine::object* o = overlay();
    return o && o->child(child) && o->child(child)->active();
  }
  // Needs the overlay up: nothing here checks for null.
  std::string countdown() { return overlay()->child("countdown_badge")->child("countdown")->get<engine::ui_text>()->text; }
  void press(const char* child) { ASSERT_TRUE(overlay()->child(child)->get<engine::ui_button>()->press()); }
  /// Where each line stands in the log, -1 if missing.
  long at(const std::string& line) {
    const auto& lines = gw.w->log.lines();
    const auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : it - lines.begin();
  }
  // Loads a clip, giving the answer 40 frames (two thirds of a second) to arrive, then shows it
  // for the screen numbered place. That number is set before the show, since it decides which
  // screen's flag is raised. The clip is two frames old on return, so the frame counts in the
  // tests start from there.
  void load_and_show(int place) {
    bridge->LoadRewardAd();
    gw.frames(40);
    ASSERT_TRUE(bridge->rewardAd);
    dan_li::zai_na_li_kan_guang_gao = place;
    bridge->ShowRewardAd();
    gw.frames(2);
    ASSERT_NE(overlay(), nullptr);
  }
};

TEST(HouseAd, AFullWatchAnswersInARealServicesOrderAndPaysOnce) {
  house_scene s;
  s.load_and_show(1);
  EXPECT_FALSE(s.shown("skip"));
  EXPECT_FALSE(s.shown("close"));
  EXPECT_EQ(s.countdown(), "6");
  // About 62 frames in, just over one second, so a little under five seconds are left and the
  // badge, rounding up, reads 5.
  s.gw.frames(60);
  EXPECT_EQ(s.countdown(), "5");
  s.gw.frames(150);  // past three seconds
  EXPECT_TRUE(s.shown("skip"));
  EXPECT_FALSE(game::GM_HB::kan_wan_guang_gao_huo_de_jiang_li);
  // 372 frames in all, or 6.2 seconds, which is past the end of a countdown that began at 6.
  s.gw.frames(160);  // the clip's end
  EXPECT_FALSE(s.shown("skip"));
  EXPECT_TRUE(s.shown("close"));
  EXPECT_EQ(s.countdown(), "奖励已获得");
  EXPECT_TRUE(game::GM_HB::kan_wan_guang_gao_huo_de_jiang_li);
  // Cleared by hand so that a second payment, made at the close, would show up in the check below.
  game::GM_HB::kan_wan_guang_gao_huo_de_jiang_li = false;
  s.press("close");
  s.gw.frames(2);
  EXPECT_EQ(s.overlay(), nullptr);
  EXPECT_FALSE(s.bridge->showing());
  EXPECT_FALSE(game::GM_HB::kan_wan_guang_gao_huo_de_jiang_li) << "paid once";
  const std::vector<std::string> order = {
      "OnRewardVideoAdLoad on main thread: true",
      "OnRewardVideoCached RewardVideoAd ad on main thread: true",
      "OnRewardVideoCached  on main thread: true",
      "rewardVideoAd show  on main thread: true",
      "rewardVideoAd verify:true amount:1 name:奖励 on main thread: true",
      "OnRewardArrived verify:true rewardType:0 extraInfo:house on main thread: true",
      "rewardVideoAd complete  on main thread: true",
      "rewardVideoAd close  on main thread: true"};
  // Positions must rise strictly. A missing line gives -1, which fails even for the first entry
  // because last starts at -1 too.
  long last = -1;
  for (const std::string& line : order) {
    SCOPED_TRACE(line);
    const long here = s.at(line);
    EXPECT_GT(here, last);
    last = here;
  }
}

TEST(HouseAd, SkippingPaysNothingAndOnlyOpensAfterTheFirstSeconds) {
  house_scene s;
  s.load_and_show(0);
  s.gw.frames(60);
  // Called on the component itself, as the button is still hidden at about one second. The overlay
  // must refuse by its own clock and not rely on the button being out of reach.
  s.overlay()->get<game::house_ad_overlay>()->skip();  // too early: nothing happens
  s.gw.frames(1);
  ASSERT_NE(s.overlay(), nullptr);
  // Brings the clip to 203 frames, about 3.4 seconds, where the skip button is open.
  s.gw.frames(140);
  s.press("skip");
  s.gw.frames(2);
  EXPECT_EQ(s.overlay(), nullptr);
  EXPECT_FALSE(game::jie_mian_UI::kan_wan_guang_gao_huo_de_jiang_li);
  // Checked on its own first: with the skip line missing its place would be -1, and any logged
  // close would pass the next comparison.
  EXPECT_GE(s.at("rewardVideoAd skip  on main thread: true"), 0);
  EXPECT_GT(s.at("rewardVideoAd close  on main thread: true"), s.at("rewardVideoAd skip  on main thread: true"));
  EXPECT_FALSE(s.bridge->rewardAd);
  EXPECT_FALSE(s.bridge->showing());
  // The offer can be taken again: a new clip loads and shows.
  s.bridge->ShowRewardAd();
  // Half a second covers both the load and the show, as ShowRewardAd was called with no clip
  // ready.
  s.gw.frames(30);
  EXPECT_NE(s.overlay(), nullptr);
}

// The same key does different things as the clip runs: nothing at 60 frames, a skip without pay at
// 200 (3.3 seconds), and a close at 380 (6.3 seconds), when the reward has already been earned.
TEST(HouseAd, DesktopPlayersHaveThePointerAndKeysForTheButtons) {
  struct row {
    const char* key;
    int frames_before;  // into the clip
    bool gone;
    bool paid;
  };
  const row rows[] = {{"Escape", 60, false, false}, {"Escape", 200, true, false}, {"Space", 200, true, false},
                      {"Space", 380, true, true}, {"Escape", 380, true, true}};
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.key) + " after " + std::to_string(r.frames_before) + " frames");
    // A new world for each row resets the statics, so a reward flag raised by one row cannot leak
    // into the next.
    house_scene s;
    // Locked as in aiming, to show that the overlay frees the pointer for its buttons.
    s.gw.w->input.cursor_locked = true;
    s.load_and_show(0);
    EXPECT_FALSE(s.gw.w->input.cursor_locked);
    s.gw.frames(r.frames_before);
    s.gw.w->input.key_down(r.key);
    s.gw.frames(1);
    s.gw.w->input.key_up(r.key);
    s.gw.frames(2);
    EXPECT_EQ(s.overlay() == nullptr, r.gone);
    EXPECT_EQ(game::jie_mian_UI::kan_wan_guang_gao_huo_de_jiang_li, r.paid);
  }
}

TEST(HouseAd, TheOverlayCoversTheScreenBelow) {
  house_scene s;
  s.load_and_show(0);
  // The button below is anchored to the whole screen and would be hit at all three points. A null
  // result fails too: the overlay must catch the tap with a button of its own, not merely hide the
  // one below.
  for (const engine::vec2 p : {engine::vec2(100, 100), engine::vec2(960, 540), engine::vec2(1800, 1000)}) {
    engine::ui_button* b = engine::button_at(s.gw.scene(), p);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b->owner().name(), "under") << "a tap on the clip reached the screen below";
  }
}

TEST(HouseAd, AVideoLeftWhenTheSceneChangesTakesItsOverlayWithIt) {
  house_scene s;
  s.load_and_show(0);
  // Destroying the bridge's object stands in for the scene change. The overlay is an object of its
  // own and has to be taken down with it.
  s.gw.scene().destroy(s.bridge->owner());
  s.gw.frames(2);
  EXPECT_EQ(s.overlay(), nullptr);
}

TEST(HouseAd, TheExampleScenesButtonPlaysTheClipThroughTheRunner) {
  struct row {
    int place;
    const char* script;
    const char* flag;  // the one raised, or nullptr
  };
  const char* watch = R"({"frame": 5, "press": "watch_video"})" "\n";
  // The skip comes 255 frames after the press, 4.25 seconds, which leaves room for the load and
  // the three seconds before skipping opens. A run of 420 frames leaves 415 after the press,
  // enough for the whole clip.
  const std::string skip = std::string(watch) + R"({"frame": 260, "press": "skip"})" "\n";
  // Places 0, 1 and 2 each raise one owner's flag, while place 5 raises none of the three although
  // the clip is watched to its end.
  const row rows[] = {{0, watch, "jie_mian_UI"}, {1, watch, "GM_HB"}, {2, watch, "GM_YS"}, {5, watch, nullptr},
                      {0, skip.c_str(), nullptr}};
  for (const row& r : rows) {
    SCOPED_TRACE("place " + std::to_string(r.place) + (r.flag ? "" : ", nothing paid"));
    const auto run = runner_test::run_scene(
        "Example", r.script, "--frames 420 --set dan_li.zai_na_li_kan_guang_gao=" + std::to_string(r.place));
    ASSERT_EQ(run.code, 0);
    // All three owners are read in each run, so a reward paid to the wrong screen fails as well as
    // one not paid.
    for (const char* owner : {"jie_mian_UI", "GM_HB", "GM_YS"})
      EXPECT_EQ(run.dump["statics"][owner]["kan_wan_guang_gao_huo_de_jiang_li"], r.flag && std::string(r.flag) == owner)
          << owner;
    const auto* status = runner_test::object_named(run.dump, "ad_status");
    ASSERT_NE(status, nullptr);
    // A watched clip waits for its close; a skipped one is closed.
    EXPECT_EQ(status->at("components").at("ui_text").at("text"),
              r.script == watch ? "rewardVideoAd complete" : "rewardVideoAd close");
  }
}

}  // namespace
