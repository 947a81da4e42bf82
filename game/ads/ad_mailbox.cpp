/*
 * Queues events under one mutex; take_all swaps the list out, so no lock is held while events are
 * handled.
 */
#include "game/ads/ad_mailbox.h"

#include "engine/services/log_sink.h"

namespace game {

void ad_mailbox::post(ad_event e) {
  e.thread = engine::current_thread_id();
  std::lock_guard<std::mutex> lock(mutex_);
  events_.push_back(std::move(e));
}

std::vector<ad_event> ad_mailbox::take_all() {
  std::vector<ad_event> out;
  std::lock_guard<std::mutex> lock(mutex_);
  out.swap(events_);
  return out;
}

}  // namespace game
