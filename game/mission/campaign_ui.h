#pragma once
// The few things the campaign managers do to their panels: show or hide an object, write and colour
// a text. A reference the scene left empty is skipped, so a panel missing from a scene costs a line
// of the picture, never the run.
#include <string>

#include "engine/scene/ui_widgets.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/object_ref.h"

namespace game::campaign_ui {

inline const engine::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
inline const engine::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};

inline void show(const engine::obj_ref& o, bool shown) {
  if (engine::object* p = o.get()) p->set_active(shown);
}
inline bool shown(const engine::obj_ref& o) {
  engine::object* p = o.get();
  return p && p->active_self();
}
/// The text on an object that carries one.
inline engine::ui_text* text_on(const engine::obj_ref& o) {
  engine::object* p = o.get();
  return p ? p->get<engine::ui_text>() : nullptr;
}
inline void write(engine::ui_text* t, const std::string& s) {
  if (t) t->text = s;
}
inline void colour(engine::ui_text* t, engine::vec4 c) {
  if (t) t->color = c;
}

}  // namespace game::campaign_ui
