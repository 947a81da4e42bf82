#include "game/mission/mission_events.h"

#include <algorithm>
#include <vector>

namespace game::mission_events {

namespace {

// Main thread only, like every static of the game: no locks.
std::vector<mission_listener*>& listeners() {
  static std::vector<mission_listener*> list;
  return list;
}

shot_mark& in_flight() {
  static shot_mark shot;
  return shot;
}

}  // namespace

void report(const mission_event& e) {
  // A listener never joins or leaves while it hears, so the list cannot move under the loop.
  for (mission_listener* l : listeners()) l->hear(e);
}

void listen(mission_listener& l) {
  if (!listening(l)) listeners().push_back(&l);
}

void stop_listening(mission_listener& l) {
  auto& list = listeners();
  list.erase(std::remove(list.begin(), list.end(), &l), list.end());
}

bool listening(const mission_listener& l) {
  const auto& list = listeners();
  return std::find(list.begin(), list.end(), &l) != list.end();
}

shot_mark current_shot() { return in_flight(); }

firing::firing(shot_mark shot) : outer_(in_flight()) { in_flight() = shot; }

firing::~firing() { in_flight() = outer_; }

}  // namespace game::mission_events
