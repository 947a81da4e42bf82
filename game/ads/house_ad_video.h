#pragma once
// One clip of the house-ad service. Shown, it puts the overlay on screen; the overlay reports the
// player's skip, the clip's end and the close, and the video turns them into the listener's callbacks.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object_ref.h"
#include "game/ads/rewarded_video.h"

namespace game {

class house_ad_service;

class house_ad_video : public rewarded_video, public std::enable_shared_from_this<house_ad_video> {
 public:
  explicit house_ad_video(std::weak_ptr<house_ad_service> service) : service_(std::move(service)) {}

  std::optional<std::string> extra_info(const std::string& key) const override;
  void set_interaction_listener(std::shared_ptr<reward_interaction_listener> listener,
                                bool callback_on_main_thread) override;
  void set_play_again_listener(std::shared_ptr<reward_interaction_listener> listener) override;
  void set_download_listener(std::shared_ptr<download_listener> listener) override;
  void set_play_again_controller(std::shared_ptr<play_again_controller> controller,
                                 bool callback_on_main_thread) override;
  void show() override;
  void dispose() override;

  /// From the overlay: the clip ran to its end.
  void clip_finished();
  /// From the overlay: the player skipped the clip.
  void skipped();
  /// From the overlay: the player closed it.
  void closed();
  bool disposed() const { return disposed_; }

 private:
  void remove_overlay();

  std::weak_ptr<house_ad_service> service_;
  std::shared_ptr<reward_interaction_listener> listener_;
  engine::obj_ref overlay_;
  bool shown_ = false;
  bool finished_ = false;
  bool disposed_ = false;
};

}  // namespace game
