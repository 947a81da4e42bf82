#include "game/ads/house_ad_video.h"

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/ads/house_ad_overlay.h"
#include "game/ads/house_ad_service.h"
#include "game/ads/reward_interaction_listener.h"
#include "game/state/game_world.h"

namespace game {

std::optional<std::string> house_ad_video::extra_info(const std::string& key) const {
  // The clip ships with the game: it never expires and was never preloaded from anywhere.
  if (key == "materialMetaIsFromPreload") return "false";
  return std::nullopt;
}

void house_ad_video::set_interaction_listener(std::shared_ptr<reward_interaction_listener> listener, bool) {
  listener_ = std::move(listener);
}

// The house clip has no repeat videos and nothing to download.
void house_ad_video::set_play_again_listener(std::shared_ptr<reward_interaction_listener>) {}
void house_ad_video::set_download_listener(std::shared_ptr<download_listener>) {}
void house_ad_video::set_play_again_controller(std::shared_ptr<play_again_controller>, bool) {}

void house_ad_video::show() {
  auto service = service_.lock();
  engine::world* w = game_world();
  const auto fail = [this, service] {
    if (service && listener_) service->later(1, [l = listener_] { l->on_video_error(); });
  };
  if (shown_ || disposed_ || !w) return fail();
  const std::string err = w->add_group(house_ad_service::overlay_group);
  if (!err.empty()) {
    w->log.warn("house advert: " + err);
    return fail();
  }
  const auto& objects = w->current_scene().objects();
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    auto* overlay = (*it)->get<house_ad_overlay>();
    if (overlay && !overlay->video.lock()) {
      overlay->video = weak_from_this();
      overlay_ = it->get();
      break;
    }
  }
  shown_ = true;
  if (service && listener_) service->later(1, [l = listener_] { l->on_shown(); });
}

void house_ad_video::clip_finished() {
  if (finished_ || disposed_ || !listener_) return;
  finished_ = true;
  listener_->on_reward_verify(true, 1, "奖励", 0, 1.0f);
  listener_->on_reward_arrived(true, 0, "house");
  listener_->on_complete();
}

void house_ad_video::skipped() {
  if (disposed_ || !listener_) return;
  listener_->on_skipped();
  closed();
}

void house_ad_video::closed() {
  remove_overlay();
  if (disposed_ || !listener_) return;
  listener_->on_closed();
}

// The overlay sees the clip gone in its next step and takes itself down: dispose may run while the
// scene is sweeping its dead objects, when the scene must not be touched.
void house_ad_video::dispose() {
  disposed_ = true;
  listener_.reset();
}

void house_ad_video::remove_overlay() {
  if (engine::object* o = overlay_.get()) o->owner_scene().destroy(*o);
  overlay_ = engine::obj_ref();
}

}  // namespace game
