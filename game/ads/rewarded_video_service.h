#pragma once
// A rewarded-video advertising service, as the bridge uses it. Services answer asynchronously, possibly
// on threads of their own; the bridge takes every answer back to the main thread.
#include <functional>
#include <memory>
#include <string>

namespace game {

class ad_loader;

class rewarded_video_service {
 public:
  virtual ~rewarded_video_service() = default;
  /// Starts the service; `done` gets the success flag and the service's message.
  virtual void initialise(const std::string& app_id, std::function<void(bool, const std::string&)> done) = 0;
  virtual std::shared_ptr<ad_loader> create_loader() = 0;
  /// Asks the platform for any permission the service still lacks.
  virtual void request_permissions_if_necessary() = 0;
  /// Once per frame on the main thread, for services that answer over frames (at most once per frame).
  virtual void advance_frame(long long /*frame*/) {}
};

}  // namespace game
