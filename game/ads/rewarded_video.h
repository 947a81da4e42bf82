#pragma once
// A rewarded video a service has loaded: its extra information, its listeners, show and dispose.
#include <memory>
#include <optional>
#include <string>

namespace game {

class reward_interaction_listener;
class download_listener;
class play_again_controller;

class rewarded_video {
 public:
  virtual ~rewarded_video() = default;
  /// The video's extra information under `key` ("expireTimestamp", "materialMetaIsFromPreload"), if any.
  virtual std::optional<std::string> extra_info(const std::string& key) const = 0;
  virtual void set_interaction_listener(std::shared_ptr<reward_interaction_listener> listener,
                                        bool callback_on_main_thread) = 0;
  virtual void set_play_again_listener(std::shared_ptr<reward_interaction_listener> listener) = 0;
  virtual void set_download_listener(std::shared_ptr<download_listener> listener) = 0;
  virtual void set_play_again_controller(std::shared_ptr<play_again_controller> controller,
                                         bool callback_on_main_thread) = 0;
  /// Puts the video on screen; what follows arrives through the interaction listener.
  virtual void show() = 0;
  /// Frees the video; it is not shown again.
  virtual void dispose() = 0;
};

}  // namespace game
