#pragma once
// A service's advert loader: one rewarded-video load per call, answered later through the listener.
#include <memory>

#include "game/ads/ad_request.h"

namespace game {

class reward_load_listener;

class ad_loader {
 public:
  virtual ~ad_loader() = default;
  /// Returns at once; the answer may come inside the call, frames later, on another thread, or never.
  virtual void load_rewarded_video(const ad_request& request, std::shared_ptr<reward_load_listener> listener,
                                   bool callback_on_main_thread) = 0;
};

}  // namespace game
