#pragma once
// Small helpers of the menu's panels: showing parts that may be missing, and moving a widget onto
// another one, as the selection frames do.
#include "engine/scene/ui_rect.h"
#include "engine/core/object.h"

namespace game::frontend {

/// Shows or hides the object, if there is one.
inline void show(const engine::obj_ref& o, bool shown) {
  if (engine::object* p = o.get()) p->set_active(shown);
}

/// Shows or hides the object of a widget, if there is one.
template <class T>
inline void show(const engine::comp_ref<T>& widget, bool shown) {
  show(widget.owner(), shown);
}

/// Makes `o` a child of `target` and puts it where the target is: on its rectangle's pivot for UI
/// widgets, on its world position otherwise.
inline void move_onto(engine::object& o, engine::object& target) {
  o.set_parent(&target, true);
  auto* r = o.get<engine::ui_rect>();
  const auto* t = target.get<engine::ui_rect>();
  if (r && t) {
    r->anchored_position += t->canvas_position() - r->canvas_position();
    return;
  }
  o.set_position(target.position());
}

}  // namespace game::frontend
