#pragma once
// The rewarded-video bridge: loads and shows rewarded videos of the advertising service in use, logs
// every answer, shows the latest in a status text and, when a shown video has been watched to the end,
// raises the reward flag of the screen that asked for it (0 menu, 1 "he_bian", 2 "yao_shai"). It pays
// nothing itself: the menu and the level managers poll their flags.
//
// Answers are taken back to the main thread and handled in the bridge's frame step, whatever thread the
// service called on. A watch button always presents a video: ShowRewardAd shows the stored video, or
// loads one and shows it when it arrives, with the screen's watch buttons disabled meanwhile. A show
// pays at most once, for the screen captured when it was asked for.
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/ui_widgets.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/ads/ad_mailbox.h"

namespace engine {
class statics_registry;
}

namespace game {

class ad_loader;
class rewarded_video;
class rewarded_video_service;

class Example : public engine::component_of<Example> {
 public:
  static void describe(engine::class_builder<Example>& b);
  static void register_statics(engine::statics_registry& statics);

  Example();
  ~Example() override;

  /// Status text: shows the latest event.
  engine::comp_ref<engine::ui_text> information;
  /// Source of the orientation setting, found at each load under "Canvas/Container/screenOrientation".
  engine::comp_ref<engine::ui_input> screenOrientation;
  /// The service's advert loader, made on first use and kept.
  std::shared_ptr<ad_loader> adNative;
  /// The loaded video not yet shown, or none.
  std::shared_ptr<rewarded_video> rewardAd;
  /// The screen's watch buttons: not interactable while a show waits for its video to load.
  std::vector<engine::comp_ref<engine::ui_button>> watch_buttons;

  /// Managed id of the thread that created the bridge (the main thread).
  static int mainThreadId;
  /// Asks the service to deliver callbacks on the main thread.
  static bool callbackOnMainThread;
  /// Last repeat count the service asked about.
  static int mNextPlayAgainCount;
  /// Repeat number shown in the repeat-video status texts.
  static int mNowPlayAgainCount;

  /// Starts loading a rewarded video, unless one is stored and still fresh or a load is on its way.
  void LoadRewardAd();
  /// Shows the stored video; without one, loads a video and shows it once it has arrived.
  void ShowRewardAd();

  /// A show was asked for and waits for its video to load.
  bool waiting_to_show() const { return waiting_; }
  /// A video is on screen (shown and not yet closed).
  bool showing() const { return static_cast<bool>(showing_); }

  void setup() override;
  void step() override;

 private:
  struct show_record {
    int place = 0;
    bool paid = false;
  };

  std::shared_ptr<rewarded_video_service> service();
  void start_load();
  void present(std::shared_ptr<rewarded_video> video, int serial);
  void stop_waiting();
  void handle(ad_event& e);
  void handle_load_answer(ad_event& e, const std::string& on_main);
  void handle_video_answer(ad_event& e, const std::string& on_main);
  void handle_play_again_answer(ad_event& e, const std::string& on_main);
  void register_listeners(const std::shared_ptr<rewarded_video>& video, int serial);
  void end_show(int serial);
  /// Frees the stored video and forgets it.
  void drop_stored();
  void route_reward(int serial);
  void status(const std::string& text);
  void log(const std::string& line);

  std::shared_ptr<ad_mailbox> mailbox_ = std::make_shared<ad_mailbox>();
  std::shared_ptr<rewarded_video_service> service_;
  std::shared_ptr<rewarded_video> showing_;
  int showing_serial_ = 0;
  int stored_serial_ = 0;
  int next_serial_ = 0;
  int loading_serial_ = 0;  // the load on its way, 0 if none
  long long load_started_frame_ = 0;
  bool waiting_ = false;
  int waiting_place_ = 0;
  std::vector<engine::comp_ref<engine::ui_button>> disabled_buttons_;
  std::map<int, show_record> shows_;
};

}  // namespace game
