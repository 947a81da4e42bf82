#pragma once
// Small helpers the rig's files share: showing scene parts that may be missing, screen points of
// controls, and moves toward a goal by a capped fraction of the remaining way.
#include <algorithm>

#include "engine/components/audio_source.h"
#include "engine/components/particle_emitter.h"
#include "engine/scene/ui_rect.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/object_ref.h"

namespace game::rig {

/// Shows or hides the object, if there is one.
inline void show(const engine::obj_ref& o, bool shown) {
  if (engine::object* p = o.get()) p->set_active(shown);
}

/// The screen point (canvas pixels) of a control: its rectangle's pivot, or its position for a plain object.
inline engine::vec2 screen_point(const engine::object& o) {
  if (const auto* r = o.get<engine::ui_rect>()) return r->canvas_position();
  return engine::vec2(o.position());
}

/// Puts a control's screen point at `p`.
inline void set_screen_point(engine::object& o, engine::vec2 p) {
  if (auto* r = o.get<engine::ui_rect>()) {
    r->set_canvas_position(p);
    return;
  }
  o.set_position(engine::vec3(p, o.position().z));
}

/// Every move toward a goal by a fraction of the remaining way takes at most the whole way in one frame.
inline float capped(float fraction) { return std::clamp(fraction, 0.0f, 1.0f); }

/// Plays the emitter on the object or below it, if any.
inline void play_emitter(engine::object* o) {
  if (!o) return;
  if (auto* e = o->get_in_children<engine::particle_emitter>()) e->play();
}

/// Plays the audio source, if there is one.
template <class Ref>
inline void play_sound(const Ref& source) {
  if (auto* s = source.get()) s->play();
}

}  // namespace game::rig
