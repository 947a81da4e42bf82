#pragma once
// The local house-ad service, the game's default: no network and no tracking. It "loads" a short in-game
// clip over a few frames and shows it as a full-screen overlay with a countdown, a skip button after a
// few seconds and a close button at the end, answering in the order a real service does: loaded,
// cached, shown, reward verified, reward arrived, complete, closed. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/ad_loader.h"
#include "game/ads/rewarded_video_service.h"

namespace game {

class house_ad_service : public rewarded_video_service,
                         public ad_loader,
                         public std::enable_shared_from_this<house_ad_service> {
 public:
  /// The overlay's objects, added to the scene on screen when a clip is shown.
  static constexpr const char* overlay_group = "ads/house_ad.json";
  static constexpr int frames_to_load = 20;

  void initialise(const std::string& app_id, std::function<void(bool, const std::string&)> done) override;
  std::shared_ptr<ad_loader> create_loader() override;
  void request_permissions_if_necessary() override {}
  void advance_frame(long long frame) override;

  void load_rewarded_video(const ad_request& request, std::shared_ptr<reward_load_listener> listener,
                           bool callback_on_main_thread) override;

  /// Runs `answer` when the service has advanced `frames` more frames.
  void later(int frames, std::function<void()> answer);

 private:
  struct pending {
    long long due = 0;
    std::function<void()> answer;
  };
  long long frame_ = 0;
  std::vector<pending> pending_;
};

}  // namespace game
