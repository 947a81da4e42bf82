/*
 * Collects input as current state plus the changes of one frame. The down, up and move calls
 * update both, game code queries them, and end_frame then drops the changes while held keys, held
 * buttons and the cursor position carry over. It must run once between frames, or a press would be
 * seen again in the next one.
 */
#include "engine/services/input_state.h"

#include <algorithm>
#include <utility>

namespace engine {

void input_state::touch_down(int id, vec2 position) {
  for (auto& t : touches_)
    if (t.id == id && t.phase != touch_phase::ended) {
      // A second landing of a finger that is still down is a move.
      touch_move(id, position);
      return;
    }
  // A finger that lifts and lands again within one frame gets a second entry; the ended one stays
  // until end_frame.
  touches_.push_back({id, position, vec2(0.0f), touch_phase::began});
}

void input_state::touch_move(int id, vec2 position) {
  for (auto& t : touches_)
    if (t.id == id && t.phase != touch_phase::ended) {
      // Several moves in one frame add up: from 10 to 15 to 12 leaves a delta of 2.
      t.delta += position - t.position;
      t.position = position;
      // A touch that landed this frame stays `began` even if it also moved, so its start is not
      // missed.
      if (t.phase != touch_phase::began) t.phase = touch_phase::moved;
      return;
    }
}

void input_state::touch_up(int id) {
  // The entry is only marked, so the frame can still see the lift.
  for (auto& t : touches_)
    if (t.id == id && t.phase != touch_phase::ended) t.phase = touch_phase::ended;
}

float input_state::axis(std::string_view name) const {
  if (name == "Mouse X") return mouse_delta_.x;
  if (name == "Mouse Y") return mouse_delta_.y;
  if (name == "Mouse ScrollWheel") return scroll;
  return 0.0f;
}

static bool valid_button(int b) { return b >= 0 && b < 3; }

bool input_state::mouse_held(int b) const { return valid_button(b) && (held_[b] || pressed_[b]); }
bool input_state::mouse_pressed(int b) const { return valid_button(b) && pressed_[b]; }
bool input_state::mouse_released(int b) const { return valid_button(b) && released_[b]; }

void input_state::mouse_down(int b) {
  if (!valid_button(b)) return;
  // A repeated down for a button already held makes no new press.
  if (!held_[b]) pressed_[b] = true;
  held_[b] = true;
}

void input_state::mouse_up(int b) {
  if (!valid_button(b)) return;
  if (held_[b]) released_[b] = true;
  held_[b] = false;
}

bool input_state::key_held(std::string_view key) const {
  return keys_held_.find(key) != keys_held_.end() || keys_pressed_.find(key) != keys_pressed_.end();
}
bool input_state::key_pressed(std::string_view key) const { return keys_pressed_.find(key) != keys_pressed_.end(); }
bool input_state::key_released(std::string_view key) const {
  return keys_released_.find(key) != keys_released_.end();
}

void input_state::key_down(std::string key) {
  // The insert succeeds only for a key not yet held, so keyboard auto-repeat does not count as
  // fresh presses.
  if (keys_held_.insert(key).second) keys_pressed_.insert(std::move(key));
}

void input_state::key_up(const std::string& key) {
  // An up for a key that was not held leaves no release behind.
  if (keys_held_.erase(key) > 0) keys_released_.insert(key);
}

void input_state::release_all() {
  for (auto& t : touches_) t.phase = touch_phase::ended;
  for (int b = 0; b < 3; ++b) mouse_up(b);
  // Recorded before the set is cleared, so the frame sees a release for each held key.
  for (const std::string& k : keys_held_) keys_released_.insert(k);
  keys_held_.clear();
}

void input_state::end_frame() {
  // Ended touches must go before the loop below, which would turn them into stationary ones.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const touch_point& t) { return t.phase == touch_phase::ended; }),
                 touches_.end());
  for (auto& t : touches_) {
    t.phase = touch_phase::stationary;
    t.delta = vec2(0.0f);
  }
  mouse_delta_ = vec2(0.0f);
  scroll = 0.0f;
  for (int b = 0; b < 3; ++b) pressed_[b] = released_[b] = false;
  // Moves this frame's presses into the last-frame set and leaves the current set empty.
  keys_pressed_last_frame_ = std::exchange(keys_pressed_, {});
  keys_released_.clear();
}

bool input_state::key_pressed_last_frame(std::string_view key) const {
  return keys_pressed_last_frame_.find(key) != keys_pressed_last_frame_.end();
}

}  // namespace engine
