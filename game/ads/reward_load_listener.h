#pragma once
// How an advertising service answers a rewarded-video load. A service may call it on any thread.
#include <memory>
#include <string>

namespace game {

class rewarded_video;

class reward_load_listener {
 public:
  virtual ~reward_load_listener() = default;
  virtual void on_error(int code, const std::string& message) = 0;
  virtual void on_loaded(std::shared_ptr<rewarded_video> video) = 0;
  /// The video's material is on the device.
  virtual void on_cached() = 0;
  virtual void on_cached(std::shared_ptr<rewarded_video> video) = 0;
};

}  // namespace game
