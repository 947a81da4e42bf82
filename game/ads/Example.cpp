/*
 * Runs rewarded videos as a state machine moved on once per frame: listeners post events into the
 * mailbox, step() drains it, and handle() passes each event to the load, video or repeat-video
 * handler. One counter numbers both loads and videos, so an answer is matched with
 * loading_serial_, stored_serial_ or showing_serial_ before it ends a load or frees a video. A
 * loaded video waits in rewardAd, moves to showing_ when presented, and is disposed when its show
 * ends. shows_ keeps the screen that asked for each presented video, which is how a completion
 * finds whom to tell.
 */
#include "game/ads/Example.h"

#include <chrono>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/field.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/services/statics_registry.h"
#include "game/ads/ad_loader.h"
#include "game/ads/ad_request.h"
#include "game/ads/ad_service_slot.h"
#include "game/ads/ad_settings.h"
#include "game/ads/bridge_listener.h"
#include "game/ads/rewarded_video.h"
#include "game/ads/rewarded_video_service.h"
#include "game/frontend/jie_mian_UI.h"
#include "game/mission/mission_events.h"
#include "game/state/dan_li.h"

namespace game {

int Example::mainThreadId = 0;
bool Example::callbackOnMainThread = true;
int Example::mNextPlayAgainCount = 0;
int Example::mNowPlayAgainCount = 0;

namespace {

using kind = ad_event::kind;

constexpr const char* orientation_input_path = "Canvas/Container/screenOrientation";
// A show that waits this long for its video gives up, so a service that never answers cannot leave the
// watch button dead for good.
constexpr long long load_wait_frames = 600;

// Keeps the low 31 bits, so the result is never negative; 0x80000001 becomes 1.
int thread_as_int(unsigned long long id) { return static_cast<int>(id & 0x7fffffffULL); }

std::string yes_no(bool b) { return b ? "true" : "false"; }

// A number with nothing after it, else 0.
int whole_number(const std::string& text) {
  if (text.empty()) return 0;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  // The parse must have reached the terminator: "12" gives 12, "12px" stops at 'p' and gives 0.
  // The range is checked before the cast, so a wide long is never cut down to a different int.
  if (*end != '\0' || v < INT32_MIN || v > INT32_MAX) return 0;
  return static_cast<int>(v);
}

// The service stamps a video with the second it stops being playable; a video without a stamp keeps.
bool expired(const rewarded_video& video) {
  const auto stamp = video.extra_info("expireTimestamp");
  if (!stamp || stamp->empty()) return false;
  char* end = nullptr;
  const long long at = std::strtoll(stamp->c_str(), &end, 10);
  // A stamp that is not a plain number, or is zero or negative, counts as no stamp, so the video
  // keeps.
  if (*end != '\0' || at <= 0) return false;
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch()).count();
  // The stamped second itself already counts as expired: a stamp of 1000 is playable at 999 and
  // expired at 1000.
  return at <= now;
}

engine::field_info read_only(const std::string& name, std::function<engine::json(const Example&)> read) {
  engine::field_info f;
  f.name = name;
  f.type = "service object";
  f.read = [read](const void* o) { return read(*static_cast<const Example*>(o)); };
  f.write = [name](void*, const engine::json&, const engine::ref_resolver&) -> std::string {
    return "is the service's and cannot be set";
  };
  // Copying does nothing, so a copy made through these fields does not share the original's loader
  // or video.
  f.copy = [](const void*, void*, const engine::ref_remap&) {};
  return f;
}

}  // namespace

void Example::describe(engine::class_builder<Example>& b) {
  b.field("information", &Example::information)
      .field("screenOrientation", &Example::screenOrientation)
      .field("watch_buttons", &Example::watch_buttons)
      .op("LoadRewardAd", &Example::LoadRewardAd)
      .op("ShowRewardAd", &Example::ShowRewardAd);
  // These four are worked out by a function instead of bound to a member, so they go straight into
  // the class's field list. They report booleans only: a held pointer reads as true.
  auto& fields = static_info().fields;
  fields.push_back(read_only("adNative", [](const Example& e) { return engine::json(e.adNative != nullptr); }));
  fields.push_back(read_only("rewardAd", [](const Example& e) { return engine::json(e.rewardAd != nullptr); }));
  fields.push_back(read_only("waiting_to_show", [](const Example& e) { return engine::json(e.waiting_to_show()); }));
  fields.push_back(read_only("showing", [](const Example& e) { return engine::json(e.showing()); }));
}

