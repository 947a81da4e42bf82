/*
 * Plays keyed clips on an object and its children, the clip chosen by a named state and the state
 * changed by play() or by integer parameters. Transition texts are parsed on attach; a service
 * step then compares their parameters with the values last seen, switches state, advances its
 * time, poses the objects and delivers the events passed. The parameter setters only store values,
 * so a transition waits for the next step that runs. Parsed clips are cached by clip name, and the
 * cache owns what the step's event pointers refer to.
 */
#include "engine/components/animator.h"

#include <cmath>

#include "engine/animation/clip.h"
#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

void animator::describe(class_builder<animator>& b) {
  b.field("states", &animator::states)
      .field("default_state", &animator::default_state)
      .field("transitions", &animator::transitions)
      .field("speed", &animator::speed)
      .field("int_params", &animator::int_params)
      .field("float_params", &animator::float_params)
      .field("state", &animator::state)
      .field("state_time", &animator::state_time);
}

namespace {
// Splits at the first '=' and the first '>': "hit=3>fall" gives "hit", 3 and "fall". An empty
// name, value or target is refused. On failure the outputs may already be partly written.
bool parse_transition(const std::string& text, std::string& param, int& value, std::string& target) {
  const auto eq = text.find('=');
  const auto gt = text.find('>');
  if (eq == std::string::npos || gt == std::string::npos || eq == 0 || gt < eq + 2 || gt + 1 >= text.size()) return false;
  param = text.substr(0, eq);
  try {
    std::size_t used = 0;
    value = std::stoi(text.substr(eq + 1, gt - eq - 1), &used);
    // stoi stops at the first non-digit, so without this check "3x" would pass as 3; text with no
    // number, or one too large for int, throws instead.
    if (used != gt - eq - 1) return false;
  } catch (...) {
    return false;
  }
  target = text.substr(gt + 1);
  return true;
}
}  // namespace

std::string animator::validate() const {
  for (const auto& t : transitions) {
    std::string p, s;
    int v = 0;
    if (!parse_transition(t, p, v, s)) return "transition \"" + t + "\": expected PARAM=VALUE>STATE";
    if (!states.count(s)) return "transition \"" + t + "\": no state \"" + s + "\"";
  }
  if (!default_state.empty() && !states.count(default_state)) return "no state \"" + default_state + "\" for default_state";
  return "";
}

void animator::on_attach() {
  // Cleared first so that attaching again does not double the list. Later edits to `transitions`
  // do not reach the steps until the next attach, and texts that do not parse are dropped here
  // without a word.
  parsed_.clear();
  for (const auto& t : transitions) {
    transition tr;
    if (parse_transition(t, tr.param, tr.value, tr.target)) parsed_.push_back(tr);
  }
  owner_scene().add_service(*this);
  attached_ = true;
}

void animator::on_detach() {
  attached_ = false;
  owner_scene().remove_service(*this);
}

void animator::setup() {
  // A state already set, by content or by an earlier play(), keeps its time instead of restarting
  // at the default.
  if (state.empty() && !default_state.empty()) play(default_state);
}

void animator::undeclared(const char* kind, const std::string& name) const {
  // A parameter the content does not list is most often a misspelt name on one side or the other.
  world().log.warn_once("animator on \"" + owner().path() + "\": " + kind + " parameter \"" + name +
                        "\" is declared nowhere");
}

bool animator::declared(const std::string& name) const {
  // The program's own vocabulary, and "PARAM=VALUE>STATE", which declares PARAM as well.
  if (!attached_) return true;
  if (world().classes().parameter_declared(name)) return true;
  // The character after the prefix must be '=', so "hit" matches "hit=3>fall" but not
  // "hit2=1>run".
  for (const std::string& t : transitions)
    if (t.size() > name.size() && t.compare(0, name.size(), name) == 0 && t[name.size()] == '=') return true;
  return false;
}

void animator::set_int(const std::string& name, int value) {
  auto it = int_params.find(name);
  if (it == int_params.end()) {
    if (!declared(name)) undeclared("integer", name);
    // Storing the name means later calls find it and skip the declaration check; the getters store
    // nothing and check again each time.
    it = int_params.emplace(name, 0).first;
  }
  it->second = value;
}

int animator::get_int(const std::string& name) const {
  auto it = int_params.find(name);
  if (it != int_params.end()) return it->second;
  if (!declared(name)) undeclared("integer", name);
  return 0;
}

