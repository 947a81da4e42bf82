/*
 * Takes the next plan from a queue for each load and each show, turns it into listener calls and
 * hands those to answer(), which runs them at once, drops them or parks them in pending_.
 * advance_frame() counts frames and runs the parked ones that are due, so later answers arrive
 * while a test steps frames. The service is its own loader, and the videos it makes refer back to
 * it for their show plans and for recording. Calls are recorded and workers are started under
 * separate locks, and started workers are joined before the service goes.
 */
#pragma once
// A rewarded-video service for tests that answers every way a real one can: initialise with success or
// failure; a load error, a video with or without its extra information, with or without the cached
// callbacks; inside the call, after some frames, or never; on the main thread or on a worker thread;
// and, once shown, a full watch, a skip, a video error, an early close, a duplicated completion or a
// repeat video. Every call the bridge makes is recorded.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/ads/ad_loader.h"
#include "game/ads/play_again_controller.h"
#include "game/ads/reward_interaction_listener.h"
#include "game/ads/reward_load_listener.h"
#include "game/ads/rewarded_video.h"
#include "game/ads/rewarded_video_service.h"

namespace game_test {

/// When and where an answer comes.
struct ad_timing {
  // With inside_call the answer starts before the asking call returns; with never it is dropped,
  // and frames is ignored in both cases.
  enum class when { inside_call, after_frames, never };
  when at = when::after_frames;
  // Counted from the frame in which the service was asked: asked at frame 10 with 3, the answer
  // runs in the advance_frame() that reaches 13. Zero still waits for the next advance_frame().
  int frames = 3;
  bool worker_thread = false;
};

struct ad_load_plan {
  enum class result { loaded, error };
  result outcome = result::loaded;
  int error_code = 40001;
  std::string error_message = "no fill";
  // Left unset, the video returns nullopt for this key, which is different from returning an empty
  // text.
  std::optional<std::string> expire_timestamp;
  std::optional<std::string> from_preload;
  bool cached = true;
  ad_timing timing;
};

struct ad_show_plan {
  // duplicated_complete holds back the close until its second completion, and shown_only stops
  // after on_shown, so that show never ends by itself.
  enum class outcome { full_watch, skip, video_error, closed_early, duplicated_complete, play_again, shown_only };
  outcome watch = outcome::full_watch;
  ad_timing timing;
};

// create_loader() hands out a shared pointer to this same object, so the service must itself be
// owned by a shared_ptr; on a plain local object shared_from_this() would throw.
class scripted_ad_service : public game::rewarded_video_service,
                            public game::ad_loader,
                            public std::enable_shared_from_this<scripted_ad_service> {
 public:
  class video : public game::rewarded_video {
   public:
    video(scripted_ad_service& s, int n, ad_load_plan load) : service_(s), number_(n), load_(std::move(load)) {}
    std::optional<std::string> extra_info(const std::string& key) const override {
      if (key == "expireTimestamp") return load_.expire_timestamp;
      if (key == "materialMetaIsFromPreload") return load_.from_preload;
      return std::nullopt;
    }
    // The main flag is written to the record and has no other effect here; the thread of the
    // callbacks comes from the show plan's timing.
    void set_interaction_listener(std::shared_ptr<game::reward_interaction_listener> l, bool main) override {
      listener_ = std::move(l);
      service_.record("video " + std::to_string(number_) + " interaction listener main=" + (main ? "1" : "0"));
    }
    void set_play_again_listener(std::shared_ptr<game::reward_interaction_listener> l) override {
      again_ = std::move(l);
      service_.record("video " + std::to_string(number_) + " play-again listener");
    }
    void set_download_listener(std::shared_ptr<game::download_listener>) override {
      service_.record("video " + std::to_string(number_) + " download listener");
    }
    void set_play_again_controller(std::shared_ptr<game::play_again_controller> c, bool) override {
      controller_ = std::move(c);
      service_.record("video " + std::to_string(number_) + " play-again controller");
    }
    void show() override {
      service_.record("video " + std::to_string(number_) + " show");
      ++shows;
      const ad_show_plan plan = service_.next_show_plan();
      // The answer may run frames later, so it holds copies of the listeners as they stand now. It
      // then keeps them alive by itself, needs nothing from the video, and ignores listeners set
      // after this call.
      auto l = listener_;
      auto again = again_;
      auto controller = controller_;
      service_.answer(plan.timing, [l, again, controller, plan] {
        if (!l) return;
        using o = ad_show_plan::outcome;
        l->on_shown();
        switch (plan.watch) {
          case o::full_watch:
          case o::duplicated_complete:
            l->on_reward_verify(true, 10, "coins", 1, 1.0f);
            l->on_reward_arrived(true, 1, "extra");
            l->on_complete();
            if (plan.watch == o::full_watch) l->on_closed();
            break;
          case o::skip: l->on_skipped(); l->on_closed(); break;
          case o::video_error: l->on_video_error(); break;
          case o::closed_early: l->on_closed(); break;
          case o::play_again:
            l->on_complete();
            // The repeat's callbacks run whenever the controller answers, and they go to the
            // play-again listener, not to the one that heard the first watch.
            if (controller)
              controller->get_play_again_condition(1, [again](const game::play_again_answer& a) {
                if (!a.allowed || !again) return;
                again->on_shown();
                again->on_complete();
                again->on_closed();
              });
            l->on_closed();
            break;
          case o::shown_only: break;
        }
      });
      if (plan.watch == ad_show_plan::outcome::duplicated_complete) {
        // The same completion again, a few frames later, then the close.
        ad_timing again_at = plan.timing;
        // The second completion waits for frames even if the first came inside the call. With
        // frames at 2, the first arrives 2 frames after the show and the second 5 frames after it.
        again_at.at = ad_timing::when::after_frames;
        again_at.frames = plan.timing.frames + 3;
        service_.answer(again_at, [l] {
          if (!l) return;
          l->on_complete();
          l->on_closed();
        });
      }
    }
    void dispose() override {
      service_.record("video " + std::to_string(number_) + " dispose");
      ++disposals;
    }
    int number() const { return number_; }
    int shows = 0;
    int disposals = 0;

   private:
    // A plain reference: the service holds its videos, not the other way round, so a video must
    // not be shown or disposed of once the service is gone.
    scripted_ad_service& service_;
    int number_;
    ad_load_plan load_;
    std::shared_ptr<game::reward_interaction_listener> listener_, again_;
    std::shared_ptr<game::play_again_controller> controller_;
  };

  // Destroying a std::thread that is still joinable ends the program, so workers are joined before
  // the members go.
  ~scripted_ad_service() override { join_workers(); }

  // What the service does next; a plan left unset uses the defaults.
  bool initialise_succeeds = true;
  ad_timing initialise_timing;
  std::vector<ad_load_plan> load_plans;
  std::vector<ad_show_plan> show_plans;

  void initialise(const std::string& app_id, std::function<void(bool, const std::string&)> done) override {
    record("initialise " + app_id);
    // Read when asked, so changing initialise_succeeds while the answer is pending does not alter
    // it.
    const bool ok = initialise_succeeds;
    answer(initialise_timing, [done, ok] { done(ok, ok ? "ready" : "app id unknown"); });
  }
  std::shared_ptr<game::ad_loader> create_loader() override {
    record("create loader");
    return shared_from_this();
  }
  void request_permissions_if_necessary() override { record("permissions"); }
  void advance_frame(long long) override {
    ++frame_;
    // Due answers are moved out of pending_ before the first one runs, because an answer may ask
    // the service again and append to pending_, which would invalidate the iterator of the loop
    // below.
    std::vector<std::function<void()>> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
      if (it->first <= frame_) {
        due.push_back(std::move(it->second));
        it = pending_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& f : due) f();
  }

  void load_rewarded_video(const game::ad_request& r, std::shared_ptr<game::reward_load_listener> l,
                           bool main) override {
    record("load slot=" + r.slot_id + " user=" + r.user_id + " extra=" + r.media_extra + " orientation=" +
           std::to_string(r.orientation) + " size=" + std::to_string(r.image_width) + "x" +
           std::to_string(r.image_height) + " main=" + (main ? "1" : "0"));
    last_request = r;
    ad_load_plan plan = load_plans.empty() ? ad_load_plan{} : load_plans.front();
    if (!load_plans.empty()) load_plans.erase(load_plans.begin());
    std::shared_ptr<video> v;
    if (plan.outcome == ad_load_plan::result::loaded) {
      // Numbers start at 1, so the first video records as "video 1 ...". The video is made when
      // asked for, so videos counts it even if its answer comes late or never.
      v = std::make_shared<video>(*this, static_cast<int>(videos.size()) + 1, plan);
      videos.push_back(v);
    }
    answer(plan.timing, [l, v, plan] {
      if (!v) return l->on_error(plan.error_code, plan.error_message);
      l->on_loaded(v);
      if (plan.cached) {
        l->on_cached(v);
        l->on_cached();
      }
    });
  }

  /// Runs `f` as the timing says: now, after some frames, or never; here or on a new worker thread.
  void answer(const ad_timing& t, std::function<void()> f) {
    if (t.at == ad_timing::when::never) return;
    std::function<void()> run = f;
    if (t.worker_thread)
      run = [this, f] {
        // The lock covers the worker list while f starts on its own thread, so even an inside_call
        // answer may reach the listener after the asking call has returned.
        std::lock_guard<std::mutex> lock(workers_mutex_);
        workers_.emplace_back(f);
      };
    if (t.at == ad_timing::when::inside_call) run();
    else pending_.emplace_back(frame_ + t.frames, std::move(run));
  }
  /// Waits until every worker thread has delivered its answer.
  void join_workers() {
    // Waits for workers already started; answers still parked in pending_ are not delivered by
    // this. Clearing the list lets the method be called again, since a thread cannot be joined
    // twice.
    std::lock_guard<std::mutex> lock(workers_mutex_);
    for (auto& w : workers_) w.join();
    workers_.clear();
  }

  void record(std::string call) {
    std::lock_guard<std::mutex> lock(calls_mutex_);
    calls.push_back(std::move(call));
  }
  ad_show_plan next_show_plan() {
    ad_show_plan p = show_plans.empty() ? ad_show_plan{} : show_plans.front();
    if (!show_plans.empty()) show_plans.erase(show_plans.begin());
    return p;
  }
  /// How many recorded calls start with `prefix`.
  int count(const std::string& prefix) {
    // A match counts at position 0 alone: "load" finds "load slot=..." but not "create loader",
    // and "video" finds the calls of every video.
    std::lock_guard<std::mutex> lock(calls_mutex_);
    int n = 0;
    for (const auto& c : calls)
      if (c.rfind(prefix, 0) == 0) ++n;
    return n;
  }

  std::vector<std::string> calls;
  // Keeps each video alive after the bridge lets go of it, so tests can still read its shows and
  // disposals.
  std::vector<std::shared_ptr<video>> videos;
  game::ad_request last_request;

 private:
  long long frame_ = 0;
  std::vector<std::pair<long long, std::function<void()>>> pending_;
  std::mutex calls_mutex_, workers_mutex_;
  std::vector<std::thread> workers_;
};

}  // namespace game_test