void Example::register_statics(engine::statics_registry& statics) {
  using engine::make_static_field;
  statics.add("Example", {
      make_static_field("mainThreadId", &mainThreadId),
      make_static_field("callbackOnMainThread", &callbackOnMainThread),
      make_static_field("mNextPlayAgainCount", &mNextPlayAgainCount),
      make_static_field("mNowPlayAgainCount", &mNowPlayAgainCount),
  });
  // Besides the counters, this takes out the service in use, so the next request falls back to the
  // house-ad service. A bridge that already holds a service in service_ keeps it. mainThreadId
  // stays 0 until another bridge is constructed.
  statics.add_reset([] {
    mainThreadId = 0;
    callbackOnMainThread = true;
    mNextPlayAgainCount = 0;
    mNowPlayAgainCount = 0;
    use_rewarded_video_service(nullptr);
  });
}

// Must run on the main thread: every event's thread is later compared with this id for the "on
// main thread" part of the log lines.
Example::Example() { mainThreadId = thread_as_int(engine::current_thread_id()); }

// A video is not carried into the next scene.
Example::~Example() {
  // Presenting moves the pointer out of rewardAd, so the stored and the playing video are separate
  // and both need disposing.
  if (rewardAd) rewardAd->dispose();
  if (showing_) showing_->dispose();
}

// The first service found is kept for the life of the bridge, even if another is put in later. A
// null result is not kept, so the next call asks again.
std::shared_ptr<rewarded_video_service> Example::service() {
  if (!service_) service_ = rewarded_video_service_in_use();
  return service_;
}

void Example::setup() {
  auto s = service();
  if (!s) return;
  // The callback holds the mailbox weakly and never the bridge itself, so an answer that comes
  // after the bridge is gone finds no mailbox and is dropped.
  std::weak_ptr<ad_mailbox> box = mailbox_;
  s->initialise(ad_settings::read(world().settings()).app_id, [box](bool ok, const std::string& message) {
    if (auto b = box.lock()) {
      ad_event e;
      e.what = kind::initialised;
      e.flag = ok;
      e.text = message;
      b->post(std::move(e));
    }
  });
}

void Example::step() {
  // The order matters: the service advances first, so answers it posts while advancing are handled
  // in this same frame, and the time limit is checked last, so a video arriving in the final frame
  // is still shown.
  advance_rewarded_video_service(world().time.frame_count);
  for (ad_event& e : mailbox_->take_all()) handle(e);
  // Counted from the start of the load, not from the button press: a load begun in frame 100 is
  // given up in frame 700.
  if (waiting_ && loading_serial_ != 0 && world().time.frame_count - load_started_frame_ >= load_wait_frames) {
    log("rewarded video did not load in time; the watch button is free again");
    // With the serial cleared, a new press can start another load. If the abandoned video still
    // arrives and no show waits, it is stored for the next press.
    loading_serial_ = 0;
    stop_waiting();
  }
}

void Example::LoadRewardAd() {
  if (rewardAd) {
    // A fresh stored video is the one the next show presents: loading again would throw it away.
    if (!expired(*rewardAd)) return;
    drop_stored();
  }
  if (loading_serial_ != 0) return;
  start_load();
}

// Without a service or a loader this returns with loading_serial_ still 0, which ShowRewardAd
// reads as "nothing could be started".
void Example::start_load() {
  auto s = service();
  if (!s) return;
  if (!adNative) adNative = s->create_loader();
  s->request_permissions_if_necessary();
  if (!adNative) return;

  // Cleared before the search, so a missing object or input leaves the reference empty and the
  // orientation 0.
  screenOrientation = engine::comp_ref<engine::ui_input>();
  int orientation = 0;
  if (engine::object* o = owner_scene().find_path(orientation_input_path)) {
    if (auto* input = o->get<engine::ui_input>()) {
      screenOrientation = input;
      orientation = whole_number(input->text);
    }
  }
  const ad_settings settings = ad_settings::read(world().settings());
  ad_request request;
  // Only the text "1" picks the orientation_1 slot; "0", "abc" or a missing input all pick the
  // default. The request's own orientation field is 1 either way.
  request.slot_id = orientation == 1 ? settings.reward_slot_id_orientation_1 : settings.reward_slot_id_default;
  request.support_deep_link = true;
  request.image_width = 1080;
  request.image_height = 1920;
  request.user_id = settings.user_id;
  request.media_extra = "media_extra";
  request.orientation = 1;

  // Incremented before use, so the first serial is 1 and 0 stays free to mean "none". It is set
  // before the call because the listener carries it back with the answer.
  loading_serial_ = ++next_serial_;
  load_started_frame_ = world().time.frame_count;
  adNative->load_rewarded_video(request, std::make_shared<bridge_listener>(mailbox_, loading_serial_),
                                callbackOnMainThread);
}