void animator::set_float(const std::string& name, float value) {
  auto it = float_params.find(name);
  if (it == float_params.end()) {
    if (!declared(name)) undeclared("float", name);
    it = float_params.emplace(name, 0.0f).first;
  }
  it->second = value;
}

float animator::get_float(const std::string& name) const {
  auto it = float_params.find(name);
  if (it != float_params.end()) return it->second;
  if (!declared(name)) undeclared("float", name);
  return 0.0f;
}

// Restarts even when the state is already playing. The name is not checked here: with an unknown
// one, service_step finds no clip and leaves time and pose alone.
void animator::play(const std::string& state_name) {
  state = state_name;
  state_time = 0.0f;
  entered_ = false;
}

const clip* animator::clip_of(const std::string& state_name) {
  auto s = states.find(state_name);
  if (s == states.end() || s->second.empty()) return nullptr;
  auto cached = clips_.find(s->second);
  if (cached != clips_.end()) return cached->second.get();
  std::shared_ptr<clip> c;
  if (const auto* desc = world().assets.find(s->second)) {
    c = std::make_shared<clip>();
    const std::string err = clip::parse(*desc, *c);
    if (!err.empty()) {
      world().log.warn("clip \"" + s->second + "\": " + err);
      c.reset();
    }
  } else {
    world().log.warn("clip \"" + s->second + "\" not found for animator on \"" + owner().path() + "\"");
  }
  // A missing or faulty clip is cached as null too, so its warning is logged once per animator
  // rather than every step.
  clips_[s->second] = c;
  return c.get();
}

void animator::apply_pose(const clip& c, float t) {
  for (const auto& track : c.tracks) {
    object* target = &owner();
    std::string_view rest = track.path;
    // Walks one path segment at a time: "arm/hand" looks up "arm", then "hand" below it. An empty
    // path stays on the owner, and a missing child skips just this track.
    while (target && !rest.empty()) {
      const auto slash = rest.find('/');
      target = target->child(rest.substr(0, slash));
      rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    if (!target) continue;
    const vec3 v = track.sample(t);
    switch (track.property) {
      case clip_property::position: target->set_local_position(v); break;
      case clip_property::rotation: target->set_local_euler_angles(v); break;
      case clip_property::scale: target->set_local_scale(v); break;
    }
  }
}

void animator::service_step(float dt) {
  if (!enabled || !owner().active()) return;
  // Transitions fire when their parameter changes to the value, not every frame it holds it.
  for (auto& t : parsed_) {
    // While the animator is disabled or inactive nothing is compared, so a value set and put back
    // between two steps goes unnoticed. If several transitions fire in one step, the last in the
    // list wins.
    const int v = get_int(t.param);
    const bool changed = t.last_seen != v;
    t.last_seen = v;
    if (changed && v == t.value) play(t.target);
  }
  if (state.empty()) return;
  const clip* c = clip_of(state);
  if (!c) return;
  // events_between leaves out events exactly at `from`; a negative start lets those at time 0 fire
  // on the state's first step.
  const float from = entered_ ? state_time : -1.0f;
  entered_ = true;
  float to = state_time + dt * speed;
  if (!std::isfinite(to)) to = state_time;  // a wild speed holds the pose rather than poison it
  // With a 1.5 s clip and steps of 0.1 s, time stops at 1.6; from then on `from` equals `to` and
  // no event fires again.
  if (!c->loop) to = std::min(to, c->length + dt * speed);  // keep stepping past the end harmlessly
  std::vector<const clip_event*> fired;
  c->events_between(from, to, fired);
  // Time and pose are settled before any event goes out, so a handler that calls play() does not
  // have its reset time overwritten.
  state_time = to;
  // A looping state's time keeps growing, as events_between works out the round from it; only the
  // pose wraps, 3.2 s in a 1.5 s clip showing 0.2 s.
  const float pose_time = c->loop ? std::fmod(state_time, c->length) : std::min(state_time, c->length);
  apply_pose(*c, pose_time);
  const std::string playing = state;
  for (const clip_event* e : fired) {
    if (e->argument) deliver(owner(), e->name, *e->argument);
    else deliver(owner(), e->name);
    if (state != playing || owner().destroyed()) break;  // a handler changed the state or destroyed us
  }
}

}  // namespace engine
