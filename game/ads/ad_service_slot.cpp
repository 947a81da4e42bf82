/*
 * Keeps the process's one rewarded-video service in a function-local static, beside the last frame
 * it was advanced for.
 */
#include "game/ads/ad_service_slot.h"

#include "game/ads/house_ad_service.h"
#include "game/ads/rewarded_video_service.h"

namespace game {

namespace {
std::shared_ptr<rewarded_video_service>& slot() {
  static std::shared_ptr<rewarded_video_service> s;
  return s;
}
long long& last_frame() {
  static long long f = -1;
  return f;
}
}  // namespace

std::shared_ptr<rewarded_video_service> rewarded_video_service_in_use() {
  if (!slot()) slot() = std::make_shared<house_ad_service>();
  return slot();
}

void use_rewarded_video_service(std::shared_ptr<rewarded_video_service> service) {
  slot() = std::move(service);
  // Forgets the old service's frame, so a replacement can still advance in the frame its
  // predecessor already used.
  last_frame() = -1;
}

void advance_rewarded_video_service(long long frame) {
  if (!slot() || frame == last_frame()) return;
  // Recorded before the call, so a nested call for the same frame returns early.
  last_frame() = frame;
  slot()->advance_frame(frame);
}

}  // namespace game