void Example::ShowRewardAd() {
  // One show at a time: a second press while one waits or plays changes nothing.
  if (waiting_ || showing_) return;
  // Read at the press, because the static may name another screen by the time the video arrives or
  // ends.
  const int place = dan_li::zai_na_li_kan_guang_gao;
  if (rewardAd && expired(*rewardAd)) drop_stored();
  if (rewardAd) {
    // The record must exist before the video plays, since route_reward pays only for serials it
    // finds in shows_.
    shows_[stored_serial_] = show_record{place, false};
    auto video = std::move(rewardAd);
    rewardAd.reset();
    present(std::move(video), stored_serial_);
    stored_serial_ = 0;
    return;
  }
  // A load already on its way is joined, not doubled: if load 3 is running, the press just waits
  // for it.
  if (loading_serial_ == 0) start_load();
  if (loading_serial_ == 0) {
    log("请先加载广告");
    status("请先加载广告");
    return;
  }
  waiting_ = true;
  waiting_place_ = place;
  for (auto& b : watch_buttons)
    if (b && b->interactable) {
      // Only buttons that were interactable are remembered, so stop_waiting does not switch on one
      // that was already disabled.
      b->interactable = false;
      disabled_buttons_.push_back(b);
    }
}

void Example::present(std::shared_ptr<rewarded_video> video, int serial) {
  showing_ = video;
  showing_serial_ = serial;
  video->show();
}

void Example::stop_waiting() {
  waiting_ = false;
  for (auto& b : disabled_buttons_)
    if (b) b->interactable = true;
  disabled_buttons_.clear();
}

void Example::handle(ad_event& e) {
  // Uses the thread stamped when the event was posted, not the one running now.
  const std::string on_main = yes_no(thread_as_int(e.thread) == mainThreadId);
  switch (e.what) {
    case kind::initialised:
      log("`````````````````初始化``````" + yes_no(e.flag) + "-----" + e.text);
      return;
    case kind::load_error:
    case kind::loaded:
    case kind::cached:
    case kind::cached_video:
      handle_load_answer(e, on_main);
      return;
    case kind::download:
      log("rewardVideoAd download " + e.text + " " + e.text2 + " on main thread: " + on_main);
      return;
    case kind::play_again_condition:
      log("Reward GetPlayAgainCondition");
      // Kept until the repeat video is shown, when it becomes the number in the status texts.
      mNextPlayAgainCount = e.number;
      // The service gets its reply here, in the frame step, with the count as text: 2 becomes
      // "2个".
      if (e.answer) e.answer(play_again_answer{true, "金币", std::to_string(e.number) + "个"});
      return;
    default:
      // Repeat-video events stop here and never reach route_reward or end_show, so a repeat's
      // completion pays nothing and its close frees nothing.
      if (e.play_again) handle_play_again_answer(e, on_main);
      else handle_video_answer(e, on_main);
      return;
  }
}

void Example::handle_load_answer(ad_event& e, const std::string& on_main) {
  switch (e.what) {
    case kind::load_error:
      log("OnRewardError: " + e.text + "  on main thread: " + on_main);
      status("OnRewardError: " + e.text);
      // An error from an older load is logged but leaves the current one alone: if load 3 timed
      // out and load 4 is running, an error for 3 does not end the wait.
      if (e.serial == loading_serial_) {
        loading_serial_ = 0;
        if (waiting_) stop_waiting();
      }
      return;
    case kind::loaded: {
      if (!e.video) return;
      const auto expire = e.video->extra_info("expireTimestamp");
      const auto preload = e.video->extra_info("materialMetaIsFromPreload");
      log("OnRewardVideoAdLoad info:  expireTimestamp=" + expire.value_or("") +
          ",materialMetaIsFromPreload=" + preload.value_or(""));
      log("OnRewardVideoAdLoad on main thread: " + on_main);
      status("OnRewardVideoAdLoad");
      if (e.serial == loading_serial_) loading_serial_ = 0;
      // The video gets a number of its own, so load 3 may bring video 4, and events of the load
      // cannot be mistaken for events of the show.
      const int video_serial = ++next_serial_;
      register_listeners(e.video, video_serial);
      // Only the newest video is kept; the one it replaces is freed.
      if (rewardAd && rewardAd != e.video) rewardAd->dispose();
      rewardAd = e.video;
      stored_serial_ = video_serial;
      // A waiting show takes the video at once, even one from an older load. The buttons are freed
      // first, then the video passes through the same steps as a stored one.
      if (waiting_) {
        const int place = waiting_place_;
        stop_waiting();
        shows_[video_serial] = show_record{place, false};
        auto video = std::move(rewardAd);
        rewardAd.reset();
        stored_serial_ = 0;
        present(std::move(video), video_serial);
      }
      return;
    }
    case kind::cached:
      log("OnRewardVideoCached  on main thread: " + on_main);
      status("OnRewardVideoCached");
      return;
    case kind::cached_video:
      log("OnRewardVideoCached RewardVideoAd ad on main thread: " + on_main);
      return;
    default:
      return;
  }
}

