#pragma once
// What happens while a loaded rewarded video is on screen. A service may call it on any thread; the same
// interface serves the video itself and the repeat videos that may follow it.
#include <string>

namespace game {

class reward_interaction_listener {
 public:
  virtual ~reward_interaction_listener() = default;
  virtual void on_shown() = 0;
  virtual void on_bar_click() = 0;
  virtual void on_closed() = 0;
  virtual void on_skipped() = 0;
  /// The video was watched to the end.
  virtual void on_complete() = 0;
  virtual void on_video_error() = 0;
  virtual void on_reward_verify(bool verified, int amount, const std::string& name, int type, float proposal) = 0;
  virtual void on_reward_arrived(bool valid, int type, const std::string& extra) = 0;
};

}  // namespace game
