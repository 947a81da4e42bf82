/*
 * Keeps a short list of timed messages, ordered by when each was last posted.
 */
#include "engine/services/notice_board.h"

#include <algorithm>

namespace engine {

void notice_board::post(std::string text, float seconds) {
  // A repeated text is removed and added again, so it becomes the newest and does not take a
  // second place.
  shown_.erase(std::remove_if(shown_.begin(), shown_.end(), [&](const notice& n) { return n.text == text; }),
               shown_.end());
  // The front is the oldest.
  if (shown_.size() >= most_shown) shown_.erase(shown_.begin());
  shown_.push_back({std::move(text), seconds});
}

void notice_board::step(float dt) {
  for (notice& n : shown_) n.seconds_left -= dt;
  shown_.erase(std::remove_if(shown_.begin(), shown_.end(), [](const notice& n) { return n.seconds_left <= 0.0f; }),
               shown_.end());
}

}  // namespace engine