void Example::register_listeners(const std::shared_ptr<rewarded_video>& video, int serial) {
  video->set_interaction_listener(std::make_shared<bridge_listener>(mailbox_, serial), callbackOnMainThread);
  // Shares the video's serial; the extra true marks its events as a repeat's, which handle() uses
  // to keep them apart.
  video->set_play_again_listener(std::make_shared<bridge_listener>(mailbox_, serial, true));
  video->set_download_listener(std::make_shared<bridge_listener>(mailbox_, serial));
  video->set_play_again_controller(std::make_shared<bridge_listener>(mailbox_, serial), true);
}

void Example::handle_video_answer(ad_event& e, const std::string& on_main) {
  const std::string tail = "  on main thread: " + on_main;
  switch (e.what) {
    case kind::shown:
      log("rewardVideoAd show" + tail);
      status("rewardVideoAd show");
      return;
    case kind::bar_click:
      log("rewardVideoAd bar click" + tail);
      status("rewardVideoAd bar click");
      return;
    case kind::closed:
      log("rewardVideoAd close" + tail);
      status("rewardVideoAd close");
      end_show(e.serial);
      return;
    case kind::skipped:
      log("rewardVideoAd skip" + tail);
      status("rewardVideoAd skip");
      return;
    case kind::complete:
      log("rewardVideoAd complete" + tail);
      status("rewardVideoAd complete");
      // This event alone triggers the reward; reward_verify and reward_arrived below are only
      // logged and shown.
      route_reward(e.serial);
      return;
    case kind::video_error:
      log("rewardVideoAd error" + tail);
      status("rewardVideoAd error");
      // A video that failed on screen will not play on: free it, so the next press can load another.
      end_show(e.serial);
      return;
    case kind::reward_verify: {
      const std::string head = "verify:" + yes_no(e.flag) + " amount:" + std::to_string(e.number) + " name:" + e.text;
      log("rewardVideoAd " + head + " on main thread: " + on_main);
      status(head + " rewardType:" + std::to_string(e.code) + " rewardPropose:" + std::to_string(e.amount));
      return;
    }
    case kind::reward_arrived: {
      const std::string line = "OnRewardArrived verify:" + yes_no(e.flag) + " rewardType:" + std::to_string(e.code) +
                               " extraInfo:" + e.text + " on main thread: " + on_main;
      log(line);
      status(line);
      return;
    }
    default:
      return;
  }
}

void Example::handle_play_again_answer(ad_event& e, const std::string& on_main) {
  const char* what = "";
  switch (e.what) {
    case kind::shown:
      // The number moves on only when a repeat starts, so its later events carry the same one:
      // asked about 2, shown, then closed gives "第 2 次再看" both times.
      mNowPlayAgainCount = mNextPlayAgainCount;
      what = "show";
      break;
    case kind::bar_click: what = "bar click"; break;
    case kind::closed: what = "close"; break;
    case kind::skipped: what = "skip"; break;
    case kind::complete: what = "complete"; break;
    case kind::video_error: what = "error"; break;
    case kind::reward_verify: what = "verify"; break;
    case kind::reward_arrived: what = "arrived"; break;
    default: return;
  }
  const std::string line = std::string("Callback --> 第 ") + std::to_string(mNowPlayAgainCount) +
                           " 次再看 rewardPlayAgain " + what;
  log(line + " on main thread: " + on_main);
  status(line);
}

// Frees whichever video the serial names, on screen or stored. A serial matching neither, such as
// a close after an error already ended the show, does nothing. The shows_ record stays, so a
// completion handled after the close still pays.
void Example::end_show(int serial) {
  if (showing_ && serial == showing_serial_) {
    showing_->dispose();
    showing_.reset();
    showing_serial_ = 0;
  } else if (rewardAd && serial == stored_serial_) {
    drop_stored();
  }
}

void Example::drop_stored() {
  if (rewardAd) rewardAd->dispose();
  rewardAd.reset();
  stored_serial_ = 0;
}

// Once per show, for the screen that asked; a completion of a video never shown pays nothing.
void Example::route_reward(int serial) {
  auto it = shows_.find(serial);
  if (it == shows_.end() || it->second.paid) return;
  // Marked before routing, so a second completion with the same serial returns above.
  it->second.paid = true;
  switch (it->second.place) {
    case 0: jie_mian_UI::kan_wan_guang_gao_huo_de_jiang_li = true; break;
    // A level's screen: its manager hears it.
    default: mission_events::report({.kind = mission_event_kind::video_watched, .place = it->second.place}); break;
  }
}

void Example::status(const std::string& text) {
  // Without a status text the message is skipped; the log has its line regardless.
  if (auto* t = information.get()) t->text = text;
}

void Example::log(const std::string& line) { world().log.write(line); }

}  // namespace game
