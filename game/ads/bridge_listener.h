#pragma once
// The bridge's listeners: each answer a service gives becomes an event in the bridge's mailbox. They hold
// the mailbox weakly, so a service that calls back after the bridge's scene has gone reaches nothing.
#include <memory>

#include "game/ads/ad_mailbox.h"
#include "game/ads/download_listener.h"
#include "game/ads/play_again_controller.h"
#include "game/ads/reward_interaction_listener.h"
#include "game/ads/reward_load_listener.h"

namespace game {

class bridge_listener : public reward_load_listener,
                        public reward_interaction_listener,
                        public download_listener,
                        public play_again_controller {
 public:
  /// `serial` names the load or the video the answers belong to.
  bridge_listener(std::weak_ptr<ad_mailbox> mailbox, int serial, bool play_again = false)
      : mailbox_(std::move(mailbox)), serial_(serial), play_again_(play_again) {}

  void on_error(int code, const std::string& message) override;
  void on_loaded(std::shared_ptr<rewarded_video> video) override;
  void on_cached() override;
  void on_cached(std::shared_ptr<rewarded_video> video) override;

  void on_shown() override;
  void on_bar_click() override;
  void on_closed() override;
  void on_skipped() override;
  void on_complete() override;
  void on_video_error() override;
  void on_reward_verify(bool verified, int amount, const std::string& name, int type, float proposal) override;
  void on_reward_arrived(bool valid, int type, const std::string& extra) override;

  void on_download_event(const std::string& event, long long total_bytes, long long current_bytes,
                         const std::string& file_name, const std::string& app_name) override;

  void get_play_again_condition(int next_count, std::function<void(const play_again_answer&)> answer) override;

 private:
  void post(ad_event e) const;
  void post(ad_event::kind what) const;

  std::weak_ptr<ad_mailbox> mailbox_;
  int serial_;
  bool play_again_;
};

}  // namespace game
