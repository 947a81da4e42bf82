#pragma once
// Where the bridge's listeners leave what a service told them, from whatever thread it called on, until
// the bridge handles it on the main thread. Thread-safe; everything else of the bridge is main-thread only.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/ads/play_again_controller.h"

namespace game {

class rewarded_video;

struct ad_event {
  enum class kind {
    initialised,
    load_error, loaded, cached, cached_video,
    shown, bar_click, closed, skipped, complete, video_error, reward_verify, reward_arrived,
    play_again_condition, download
  };
  kind what = kind::initialised;
  /// The load (for load answers) or the video (for everything after) the event belongs to.
  int serial = 0;
  /// From a repeat video's listener rather than the video's own.
  bool play_again = false;
  /// The thread the service called back on.
  unsigned long long thread = 0;
  bool flag = false;
  int code = 0;
  int number = 0;
  float amount = 0.0f;
  std::string text;
  std::string text2;
  std::shared_ptr<rewarded_video> video;
  std::function<void(const play_again_answer&)> answer;
};

class ad_mailbox {
 public:
  /// Leaves an event; stamps it with the calling thread.
  void post(ad_event e);
  /// Everything left so far, in the order it arrived.
  std::vector<ad_event> take_all();

 private:
  std::mutex mutex_;
  std::vector<ad_event> events_;
};

}  // namespace game
