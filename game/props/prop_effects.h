#pragma once
// Showing, hiding and setting off the effect objects the props point at; a reference the level
// left empty is simply skipped.
#include "engine/components/audio_source.h"
#include "engine/components/particle_emitter.h"
#include "engine/core/object.h"
#include "engine/core/object_ref.h"

namespace game::prop_effects {

/// Shows or hides the object, if there is one.
inline void set_shown(const engine::obj_ref& o, bool shown) {
  if (o) o->set_active(shown);
}

/// Starts every emitter and sound on the object and below it (an effect is often a small tree).
inline void play_all(engine::object& o) {
  for (const auto& c : o.components()) {
    if (auto* e = dynamic_cast<engine::particle_emitter*>(c.get())) e->play();
    if (auto* a = dynamic_cast<engine::audio_source*>(c.get())) a->play();
  }
  for (engine::object* child : o.children()) play_all(*child);
}

/// Shows the effect object and starts it.
inline void show_and_play(const engine::obj_ref& o) {
  if (!o) return;
  o->set_active(true);
  play_all(*o.get());
}

}  // namespace game::prop_effects
