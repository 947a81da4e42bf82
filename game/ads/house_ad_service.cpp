#include "game/ads/house_ad_service.h"

#include <utility>

#include "game/ads/house_ad_video.h"
#include "game/ads/reward_load_listener.h"

namespace game {

void house_ad_service::initialise(const std::string& /*app_id*/,
                                  std::function<void(bool, const std::string&)> done) {
  later(1, [done = std::move(done)] {
    if (done) done(true, "house adverts ready");
  });
}

std::shared_ptr<ad_loader> house_ad_service::create_loader() { return shared_from_this(); }

void house_ad_service::load_rewarded_video(const ad_request& /*request*/,
                                           std::shared_ptr<reward_load_listener> listener,
                                           bool /*callback_on_main_thread*/) {
  if (!listener) return;
  std::weak_ptr<house_ad_service> self = weak_from_this();
  later(frames_to_load, [self, listener] {
    auto s = self.lock();
    if (!s) return;
    // The clip ships with the game: it is on the device as soon as it is loaded.
    auto video = std::make_shared<house_ad_video>(s);
    listener->on_loaded(video);
    listener->on_cached(video);
    listener->on_cached();
  });
}

void house_ad_service::later(int frames, std::function<void()> answer) {
  pending_.push_back({frame_ + frames, std::move(answer)});
}

void house_ad_service::advance_frame(long long /*frame*/) {
  ++frame_;
  // Answers may queue further answers: run what is due now, in the order it was queued.
  std::vector<pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->due <= frame_) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& p : due) p.answer();
}

}  // namespace game
